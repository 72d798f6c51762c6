// The guitar lesson on the installed picture: the regions that the painting
// relies on are where the lesson fills them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lessons/colours.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"
#include "support/test_support.h"

namespace {

// The colours of the 5 x 5 pixels around (x, y), as "2,3".
std::string Colours(int x, int y) {
  // The set drops repeats and keeps the colours in ascending order, so the text does not depend on
  // which pixel is met first.
  std::set<int> seen;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) seen.insert(GetPixel(x + dx, y + dy));
  std::string text;
  for (int c : seen) text += (text.empty() ? "" : ",") + std::to_string(c);
  return text;
}

bool AlternatesAt(int x, int y) {
  // Each pixel is compared with its right-hand neighbour only; dx stops at 1 so that the neighbour
  // stays inside the 5 x 5 square.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx < 2; ++dx)
      if (GetPixel(x + dx, y + dy) == GetPixel(x + dx + 1, y + dy)) return false;
  return true;
}

int ColourOnesInCheckerArea() {
  int count = 0;
  // The bounds are those of the dithered area, both ends included: 19 and 140 across, 2 and 160
  // down, are already outside it.
  for (int y = 3; y <= 159; ++y)
    for (int x = 20; x <= 139; ++x) count += GetPixel(x, y) == 1;
  return count;
}

void PaintThreeColours() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  LessonScope scope;
  // PaintGuitar takes the picture from this global, so it has to be loaded before the first call.
  GuitarImage = GetMem(ImageBufferSize);
  ReadPcxPicture("anglpic\\couleur.pcx", GuitarImage, GetMem(ImageBufferSize));
  PaintGuitar(4);
  ReportValue("orange: palette", GetGraphMode());
  ReportValue("orange: body colours", Colours(62, 150));
  ReportValue("orange: body checkerboard", AlternatesAt(62, 150));
  // This point lies in the patch that orange dithers and then fills with colour 1 again; a reading
  // of 2 or 3 would mean the refill missed it.
  ReportValue("orange: refill", GetPixel(100, 20));
  PaintGuitar(9);
  ReportValue("pink: palette", GetGraphMode());
  ReportValue("pink: body colours", Colours(62, 150));
  ReportValue("pink: body checkerboard", AlternatesAt(62, 150));
  // Pink has no refill, so dithering must leave no colour 1 anywhere in the area.
  ReportValue("pink: colour 1 pixels in the checker area", ColourOnesInCheckerArea());
  PaintGuitar(10);
  ReportValue("grey: palette", GetGraphMode());
  ReportValue("grey: body colours", Colours(62, 150));
  ReportValue("grey: neck colours", Colours(56, 28));
  // The global outlives this function, so it is reset rather than left pointing at this run's
  // buffer.
  GuitarImage = nullptr;
}

TEST(GuitarPictureTest, OrangePinkAndGreyPaintTheInstalledGuitar) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, PaintThreeColours);
  EXPECT_EQ(run.exitCode, 0);
  // Reports are compared as text, so a true checkerboard reads "1".
  ExpectReported(run, {{"orange: palette", "0"},
                       {"orange: body colours", "2,3"},
                       {"orange: body checkerboard", "1"},
                       {"orange: refill", "1"},
                       {"pink: palette", "1"},
                       {"pink: body colours", "2,3"},
                       {"pink: body checkerboard", "1"},
                       {"pink: colour 1 pixels in the checker area", "0"},
                       {"grey: palette", "1"},
                       {"grey: body colours", "0,3"},
                       {"grey: neck colours", "0,3"}});
}

}  // namespace
