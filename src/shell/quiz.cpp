/*
 * Runs a quiz through the function pointers a caller supplies. RunQuiz has each question drawn,
 * then AskQuestion reads and judges entries until one is right, the tries run out or Esc ends it.
 * The outcome decides what goes into the QuizScore, which AddQuizScore can merge into a running
 * total.
 */
#include "shell/quiz.h"

#include "platform/codes.h"
#include "platform/runtime.h"
#include "shell/shell.h"

namespace {

enum class Outcome { Found, GivenUp, Left };

Outcome AskQuestion(const QuizParts& parts, const RightAnswers& right, int& wrongTries) {
  wrongTries = 0;
  for (;;) {
    const AnswerEntry entry = parts.readAnswer();
    if (entry.key == KeyEsc) return Outcome::Left;
    const bool translation = entry.key == KeyTab && parts.showTranslation != nullptr;
    if (translation) parts.showTranslation();
    if (IsRightAnswer(right, entry)) {
      parts.showRight();
      return Outcome::Found;
    }
    if (translation) continue;  // the field is offered again
    ++wrongTries;
    parts.showWrong(entry);
    // The first wrong entry leaves wrongTries at 1 and loops; the second makes it 2 and ends the
    // question, after showWrong has run for both.
    if (wrongTries > 1) return Outcome::GivenUp;
  }
}

bool HasSmallLetter(const Text& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

// A question given up is remembered by its right text in small letters
// where it has one ("am" rather than "AM"), so every quiz lists the same.
Text GivenUpForm(const RightAnswers& right) {
  if (!HasSmallLetter(right.first) && HasSmallLetter(right.second)) return right.second;
  return right.first;
}

}  // namespace

bool IsRightAnswer(const RightAnswers& right, const AnswerEntry& entry) {
  if (entry.text == right.first) return true;
  return entry.text == right.second && (right.secondWithTab || entry.key != KeyTab);
}

int DrawUnasked(bool asked[], int first, int last) {
  int n;
  // Numbers below first are thrown away unmarked. At least one number from first to last must
  // still be unasked, or the loop never ends.
  do n = Random(last) + 1;
  while (asked[n] || n < first);
  asked[n] = true;
  return n;
}

QuizScore RunQuiz(const QuizParts& parts, int questionCount) {
  QuizScore score;
  for (int k = 1; k <= questionCount; ++k) {
    const RightAnswers right = parts.startQuestion(k);
    int wrongTries = 0;
    const Outcome outcome = AskQuestion(parts, right, wrongTries);
    // Returning before the tally also drops the wrong tries already made on the open question.
    if (outcome == Outcome::Left) {
      score.left = true;
      return score;
    }
    score.wrongTries += wrongTries;
    const bool givenUp = outcome == Outcome::GivenUp;
    if (givenUp) {
      ++score.errors;
      score.givenUp.push_back(GivenUpForm(right));
    }
    parts.showAnswer(givenUp);
    // The last question passes false. The question is counted below before goOn is looked at, so
    // leaving here still counts it.
    const bool goOn = parts.afterAnswer == nullptr || parts.afterAnswer(k < questionCount);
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

void ShowQuizScore(const QuizScore& score) {
  if (score.questions != 0) ShowScore(score.errors, score.questions);
}
