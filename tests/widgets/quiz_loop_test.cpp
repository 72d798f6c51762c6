// The two-try question loop, with a fake quiz that plays the learner's entries
// and writes down what it would draw; then what each quiz takes as right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/conjugation.h"
#include "lessons/body_quiz.h"
#include "lessons/colours.h"
#include "lessons/numbers.h"
#include "platform/codes.h"
#include "widgets/quiz.h"
#include "texts/sentences.h"
#include "vocabulary/object_lessons.h"
#include "vocabulary/word_table.h"

namespace {

AnswerEntry Enter(const char* text) { return {text, KeyEnter}; }
AnswerEntry Tab(const char* text) { return {text, KeyTab}; }
AnswerEntry Esc() { return {" ", KeyEsc}; }
// A full field ends on the next key, which is not stored.
AnswerEntry Full(const char* text, uint8_t key) { return {text, key}; }

// A quiz that plays the learner's entries and writes down what it would draw.
struct FakeQuiz final : Quiz {
  std::vector<AnswerEntry> entries;
  std::size_t nextEntry = 0;
  std::string afterKeys;  // one a question that ends: 'n' next, 'e' Esc
  std::size_t nextAfter = 0;
  bool translation = true;
  bool waits = true;
  RightAnswers right;
  std::string log;

  int question = 0;

  RightAnswers StartQuestion(int k) override {
    log += "Q" + std::to_string(k) + " ";
    question = k;
    return right;
  }

  // Each question its own answer shown, to follow them into the score.
  Text AnswerShown(const RightAnswers& asked) override { return asked.first + "#" + std::to_string(question); }

  AnswerEntry ReadAnswer() override {
    if (nextEntry >= entries.size()) {
      ADD_FAILURE() << "an entry read past the script";
      return Esc();
    }
    return entries[nextEntry++];
  }

  bool ShowTranslation() override {
    if (translation) log += "tab ";
    return translation;
  }
  void ShowRight() override { log += "BRAVO "; }
  void ShowWrong(const AnswerEntry& entry) override { log += "NON(" + entry.text + ") "; }
  void ShowAnswer(bool givenUp) override { log += givenUp ? "given " : "found "; }

