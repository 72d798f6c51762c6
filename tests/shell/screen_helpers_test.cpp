// The drawing helpers: toggled pointer lines, text boxes and panels.
#include <gtest/gtest.h>

#include "platform/graph.h"
#include "shell/shell.h"
#include "support/test_support.h"

namespace {

void StartScreen() {
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
}

// Every pixel of the screen that is not colour 0, as "x,y=c;".
std::string LitPixels() {
  std::string lit;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (GetPixel(x, y) != 0) lit += std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(GetPixel(x, y)) + ";";
  return lit;
}

void ToggleLinePiece() {
  StartScreen();
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 319, 199);
  std::string report;
  ToggleLine(170, 16, 175, 16);  // straight right, the end point left out
  report += LitPixels() + "|";
  ToggleLine(170, 16, 175, 16);  // the same path again gives black back
  report += LitPixels() + "|";
  ToggleLine(209, 128, 209, 124);  // straight up
  report += LitPixels() + "|";
  ToggleLine(209, 128, 209, 124);
  ToggleLine(10, 10, 13, 11);  // diagonal first, then straight
  report += LitPixels() + "|";
  ToggleLine(10, 10, 13, 11);
  ToggleLine(5, 5, 5, 5);  // coinciding ends: the one pixel
  report += LitPixels() + "|";
  ToggleLine(5, 5, 5, 5);
  PutPixel(50, 50, 1);
  PutPixel(51, 50, 2);
  ToggleLine(50, 50, 52, 50);  // colours 1 and 2 become black
  report += LitPixels();
  Report(report);
}

TEST(ToggleLine, TogglesEachPixelOfThePathButTheEnd) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, ToggleLinePiece);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report,
            "170,16=3;171,16=3;172,16=3;173,16=3;174,16=3;|"
            "|"
            "209,125=3;209,126=3;209,127=3;209,128=3;|"
            "10,10=3;11,11=3;12,11=3;|"
            "5,5=3;|");
}

void TextBoxPiece() {
  StartScreen();
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawTextBox(180, 0, 2, 8, Text("UN INSTANT.."));
  std::string report;
  // band corners inside (top clipped), outline left, right and bottom,
  // outside, and a text pixel somewhere in the text's cells
  const int probes[][2] = {{179, 0}, {277, 7}, {178, 3}, {278, 3}, {200, 8}, {279, 3}, {200, 9}};
  for (const auto& p : probes) report += static_cast<char>('0' + GetPixel(p[0], p[1]));
  bool text = false;
  for (int y = 0; y < 8; ++y)
    for (int x = 180; x < 276; ++x) text = text || GetPixel(x, y) == 0;
  report += text ? "+text" : "-text";
  // DrawPanel leaves the current colour at 0 and the fill in its colour.
  DrawPanel(10, 10, 20, 20, 3);
  report += " colour " + std::to_string(GetColor());
  Bar(30, 30, 31, 31);
  report += " fill " + std::to_string(GetPixel(30, 30));
  Report(report);
}

TEST(DrawTextBox, BandFitsTheTextAndIsClippedAtTheTop) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, TextBoxPiece);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report, "2200011+text colour 0 fill 3");
}

}  // namespace
