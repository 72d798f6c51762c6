// The guitar lesson on the installed picture: the regions that the painting
// relies on are where the lesson fills them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lessons/colours.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "shell/shell.h"
#include "support/test_support.h"

namespace {

std::string Colours(int x, int y) {
  std::set<int> seen;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) seen.insert(GetPixel(x + dx, y + dy));
  std::string text;
  for (int c : seen) text += std::to_string(c);
  return text;
}

bool AlternatesAt(int x, int y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx < 2; ++dx)
      if (GetPixel(x + dx, y + dy) == GetPixel(x + dx + 1, y + dy)) return false;
  return true;
}

int ColourOnesInCheckerArea() {
  int count = 0;
  for (int y = 3; y <= 159; ++y)
    for (int x = 20; x <= 139; ++x) count += GetPixel(x, y) == 1;
  return count;
}

void PaintThreeColours() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  LessonScope scope;
  GuitarImage = GetMem(ImageBufferSize);
  ShowPcxPicture("anglpic\\couleur.pcx", GuitarImage, GetMem(ImageBufferSize));
  std::string report;
  PaintGuitar(4);
  report += "orange mode " + std::to_string(GetGraphMode()) + " body " + Colours(62, 150) +
            (AlternatesAt(62, 150) ? " checkerboard" : " plain") + " refill " +
            std::to_string(GetPixel(100, 20)) + "\n";
  PaintGuitar(9);
  report += "pink mode " + std::to_string(GetGraphMode()) + " body " + Colours(62, 150) +
            (AlternatesAt(62, 150) ? " checkerboard" : " plain") + " ones " +
            std::to_string(ColourOnesInCheckerArea()) + "\n";
  PaintGuitar(10);
  report += "grey mode " + std::to_string(GetGraphMode()) + " body " + Colours(62, 150) + " neck " +
            Colours(56, 28) + "\n";
  GuitarImage = nullptr;
  Report(report);
}

TEST(GuitarPictureTest, OrangePinkAndGreyPaintTheInstalledGuitar) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, PaintThreeColours);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report,
            "orange mode 0 body 23 checkerboard refill 1\n"
            "pink mode 1 body 23 checkerboard ones 0\n"
            "grey mode 1 body 03 neck 03\n");
}

}  // namespace
