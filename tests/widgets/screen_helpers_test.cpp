// The drawing helpers: toggled pointer lines, text boxes and panels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graph.h"
#include "widgets/widgets.h"
#include "support/test_support.h"

namespace {

void StartScreen() {
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
}

// Every pixel of the screen that is not colour 0, as "x,y=c;".
std::string LitPixels() {
  // The scan goes row by row, so the pixels are listed by y and then x, whatever order they were
  // drawn in. An all-black screen gives an empty string.
  std::string lit;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (GetPixel(x, y) != 0)
        lit += std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(GetPixel(x, y)) + ";";
  return lit;
}

// Apart from the last, each line is toggled a second time to wipe it, so every report shows one
// path alone. A toggle that failed to undo itself would leave stray pixels in the next report.
void ToggleLinePiece() {
  StartScreen();
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 319, 199);
  ToggleLine(170, 16, 175, 16);
  ReportValue("straight right", LitPixels());
  ToggleLine(170, 16, 175, 16);
  ReportValue("the same path again", LitPixels());
  ToggleLine(209, 128, 209, 124);
  ReportValue("straight up", LitPixels());
  ToggleLine(209, 128, 209, 124);
  // Three columns but only one row lie between the ends: the path steps diagonally to (11, 11),
  // goes straight on to (12, 11) and leaves out (13, 11).
  ToggleLine(10, 10, 13, 11);
  ReportValue("diagonal first, then straight", LitPixels());
  ToggleLine(10, 10, 13, 11);
  ToggleLine(5, 5, 5, 5);
  ReportValue("coinciding ends", LitPixels());
  ToggleLine(5, 5, 5, 5);
  // The line covers x 50 and 51 and stops before its end at 52, so an empty report means both
  // coloured pixels went to 0.
  PutPixel(50, 50, 1);
  PutPixel(51, 50, 2);
  ToggleLine(50, 50, 52, 50);
  ReportValue("over colours 1 and 2", LitPixels());
}

TEST(ToggleLine, TogglesEachPixelOfThePathButTheEnd) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, ToggleLinePiece);
  ASSERT_EQ(run.exitCode, 0);
  ExpectReported(run, {
                          {"straight right", "170,16=3;171,16=3;172,16=3;173,16=3;174,16=3;"},  // the end left out
                          {"the same path again", ""},                                          // gives black back
                          {"straight up", "209,125=3;209,126=3;209,127=3;209,128=3;"},
                          {"diagonal first, then straight", "10,10=3;11,11=3;12,11=3;"},
                          {"coinciding ends", "5,5=3;"},  // the one pixel
                          {"over colours 1 and 2", ""},   // they become black
                      });
}

// The band of "UN INSTANT.." at the top edge, over a colour-1 screen.
const std::vector<PixelProbe> TextBoxProbes = {
    {"band inside, top-left (top clipped)", 179, 0, 2},
    {"band inside, bottom-right", 277, 7, 2},
    {"outline left", 178, 3, 0},
    {"outline right", 278, 3, 0},
    {"outline bottom", 200, 8, 0},
    {"outside right", 279, 3, 1},
    {"outside below", 200, 9, 1},
};

void TextBoxPiece() {
  StartScreen();
  // Colour 1 differs from both the band (2) and the outline (0), so a probe can tell the three
  // apart.
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Twelve characters of 8 pixels fill x 180 to 275. The probes expect the outline at 178 and 278,
  // with one row of band colour visible beyond the text on either side.
  DrawTextBox(180, 0, 2, 8, Text("UN INSTANT.."));
  ReportPixels(TextBoxProbes);
  bool text = false;
  // Only the text cells are scanned. The outline is also colour 0, but it lies at x 178, x 278 and
  // y 8, outside this range, so a hit must come from the lettering.
  for (int y = 0; y < 8; ++y)
    for (int x = 180; x < 276; ++x) text = text || GetPixel(x, y) == 0;
  ReportValue("a text pixel in the text's cells", text);
  // DrawPanel leaves the current colour at 0 and the fill in its colour.
  DrawPanel(10, 10, 20, 20, 3);
  ReportValue("colour after DrawPanel", GetColor());
  // Bar paints with the current fill, so the pixel read back shows which fill DrawPanel left set.
  Bar(30, 30, 31, 31);
  ReportValue("fill after DrawPanel", GetPixel(30, 30));
}

TEST(DrawTextBox, BandFitsTheTextAndIsClippedAtTheTop) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, TextBoxPiece);
  ASSERT_EQ(run.exitCode, 0);
  NamedValues expected = ExpectedPixels(TextBoxProbes);
  expected.insert(
      expected.end(),
      {{"a text pixel in the text's cells", "1"}, {"colour after DrawPanel", "0"}, {"fill after DrawPanel", "3"}});
  ExpectReported(run, expected);
}

}  // namespace
