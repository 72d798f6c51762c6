// The two-try question loop that every quiz of the course runs: ask, judge,
// "NON" or praise, a second try, the answer given, the count. Each quiz
// brings only what is its own: how a question is drawn and read, what it
// takes as right, its messages.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/text.h"

// What an answer field gives back: the typed text and the key that ended the
// entry (Enter, Esc, Tab, or the key pressed after the last character of a
// full field). LastKey holds that key too.
struct AnswerEntry {
  Text text;
  uint8_t key = 0;
};
// The word field stores every key but the digits, the number field only the
// digits; the first key Enter, Esc or Tab gives a single blank.
AnswerEntry ReadWordAnswer(int x, int y, int maxLen);
AnswerEntry ReadNumberAnswer(int x, int y, int maxLen);
// A line of a learner's text: the word field without control codes and "\".
AnswerEntry ReadTextLineAnswer(int x, int y, int maxLen);

// The texts a question takes as right, compared exactly, letter case
// included: as a rule the small letters and the capitals. A question with one
// right text gives it twice.
struct RightAnswers {
  Text first;
  Text second;
  // False where the second text is right only in an entry not ended by Tab
  // (the sentences' other word): with Tab it only shows the translation.
  bool secondWithTab = true;
};
bool IsRightAnswer(const RightAnswers& right, const AnswerEntry& entry);

// How a quiz ended, for the score screen.
struct QuizScore {
  int errors = 0;     // questions given up
  int questions = 0;  // questions completed, found or given up
  bool left = false;  // the learner left with Esc
  int wrongTries = 0;            // wrong answers, those that gave a question up included
  std::vector<Text> givenUp;     // the questions given up, in order: their right text in small letters
};

// What a quiz brings to the loop. Each part draws with the quiz's own
// places and colours; the question being asked is the quiz's to remember.
struct QuizParts {
  // Draws question k (1, 2, ...) and tells which texts are right.
  RightAnswers (*startQuestion)(int k) = nullptr;
  // Writes the prompt and reads one entry.
  AnswerEntry (*readAnswer)() = nullptr;
  // Tab shows the translation; the entry is still judged, but a wrong one
  // costs no try. Null where the quiz offers none: Tab then ends the entry
  // like Enter and is judged like it.
  void (*showTranslation)() = nullptr;
  void (*showRight)() = nullptr;
  // After each wrong try, the one that gives the question up included.
  void (*showWrong)(const AnswerEntry& entry) = nullptr;
  // The right answer, in colour 0 when found, colour 2 when given up.
  void (*showAnswer)(bool givenUp) = nullptr;
  // Waits for the learner after the answer; false when Esc leaves the quiz
  // (the question still counts). `more` tells whether a question follows.
  // Null where the next question follows at once.
  bool (*afterAnswer)(bool more) = nullptr;
};

// Draws numbers from 1 to last at random until one from first to last is not
// yet asked, marks it asked and returns it; asked has last + 1 places. Every
// quiz draws its questions so, one Random(last) per try.
int DrawUnasked(bool asked[], int first, int last);

// Asks questions 1 to questionCount, two wrong tries giving a question up.
// Esc in an answer leaves at once without counting the open question.
QuizScore RunQuiz(const QuizParts& parts, int questionCount);

// Adds a part of a quiz (a half, a verb) to the whole; left when it was left.
void AddQuizScore(QuizScore& total, const QuizScore& part);

// The score screen after a quiz that completed at least one question.
void ShowQuizScore(const QuizScore& score);
