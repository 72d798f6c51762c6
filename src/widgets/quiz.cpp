/*
 * Runs a quiz question by question: RunQuiz has the Quiz object draw each one, AskQuestion reads
 * and judges entries until the question is found, given up or left, and the outcome feeds the
 * score. The Quiz object does the drawing and reading; this code keeps the counts.
 */
#include "widgets/quiz.h"

#include "platform/codes.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"

namespace {

enum class Outcome { Found, GivenUp, Left };

Outcome AskQuestion(Quiz& quiz, const RightAnswers& right, int& wrongTries) {
  wrongTries = 0;
  for (;;) {
    const AnswerEntry entry = quiz.ReadAnswer();
    if (entry.key == KeyEsc) return Outcome::Left;
    // Runs before the judging, so a right text ended by Tab shows the translation and still counts
    // as found.
    const bool translation = entry.key == KeyTab && quiz.ShowTranslation();
    if (IsRightAnswer(right, entry)) {
      quiz.ShowRight();
      return Outcome::Found;
    }
    if (translation) continue;  // the field is offered again
    ++wrongTries;
    quiz.ShowWrong(entry);
    if (wrongTries >= TriesPerQuestion) return Outcome::GivenUp;
  }
}

}  // namespace

bool IsRightAnswer(const RightAnswers& right, const AnswerEntry& entry) {
  if (entry.text == right.first) return true;
  return entry.text == right.second && (right.secondWithTab || entry.key != KeyTab);
}

// Draws below first are thrown away: with first 3 and last 5, a 1 or 2 is drawn again. At least
// one place from first to last must be unasked, or the loop never ends.
int DrawUnasked(bool asked[], int first, int last) {
  int n;
  do n = Random(last) + 1;
  while (asked[n] || n < first);
  asked[n] = true;
  return n;
}

namespace {

// A count, not a flag, so that a quiz ending inside another leaves QuizRunning true.
int quizzesRunning = 0;

// Counts a quiz as running however it is left (Esc, the end of the
// program, a change of learner).
struct RunningQuiz {
  RunningQuiz() { ++quizzesRunning; }
  ~RunningQuiz() { --quizzesRunning; }
  RunningQuiz(const RunningQuiz&) = delete;
  RunningQuiz& operator=(const RunningQuiz&) = delete;
};

}  // namespace

bool QuizRunning() { return quizzesRunning > 0; }

QuizScore RunQuiz(Quiz& quiz, int questionCount) {
  const RunningQuiz running;
  QuizScore score;
  for (int k = 1; k <= questionCount; ++k) {
    const RightAnswers right = quiz.StartQuestion(k);
    int wrongTries = 0;
    const Outcome outcome = AskQuestion(quiz, right, wrongTries);
    if (outcome == Outcome::Left) {
      // The open question's wrong tries are dropped with it.
      score.left = true;
      return score;
    }
    score.wrongTries += wrongTries;
    const bool givenUp = outcome == Outcome::GivenUp;
    if (givenUp) {
      ++score.errors;
      score.givenUp.push_back(quiz.AnswerShown(right));
    }
    quiz.ShowAnswer(givenUp);
    const bool goOn = quiz.AfterAnswer(k < questionCount);
    ++score.questions;
    if (!goOn) {
      score.left = true;
      return score;
    }
  }
  return score;
}

void AddQuizScore(QuizScore& total, const QuizScore& part) {
  total.errors += part.errors;
  total.questions += part.questions;
  total.left = total.left || part.left;
  total.wrongTries += part.wrongTries;
  total.givenUp.insert(total.givenUp.end(), part.givenUp.begin(), part.givenUp.end());
}