  bool AfterAnswer(bool more) override {
    if (!waits) return true;
    log += more ? "wait " : "wait-last ";
    if (nextAfter >= afterKeys.size()) {
      ADD_FAILURE() << "a wait past the script";
      return false;
    }
    return afterKeys[nextAfter++] != 'e';
  }
};

struct LoopCase {
  const char* name;
  bool translation;  // Tab shows a translation
  bool waits;        // the learner is waited for after each answer
  RightAnswers right;
  int questions;
  std::vector<AnswerEntry> entries;
  const char* afterKeys;
  const char* log;
  int errors, completed;
  bool left;
  std::vector<Text> givenUp;  // the answers given up, as shown
};

const RightAnswers Cat = {"cat", "CAT"};
const RightAnswers Blue = {"blue", "BLUE", false};  // the other word not with Tab

TEST(QuizLoop, TwoTriesTabAndEsc) {
  const LoopCase cases[] = {
      {"right at once", true, true, Cat, 1, {Enter("cat")}, "n", "Q1 BRAVO found wait-last ", 0, 1, false, {}},
      {"capitals are right", true, true, Cat, 1, {Enter("CAT")}, "n", "Q1 BRAVO found wait-last ", 0, 1, false, {}},
      {"right at the second try",
       true,
       true,
       Cat,
       1,
       {Enter("dog"), Enter("cat")},
       "n",
       "Q1 NON(dog) BRAVO found wait-last ",
       0,
       1,
       false,
       {}},
      {"a capital initial or a blank more is wrong: given up",
       true,
       true,
       Cat,
       1,
       {Enter("Cat"), Enter("cat ")},
       "n",
       "Q1 NON(Cat) NON(cat ) given wait-last ",
       1,
       1,
       false,
       {"cat#1"}},
      {"Enter at once gives a blank, a wrong try",
       true,
       true,
       Cat,
       1,
       {Enter("dog"), Enter(" ")},
       "n",
       "Q1 NON(dog) NON( ) given wait-last ",
       1,
       1,
       false,
       {"cat#1"}},
      {"Tab with a wrong text costs no try",
       true,
       true,
       Cat,
       1,
       {Tab("dog"), Enter("dog"), Tab(" "), Enter("cat")},
       "n",
       "Q1 tab NON(dog) tab BRAVO found wait-last ",
       0,
       1,
       false,
       {}},
      {"Tab with the right text is right",
       true,
       true,
       Cat,
       1,
       {Tab("CAT")},
       "n",
       "Q1 tab BRAVO found wait-last ",
       0,
       1,
       false,
       {}},
      {"no translation: Tab is judged like Enter",
       false,
       false,
       Cat,
       2,
       {Tab("dog"), Tab("cat"), Tab(" "), Enter("x")},
       "",
       "Q1 NON(dog) BRAVO found Q2 NON( ) NON(x) given ",
       1,
       2,
       false,
       {"cat#2"}},
      {"a full field ended by another key is judged",
       true,
       true,
       Cat,
       1,
       {Full("dog", 'x'), Full("cat", 'q')},
       "n",
       "Q1 NON(dog) BRAVO found wait-last ",
       0,
       1,
       false,
       {}},
      {"the other word is right only without Tab",
       true,
       true,
       Blue,
       2,
       {Tab("BLUE"), Enter("BLUE"), Tab("blue")},
       "nn",
       "Q1 tab BRAVO found wait Q2 tab BRAVO found wait-last ",
       0,
       2,
       false,
       {}},
      {"Esc in the first field: nothing counted", true, true, Cat, 3, {Esc()}, "", "Q1 ", 0, 0, true, {}},
      {"Esc at the second try: the open question is not counted",
       true,
       true,
       Cat,
       3,
       {Enter("dog"), Esc()},
       "",
       "Q1 NON(dog) ",
       0,
       0,
       true,
       {}},
      {"Esc in a later field keeps the questions done",
       true,
       true,
       Cat,
       3,
       {Enter("dog"), Enter("x"), Enter("cat"), Esc()},
       "nn",
       "Q1 NON(dog) NON(x) given wait Q2 BRAVO found wait Q3 ",
       1,
       2,
       true,
       {"cat#1"}},
      {"Esc after the verdict counts the question, then leaves",
       true,
       true,
       Cat,
       3,
       {Enter("dog"), Enter("x")},
       "e",
       "Q1 NON(dog) NON(x) given wait ",
       1,
       1,
       true,
       {"cat#1"}},
      {"every question asked: the quiz ends by itself",
       true,
       true,
       Cat,
       2,
       {Enter("cat"), Enter("dog"), Enter("dog")},
       "nn",
       "Q1 BRAVO found wait Q2 NON(dog) NON(dog) given wait-last ",
       1,
       2,
       false,
       {"cat#2"}},
      {"the answers given up are listed in the order asked",
       false,
       false,
       Cat,
       3,
       {Enter("a"), Enter("b"), Enter("cat"), Enter("c"), Enter("d")},
       "",
       "Q1 NON(a) NON(b) given Q2 BRAVO found Q3 NON(c) NON(d) given ",
       2,
       3,
       false,
       {"cat#1", "cat#3"}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeQuiz quiz;
    quiz.entries = c.entries;
    quiz.afterKeys = c.afterKeys;
    quiz.translation = c.translation;
    quiz.waits = c.waits;
    quiz.right = c.right;
    const QuizScore score = RunQuiz(quiz, c.questions);
    EXPECT_EQ(quiz.log, c.log);
    EXPECT_EQ(score.errors, c.errors);
    EXPECT_EQ(score.questions, c.completed);
    EXPECT_EQ(score.left, c.left);
    EXPECT_EQ(score.givenUp, c.givenUp);
    EXPECT_EQ(quiz.nextEntry, quiz.entries.size()) << "entries left unread";
    EXPECT_EQ(quiz.nextAfter, quiz.afterKeys.size()) << "waits left unplayed";
  }
}

// A quiz in parts (the body's halves, the verbs) adds the parts' answers
// given up after the whole's, in order, and is left when a part was.
TEST(QuizLoop, PartsAddUp) {
  QuizScore total{1, 6, false, {"THE HEAD"}};
  AddQuizScore(total, {2, 4, true, {"THE ARM", "THE LEG"}});
  EXPECT_EQ(total.errors, 3);
  EXPECT_EQ(total.questions, 10);
  EXPECT_TRUE(total.left);
  EXPECT_EQ(total.givenUp, (std::vector<Text>{"THE HEAD", "THE ARM", "THE LEG"}));
}

// What each quiz takes as right, through the loop's own judge: the small
// letters and the capitals where the quiz takes both, never a mixed case.
TEST(QuizAnswers, EachQuizTakesItsFormsAndNoOther) {
  LoadWordTable();
  FillColourTable();
  FillBodyTable();
  ClearSentenceTables();
  StoreSentenceLine(1, "The sky is");
  StoreSentenceLine(2, "blue");
  StoreSentenceLine(3, "BLUE");
  BodyPartFlags chosen = {};
  for (int p : {2, 5, 6, 9, 13, 15}) chosen[p] = true;

  struct Case {
    const char* quiz;
    RightAnswers right;
    std::vector<const char*> taken, refused;
  } cases[] = {
      {"numbers", NumberQuizAnswers(21), {"twenty one", "TWENTY ONE"}, {"Twenty one", "twenty-one", "twenty  one"}},
      {"numbers, 100", NumberQuizAnswers(100), {"hundred", "HUNDRED"}, {"one hundred", "Hundred"}},
      {"colours", ColourQuizAnswers(2), {"red", "RED"}, {"Red", "rouge", " "}},
      {"objects", ObjectQuizAnswers(ObjectItemNumbered(25)), {"cat", "CAT"}, {"Cat", "cat ", "a cat"}},
      {"body, names", BodyNameAnswers(1), {"the head", "THE HEAD"}, {"head", "The head", "THE head"}},
      {"body, digits", BodyDigitAnswers(chosen, 6), {"3"}, {"2", "6"}},
      {"sentences", SentenceAnswers(1), {"blue", "BLUE"}, {"Blue", "The sky is"}},
      {"conjugation", ConjugationAnswers(1, 1), {"am", "AM"}, {"Am", "is"}},
      {"conjugation, has", ConjugationAnswers(2, 3), {"has", "HAS"}, {"have", "Has"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quiz);
    for (const char* text : c.taken) EXPECT_TRUE(IsRightAnswer(c.right, Enter(text))) << text;
    for (const char* text : c.refused) EXPECT_FALSE(IsRightAnswer(c.right, Enter(text))) << text;
  }
  // The sentences' other word with Tab only shows the translation; the
  // capitals of every other quiz are right with Tab too.
  EXPECT_FALSE(IsRightAnswer(SentenceAnswers(1), Tab("BLUE")));
  EXPECT_TRUE(IsRightAnswer(SentenceAnswers(1), Tab("blue")));
  EXPECT_TRUE(IsRightAnswer(NumberQuizAnswers(21), Tab("TWENTY ONE")));
  EXPECT_TRUE(IsRightAnswer(ConjugationAnswers(1, 1), Tab("AM")));
}

}  // namespace
