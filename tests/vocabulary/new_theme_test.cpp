// A theme the course has never seen, from a table of its own (three fruits
// with pictures made here): its consultation and its quiz run to the score
// screen through the lesson code the course's own themes use, with nothing
// but the table and the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"
#include "support/picture_checks.h"
#include "support/test_support.h"
#include "vocabulary/object_items.h"
#include "vocabulary/object_lessons.h"

namespace {

#define OBJECT_TABLE_FILE "vocabulary/fruit_theme.def"
#define OBJECT_TABLE_ITEMS FruitItems
#define OBJECT_TABLE_THEMES FruitThemes
#include "vocabulary/object_table.inc"

// The course's start-up, as far as a lesson needs it, and the fruit lesson.
void FruitLessonPiece() {
  WritePicture("quimbel.pcx", 320, 200, 2);
  WritePicture("haut_cor.pcc", 40, 40, 2);
  WritePicture("prof.pcc", 40, 40, 3);
  for (const ObjectItem& item : FruitItems) {
    const std::string name = ToUtf8(ObjectPictureName(item));
    WritePicture(name.substr(8), (item.frame.x2 - item.frame.x1 + 1) / 4 * 4, item.frame.y2 - item.frame.y1 + 1, 3);
  }
  BackdropImage = GetMem(ImageBufferSize);
  BackdropFileBuffer = GetMem(ImageBufferSize);
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  for (int font : {GothicFont, SansSerifFont, SmallFont, TriplexFont}) RegisterBGIfont(font);
  RunObjectLesson(FruitThemes[0], ItemsOf(FruitThemes[0], FruitItems));
}

// The build refuses a table whose theme row leaves a field out (it reads as
// zero) or whose screen would show its pictures in the other palette: the
// fruit row, complete, with one change each.
TEST(NewTheme, TheTableChecksRefuseAnIncompleteOrMismatchedRow) {
  const ObjectTheme& fruit = FruitThemes[0];
  const std::size_t items = std::size(FruitItems);
  ASSERT_TRUE(ThemeComplete(fruit, items));
  ASSERT_TRUE(ModesFit(FruitItems, FruitThemes));
  struct Case {
    const char* change;
    void (*apply)(ObjectTheme&);
  };
  const Case incomplete[] = {
      {"no title", [](ObjectTheme& t) { t.title = nullptr; }},
      {"no pictureArea", [](ObjectTheme& t) { t.pictureArea = {}; }},
      {"no consultCaption", [](ObjectTheme& t) { t.consultCaption = {}; }},
      {"a quizCaption line without its place", [](ObjectTheme& t) { t.quizCaption.lines[0].at = {}; }},
      {"no spokenCaption", [](ObjectTheme& t) { t.spokenCaption = {}; }},
      {"no sentenceAt", [](ObjectTheme& t) { t.sentenceAt = {}; }},
      {"no answerAt", [](ObjectTheme& t) { t.answerAt = {}; }},
      {"no answerLength", [](ObjectTheme& t) { t.answerLength = 0; }},
      {"no rightSentenceAt", [](ObjectTheme& t) { t.rightSentenceAt = {}; }},
      {"a screenMode that is no mode", [](ObjectTheme& t) { t.screenMode = 2; }},
      {"more questions than items", [](ObjectTheme& t) { t.questionCount = 4; }},
  };
  for (const Case& c : incomplete) {
    ObjectTheme theme = fruit;
    c.apply(theme);
    EXPECT_FALSE(ThemeComplete(theme, items)) << c.change;
  }
  const Case mismatched[] = {
      {"mode 1 without restarting the screen", [](ObjectTheme& t) { t.restartsScreen = false; }},
      {"mode 0 with pictures in mode 1", [](ObjectTheme& t) { t.screenMode = 0; }},
  };
  for (const Case& c : mismatched) {
    ObjectTheme theme[] = {fruit};
    c.apply(theme[0]);
    EXPECT_FALSE(ModesFit(FruitItems, theme)) << c.change;
  }
}

std::string Shown(int x, int y, const std::string& text, int colour = 0) {
  return "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"colour\":" + std::to_string(colour) +
         ",\"font\":0,\"size\":1,\"text\":\"" + text + "\"";
}

// Where each text is first shown in the trace, for the order of the quiz.
std::size_t FirstShown(const std::string& trace, const std::string& shown) { return trace.find(shown); }

TEST(NewTheme, ItsConsultationShowsEachItemFromItsTableRow) {
  const RunResult run = RunPiece(
      {.seed = Seed::Fixed(1), .keys = "1<Enter><Tab><Enter><Tab><Enter><Tab><Enter>3<Enter>"}, FruitLessonPiece);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"pomme", "poire", "cerises"})
    EXPECT_NE(run.trace.find(std::string("\"op\":\"open\",\"path\":\"anglpic\\\\") + name + ".pcc\""),
              std::string::npos)
        << name;
  const std::vector<std::string> expected = {Shown(200, 35, "This fruit is "), Shown(210, 46, "an apple."),
                                             Shown(15, 158, "ce fruit est"),   Shown(15, 168, "une pomme"),
                                             Shown(15, 180, "[zis frout iz"),  Shown(15, 190, "eun apeul]"),
                                             Shown(210, 46, "a pear."),        Shown(15, 168, "une poire"),
                                             Shown(15, 190, "eu pèr]"),        Shown(200, 35, "These fruits are "),
                                             Shown(210, 46, " cherries."),     Shown(15, 158, "ces fruits sont"),
                                             Shown(15, 168, "des cerises"),    Shown(15, 180, "[zîize frouts âar"),
                                             Shown(15, 190, " tchèriz]"),      "\"text\":\"FRUITS\""};
  std::size_t at = 0;
  for (const std::string& shown : expected) {
    const std::size_t found = run.trace.find(shown, at);
    ASSERT_NE(found, std::string::npos) << shown << " not shown after what came before";
    at = found;
  }
}

