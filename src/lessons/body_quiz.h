// The body lesson's quiz, two halves of six parts each: the label digit of
// each listed name, then the name of each numbered label.
#pragma once
#include "lessons/body.h"
#include "platform/text.h"
#include "widgets/quiz.h"

// Both halves of the quiz; the counts for the score screen.
QuizScore BodyQuiz();
// A message in the box under the body's picture.
void ShowBodyMessage(const Text& text);

// The digit of part p on the quiz labels: the number of chosen parts up to p.
int QuizLabelDigit(const BodyPartFlags& chosen, int p);
// True when the answer begins with the article "the " or "THE ".
bool HasBodyArticle(const Text& typed);

// The label digit of part p among the chosen parts: one right text.
RightAnswers BodyDigitAnswers(const BodyPartFlags& chosen, int p);
// The name of part p, article included, in capitals or in small letters.
RightAnswers BodyNameAnswers(int p);
