// The numbers lesson: a teacher, a speech balloon and a three-digit counter.
#pragma once
#include "platform/text.h"
#include "widgets/quiz.h"

void NumberConsultation();
// The range menu, then the quiz; nothing asked when the menu is left.
// `rangeName` receives the range chosen, as the menu names it ("DE 1 A 12").
QuizScore NumberQuiz(Text& rangeName);
// The words of n in small letters or in capitals, one blank between words.
RightAnswers NumberQuizAnswers(int n);
void DrawTeacherScene();
void RollNumberDigits(int n);
void ClearNumberMessage();
void ClearNumberTranslation();

// The counter's digits, hundreds to units.
struct CounterDigits {
  int hundreds = 0;
  int tens = 0;
  int units = 0;
};
enum { HundredsBox = 1, TensBox = 2, UnitsBox = 4 };
// Where the counter starts rolling towards n: 199 below 50, 000 for 50 to 99,
// 099 for 100.
CounterDigits CounterStart(int n);
CounterDigits CounterTarget(int n);
// One pass of the counter towards target; returns the boxes to redraw
// (HundredsBox | TensBox | UnitsBox).
int StepCounter(CounterDigits& shown, const CounterDigits& target);
// The value of a typed entry: its decimal digits, leading zeros allowed; the
// blank of an empty entry reads as 0.
int TypedNumberValue(const Text& typed);