TEST(NewTheme, ItsQuizRunsToTheScoreScreen) {
  // Every question given up shows its right sentence in colour 2, which
  // tells the order the draw asks the fruits in.
  const std::string giveUp = "q<Enter>q<Enter><Enter>";
  const RunResult first =
      RunPiece({.seed = Seed::Fixed(1), .keys = "2<Enter>" + giveUp + giveUp + giveUp + "x3<Enter>"}, FruitLessonPiece);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  for (const char* line : {"TU AS REPONDU A ", "0 QUESTION", "SUR 3 QUESTIONS"})
    EXPECT_NE(first.trace.find(std::string("\"text\":\"") + line + "\""), std::string::npos) << line;
  std::vector<std::pair<std::size_t, std::string>> asked;
  for (const ObjectItem& item : FruitItems) {
    const std::string sentence = std::string(item.plural ? " " : item.takesAn ? "an " : "a ") + item.english + ".";
    const std::size_t at = FirstShown(first.trace, Shown(210, 46, sentence, 2));
    ASSERT_NE(at, std::string::npos) << item.english << " never asked";
    asked.emplace_back(at, item.english);
  }
  std::sort(asked.begin(), asked.end());

  // The same draw answered right: in small letters, in capitals, and after
  // a wrong try.
  std::string keys = "2<Enter>";
  keys += asked[0].second + "<Enter><Enter>";
  std::string upper = asked[1].second;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  keys += upper + "<Enter><Enter>";
  keys += "q<Enter>" + asked[2].second + "<Enter><Enter>";
  const RunResult second = RunPiece({.seed = Seed::Fixed(1), .keys = keys + "x3<Enter>"}, FruitLessonPiece);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.trace.find(Shown(200, 35, "These fruits are")), std::string::npos);
  for (const char* line : {"TU AS REPONDU A ", "3 QUESTIONS", "SUR 3 QUESTIONS", "C'EST TRES BIEN"})
    EXPECT_NE(second.trace.find(std::string("\"text\":\"") + line + "\""), std::string::npos) << line;
  EXPECT_EQ(second.trace.find(Shown(210, 46, " cherries.", 2)), std::string::npos) << "a fruit given up";
}

}  // namespace
