// The framed picture of an object: where the image goes, the colour-1 bars
// that wipe its edge (drawn before the frame, so a frame edge on a bar's
// first column stays black) and, for the clothes, the caption wiped in
// colour 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "vocabulary/object_lessons.h"
#include "support/test_support.h"

namespace {

const ObjectTheme& Clothes = ObjectThemeNamed("Clothes");
const ObjectTheme& Animals = ObjectThemeNamed("Animals");
const ObjectTheme& Misc = ObjectThemeNamed("Misc");

// A 128 x 100 image all in colour 2, wide enough to reach under every bar.
std::vector<uint8_t> PlainImage() {
  const int width = 128, height = 100;
  std::vector<uint8_t> image = {static_cast<uint8_t>(width - 1), 0, static_cast<uint8_t>(height - 1), 0};
  image.resize(4 + width / 4 * height, 0xAA);
  return image;
}

struct FrameCase {
  const char* name;
  const ObjectTheme& theme;
  int item;
  std::vector<PixelProbe> probes;
};

const FrameCase FrameCases[] = {
    {"table: put at x 30; a bar right of it and one under it",
     Misc,
     8,
     {{"image", 40, 60, 2},
      {"frame", 30, 80, 0},
      {"bar on the right", 155, 60, 1},
      {"bar underneath", 60, 125, 1},
      {"frame's right edge", 152, 80, 0}}},
    {"dress: the bar starts on the frame's right edge, which stays black",
     Clothes,
     19,
     {{"image", 60, 60, 2},
      {"frame's right edge", 115, 100, 0},
      {"bar", 120, 100, 1},
      {"caption wiped", 250, 30, 3},
      {"caption wiped, left", 200, 40, 3},
      {"below the caption", 250, 60, 0}}},
    {"scarf: no bar, the image stays right of the frame", Clothes, 13, {{"image", 120, 60, 2}, {"frame", 113, 60, 0}}},
    {"elephant: bar (147, 45)-(155, 115) under a frame ending at 108",
     Animals,
     31,
     {{"bar", 150, 60, 1}, {"bar's foot", 150, 112, 1}, {"image", 130, 112, 2}, {"no caption wiped", 250, 30, 0}}},
};

// Each probe under "item N: probe".
std::vector<PixelProbe> NamedProbes(const FrameCase& c) {
  std::vector<PixelProbe> probes = c.probes;
  for (PixelProbe& p : probes) p.name = "item " + std::to_string(c.item) + ": " + p.name;
  return probes;
}

void FramePiece() {
  std::vector<uint8_t> image = PlainImage();
  for (const FrameCase& c : FrameCases) {
    int driver = CGA, mode = CGAC1;
    InitGraph(driver, mode, "");
    DrawObjectPicture(c.theme, ObjectItemNumbered(c.item), image.data());
    ReportPixels(NamedProbes(c));
  }
}

TEST(FramedPicture, ImageBarsAndFrameOfAnItem) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, FramePiece);
  ASSERT_EQ(run.exitCode, 0);
  for (const FrameCase& c : FrameCases) {
    SCOPED_TRACE(c.name);
    ExpectReported(run, ExpectedPixels(NamedProbes(c)));
  }
}

}  // namespace
