// The framed picture of an object: where the image goes, the colour-1 bars
// that wipe its edge (drawn before the frame, so a frame edge on a bar's
// first column stays black) and, for the clothes, the caption wiped in
// colour 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "vocabulary/object_lessons.h"
#include "vocabulary/word_table.h"
#include "support/test_support.h"

namespace {

enum { Clothes = 0, Animals = 1, Misc = 2 };

// A 128 x 100 image all in colour 2, wide enough to reach under every bar.
std::vector<uint8_t> PlainImage() {
  const int width = 128, height = 100;
  std::vector<uint8_t> image = {static_cast<uint8_t>(width - 1), 0, static_cast<uint8_t>(height - 1), 0};
  image.resize(4 + width / 4 * height, 0xAA);
  return image;
}

struct Probe {
  int x, y, colour;
};

struct FrameCase {
  int theme, item;
  std::vector<Probe> probes;
};

void FramePiece() {
  LoadWordTable(pictureMode, plural, takesAn, feminine, takesThe, WordTable);
  std::vector<uint8_t> image = PlainImage();
  const FrameCase cases[] = {
      // table: put at x 30; a bar right of it and one under it
      {Misc, 8, {{40, 60, 2}, {30, 80, 0}, {155, 60, 1}, {60, 125, 1}, {152, 80, 0}}},
      // dress: the bar starts on the frame's right edge, which stays black
      {Clothes, 19, {{60, 60, 2}, {115, 100, 0}, {120, 100, 1}, {250, 30, 3}, {200, 40, 3}, {250, 60, 0}}},
      // scarf: no bar, the image stays right of the frame
      {Clothes, 13, {{120, 60, 2}, {113, 60, 0}}},
      // elephant: bar (147, 45)-(155, 115) under a frame ending at 108
      {Animals, 31, {{150, 60, 1}, {150, 112, 1}, {130, 112, 2}, {250, 30, 0}}},
  };
  std::string report;
  for (const FrameCase& c : cases) {
    int driver = CGA, mode = CGAC1;
    InitGraph(driver, mode, "");
    ObjectImages[c.item] = image.data();
    DrawObjectPicture(c.theme, c.item);
    ObjectImages[c.item] = nullptr;
    report += std::to_string(c.item) + ":";
    for (const Probe& p : c.probes) report += std::to_string(GetPixel(p.x, p.y) == p.colour ? p.colour : 9);
    report += ";";
  }
  Report(report);
}

TEST(FramedPicture, ImageBarsAndFrameOfAnItem) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, FramePiece);
  ASSERT_EQ(run.exitCode, 0);
  // a 9 marks a probe that did not have its colour
  EXPECT_EQ(run.report, "8:20110;19:201330;13:20;31:1120;");
}

}  // namespace
