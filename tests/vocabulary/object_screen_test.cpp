#include <gtest/gtest.h>

#include "vocabulary/object_screen.h"
#include "widgets/lesson_screen.h"

namespace {

TEST(ObjectTranslation, LinesByItemAndTheme) {
  struct Case {
    int item;
    const char *line1, *line2, *line3, *line4;
  } cases[] = {
      {1, "ceci est", "une bouteille", "[zis iz", "eu botteul]"},
      {7, "ceci est", "la lune", "[zis iz", "zeu moun]"},
      {9, "ceci est", "le soleil", "[zis iz", "zeu soeun]"},
      {31, "cet animal est", "un éléphant", "[zis animaul iz", "eun élifeunt]"},
      {36, "cet animal est", "une autruche", "[zis animaul iz", "eun ostritch]"},
      {28, "cet animal est", "un poule", "[zis animaul iz", "eu hèn]"},
      {11, "ces vêtements sont", "des chaussettes", "[zîize klôouzz âar", " sokss]"},
      {16, "ce vêtement est", "un pantalon", "[zîize klôouzz âar", " trâouzeurz]"},
      {10, "ce vêtement est", "un manteau", "[zis klôouzz iz", "eu Kôout]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Text lines[4];
    const ObjectItem& item = ObjectItemNumbered(c.item);
    ObjectTranslationLines(item, ObjectThemeNamed(item.theme), lines);
    EXPECT_EQ(lines[0], Cp437(c.line1));
    EXPECT_EQ(lines[1], Cp437(c.line2));
    EXPECT_EQ(lines[2], Cp437(c.line3));
    EXPECT_EQ(lines[3], Cp437(c.line4));
  }
}

}  // namespace

// What each piece of the lesson screen leaves behind, which the lessons rely
// on: the drawing colour, the solid fill colour and the line thickness.
#include "platform/graph.h"
#include "support/test_support.h"

namespace {

void StartScreen() {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
}

// The current drawing state, each under "ROUTINE: colour", "ROUTINE: fill"
// and "ROUTINE: thickness". The fill is read back from a probe bar, the
// thickness from a probe line drawn across it.
void ReportDrawingState(const std::string& routine) {
  int colour = GetColor();
  Bar(280, 176, 296, 186);
  int fill = GetPixel(281, 177);
  SetColor(fill == 1 ? 2 : 1);
  Line(284, 181, 292, 181);
  int thickness = 0;
  for (int y = 179; y <= 183; ++y) thickness += GetPixel(288, y) != fill;
  ReportValue(routine + ": colour", colour);
  ReportValue(routine + ": fill", fill);
  ReportValue(routine + ": thickness", thickness);
}

struct StateCase {
  const char* routine;
  int presetThickness;
  void (*call)();
  int colour, fill, thickness;  // what it leaves
};

// Each starts from colour 1, fill 2 and the preset thickness.
const StateCase StateCases[] = {
    {"DrawObjectScreen", ThickWidth, [] { DrawObjectScreen(1); }, 0, 3, 1},
    {"ShowObjectTranslation", ThickWidth, [] { ShowObjectTranslation(ObjectItemNumbered(1), ObjectThemes[0]); }, 0, 3,
     1},
    {"ShowLessonHelp", ThickWidth, [] { ShowLessonHelp(); }, 0, 3, 1},
    {"ShowLessonMessage", ThickWidth, [] { ShowLessonMessage("NON"); }, 0, 3, 3},
    {"ClearLessonMessage", NormWidth, [] { ClearLessonMessage(); }, 0, 2, 3},
    {"ShowAnswerPrompt", ThickWidth, [] { ShowAnswerPrompt("a ....."); }, 0, 2, 3},
    {"ClearObjectTranslation", ThickWidth, [] { ClearObjectTranslation(); }, 1, 2, 3},
    {"ClearLessonHelp", ThickWidth, [] { ClearLessonHelp(); }, 1, 2, 3},
    {"ClearSentenceLine", ThickWidth, [] { ClearSentenceLine(); }, 1, 2, 3},
};

void DrawingStatePiece() {
  for (const StateCase& c : StateCases) {
    StartScreen();
    SetColor(1);
    SetFillStyle(SolidFill, 2);
    SetLineStyle(SolidLn, 0, c.presetThickness);
    c.call();
    ReportDrawingState(c.routine);
  }
  // After ClearLessonMessage the next message box gets a 3-pixel outline,
  // reaching the row above the box.
  StartScreen();
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetLineStyle(SolidLn, 0, NormWidth);
  ShowLessonMessage("NON");
  ReportValue("above a thin message box", GetPixel(85, 10));
  SetFillStyle(SolidFill, 1);
  ClearLessonMessage();
  ShowLessonMessage("NON");
  ReportValue("above the next message box", GetPixel(85, 10));
}

TEST(ObjectScreen, EachPieceLeavesTheDrawingStateTheLessonsRelyOn) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, DrawingStatePiece);
  ASSERT_EQ(run.exitCode, 0);
  NamedValues expected;
  for (const StateCase& c : StateCases) {
    const std::string routine = c.routine;
    expected.insert(expected.end(), {{routine + ": colour", std::to_string(c.colour)},
                                     {routine + ": fill", std::to_string(c.fill)},
                                     {routine + ": thickness", std::to_string(c.thickness)}});
  }
  expected.insert(expected.end(), {{"above a thin message box", "1"}, {"above the next message box", "0"}});
  ExpectReported(run, expected);
}

}  // namespace
