// The two-try question loop that every quiz of the course runs: ask, judge,
// "NON" or praise, a second try, the answer given, the count. Each quiz
// brings only what is its own, as an object: how a question is drawn and
// read, what it takes as right, its messages.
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
// digits; the first key Enter, Esc or Tab gives a single blank (kept on
// purpose, DESIGN-NOTES.md#blank-answer).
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

// The tries a question allows: the last wrong one gives it up.
constexpr int TriesPerQuestion = 2;

// How a quiz ended, for the score screen.
struct QuizScore {
  int errors = 0;     // questions given up
  int questions = 0;  // questions completed, found or given up
  bool left = false;  // the learner left with Esc
  // The answers of the questions given up, in the order asked, each as the
  // quiz shows it.
  std::vector<Text> givenUp;
  int wrongTries = 0;  // wrong answers, those that gave a question up included
};

// A quiz as the loop sees it: each quiz derives its own, holding the state of
// one run (what it has asked, the question open) and drawing with its own
// places and colours.
struct Quiz {
  virtual ~Quiz() = default;
  // Draws question k (1, 2, ...) and tells which texts are right.
  virtual RightAnswers StartQuestion(int k) = 0;
  // Writes the prompt and reads one entry.
  virtual AnswerEntry ReadAnswer() = 0;
  // On Tab: shows the translation and returns true; the entry is still
  // judged, but a wrong one costs no try. A quiz that offers none returns
  // false: Tab then ends the entry like Enter and is judged like it.
  virtual bool ShowTranslation() { return false; }
  virtual void ShowRight() = 0;
  // After each wrong try, the one that gives the question up included.
  virtual void ShowWrong(const AnswerEntry& entry) = 0;
  // The right answer, in colour 0 when found, colour 2 when given up.
  virtual void ShowAnswer(bool givenUp) = 0;
  // The answer of the open question as the quiz shows it, for the score's
  // list of answers given up: as a rule the first right text.
  virtual Text AnswerShown(const RightAnswers& right) { return right.first; }
  // Waits for the learner after the answer; false when Esc leaves the quiz
  // (the question still counts). `more` tells whether a question follows.
  // By default the next question follows at once.
  virtual bool AfterAnswer(bool /*more*/) { return true; }
};

// Draws numbers from 1 to last at random until one from first to last is not
// yet asked, marks it asked and returns it; asked has last + 1 places. Every
// random order of the course is drawn so, one Random(last) per try.
int DrawUnasked(bool asked[], int first, int last);

// Asks questions 1 to questionCount, TriesPerQuestion wrong tries giving a
// question up. Esc in an answer leaves at once without counting the open
// question.
QuizScore RunQuiz(Quiz& quiz, int questionCount);
// True while a question loop runs (the progress screen then keeps the words
// to review to itself, so that it gives no answer away).
bool QuizRunning();

// Adds a part of a quiz (a half, a verb) to the whole; left when it was left.
void AddQuizScore(QuizScore& total, const QuizScore& part);
