// The window's picture of the screen: placement, sharpness, smoothing, and
// redrawing only what changed.
#include "platform/private/window_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/graph.h"

namespace {

// Checks how the 320 x 200 screen of colour indices becomes window pixels. LayoutScreen places the
// picture, ScaleScreen paints it afresh, and ScreenScaler repaints a kept buffer in part. The
// fresh picture is held against a slow floating-point Reference; the scaler is then held against
// the fresh picture, so its partial updates rest on the earlier tests.
constexpr uint32_t Palette[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
constexpr int Pixels = ScreenWidth * ScreenHeight;

// The same seed gives the same screen in every run, so a failure can be repeated. The mask keeps
// each index inside the four palette entries.
std::vector<uint8_t> RandomScreen(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> screen(Pixels);
  for (auto& index : screen) index = uint8_t(random() & 3);
  return screen;
}

// The two steps done the slow way: the nearest-neighbour picture at a whole
// factor, then a linear sample of it at the target pixel's centre.
uint32_t Reference(const std::vector<uint8_t>& screen, const uint32_t palette[4], const ScreenLayout& layout, int x,
                   int y) {
  const int f = layout.factor;
  const int bigW = ScreenWidth * f, bigH = ScreenHeight * f;
  auto big = [&](int bx, int by) {
    // The right and lower neighbours of the last pixel lie one past the edge; clamping repeats the
    // edge pixel instead of reading outside the screen.
    bx = std::clamp(bx, 0, bigW - 1);
    by = std::clamp(by, 0, bigH - 1);
    return palette[screen[std::size_t((by / f) * ScreenWidth + bx / f)]];
  };
  // Pixel centres lie at half steps, hence the 0.5 added and taken off. At width 1280 and factor
  // 5, x = 0 gives 0.5 * 1600 / 1280 - 0.5 = 0.125: seven eighths of big column 0 and one eighth
  // of column 1.
  const double u = std::clamp((x + 0.5) * bigW / layout.pictureWidth - 0.5, 0.0, bigW - 1.0);
  const double v = std::clamp((y + 0.5) * bigH / layout.pictureHeight - 0.5, 0.0, bigH - 1.0);
  const int u0 = int(u), v0 = int(v);
  const double fu = u - u0, fv = v - v0;
  uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    auto channel = [&](int bx, int by) { return double((big(bx, by) >> shift) & 0xFF); };
    const double top = channel(u0, v0) * (1 - fu) + channel(u0 + 1, v0) * fu;
    const double bottom = channel(u0, v0 + 1) * (1 - fu) + channel(u0 + 1, v0 + 1) * fu;
    result |= uint32_t(std::lround(top * (1 - fv) + bottom * fv)) << shift;
  }
  return result;
}

// Within 2 on each channel: both steps round to whole values, in 256ths.
bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
  return true;
}

}  // namespace

TEST(WindowScreen, PictureIsTheLargestCentredFourByThreeArea) {
  struct Case {
    // In these rows the factor is the larger of pictureWidth / 320 and pictureHeight / 200,
    // rounded up and at least 1: for 1280 x 960 these are 4 and 4.8, so 5. Rounding up means the
    // enlarged picture is then shrunk or kept, not stretched, on both axes.
    int width, height, left, top, pictureWidth, pictureHeight, factor;
  } cases[] = {
      {1280, 960, 0, 0, 1280, 960, 5},    // factor 5 both ways: 1600 x 1000 shrunk
      {1280, 1024, 0, 32, 1280, 960, 5},  // black above and below
      {1600, 900, 200, 0, 1200, 900, 5},  // black left and right
      {1281, 961, 0, 0, 1280, 960, 5},    // an odd pixel left over goes right/below
      {1600, 1200, 0, 0, 1600, 1200, 6},  // rows an exact multiple of 200
      {320, 240, 0, 0, 320, 240, 2},      // the smallest window: columns 1 to 1
      {320, 200, 27, 0, 266, 200, 1},     // shorter than 4:3 allows: factor 1
      {1, 1, 0, 0, 0, 0, 1},              // no room for a picture
  };
  for (const Case& c : cases) {
    const ScreenLayout layout = LayoutScreen(c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(layout.left, c.left);
    EXPECT_EQ(layout.top, c.top);
    EXPECT_EQ(layout.pictureWidth, c.pictureWidth);
    EXPECT_EQ(layout.pictureHeight, c.pictureHeight);
    EXPECT_EQ(layout.factor, c.factor);
  }
}

TEST(WindowScreen, PixelsAreTheWholeFactorBlocksSmoothedToTheTarget) {
  const std::vector<uint8_t> screen = RandomScreen(7);
  for (auto [width, height] :
       {std::pair{1280, 960}, {1264, 948}, {1280, 1024}, {1600, 1200}, {333, 250}, {320, 240}, {2000, 1500}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const ScreenLayout layout = LayoutScreen(width, height);
    // The border colour is not in Palette, so a border pixel cannot pass for a black one of the
    // picture.
    const std::vector<uint32_t> pixels = ScaleScreen(screen.data(), Palette, width, height, 0x123456);
    int wrong = 0;
    // Five wrong pixels are enough to see a pattern; the limit keeps a bad size from flooding the
    // output.
    for (int y = 0; y < height && wrong < 5; ++y) {
      for (int x = 0; x < width && wrong < 5; ++x) {
        const uint32_t got = pixels[std::size_t(y * width + x)];
        const int px = x - layout.left, py = y - layout.top;
        const bool inside = px >= 0 && py >= 0 && px < layout.pictureWidth && py < layout.pictureHeight;
        const uint32_t want = inside ? Reference(screen, Palette, layout, px, py) : 0x123456;
        // Blended pixels get the rounding tolerance, the border must match exactly.
        if (inside ? !Near(got, want) : got != want) {
          ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << got << " for " << want;
          ++wrong;
        }
      }
    }
  }
}

TEST(WindowScreen, AnExactMultipleAxisKeepsEveryPixelSharp) {
  const std::vector<uint8_t> screen = RandomScreen(3);
  // 1600 x 1200: every screen row becomes six equal rows, none blended.
  {
    const std::vector<uint32_t> pixels = ScaleScreen(screen.data(), Palette, 1600, 1200);
    const ScreenLayout layout = LayoutScreen(1600, 1200);
    for (int y = 0; y < 1200; ++y) {
      for (int x = 0; x < 1600; ++x) {
        const ScaleTap& column = layout.columns[std::size_t(x)];
        const uint8_t* row = &screen[std::size_t((y / 6) * ScreenWidth)];
        // Weight 0 means the column shows one screen column unmixed, so its colour comes straight
        // from the palette. A mixed column is compared with the first row of its block of six
        // instead: y = 13 looks at row 12. That shows the rows are equal, while the blend itself
        // is left to the test above.
        const uint32_t want =
            column.weight == 0 ? Palette[row[column.first]] : pixels[std::size_t((y / 6) * 6 * 1600 + x)];
        ASSERT_EQ(pixels[std::size_t(y * 1600 + x)], want) << x << "," << y;
      }
    }
  }
  // 320 x 240: each column is a screen column, unmixed.
  {
    const std::vector<uint32_t> pixels = ScaleScreen(screen.data(), Palette, 320, 240);
    const ScreenLayout layout = LayoutScreen(320, 240);
    for (int y = 0; y < 240; ++y) {
      const ScaleTap& row = layout.rows[std::size_t(y)];
      // Rows mixed from two screen rows have no single palette colour to expect.
      if (row.weight != 0) continue;
      for (int x = 0; x < 320; ++x)
        ASSERT_EQ(pixels[std::size_t(y * 320 + x)], Palette[screen[std::size_t(row.first * ScreenWidth + x)]])
            << x << "," << y;
    }
  }
}

TEST(WindowScreen, ChangedAreaIsTheBoxAroundEveryDifference) {
  const std::vector<uint8_t> before = RandomScreen(5);
  struct Case {
    std::vector<std::pair<int, int>> touched;
    // Given as x, y, width, height with both ends counted: columns 5 to 300 are 296 wide, rows 7
    // to 150 are 144 high.
    PixelRect want;
  } cases[] = {
      {{}, {0, 0, 0, 0}},
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{319, 199}}, {319, 199, 1, 1}},
      {{{300, 7}, {5, 150}}, {5, 7, 296, 144}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> after = before;
    // Flipping the low bit is sure to change the index and keeps it within 0 to 3.
    for (auto [x, y] : c.touched) after[std::size_t(y * ScreenWidth + x)] ^= 1;
    const PixelRect got = ChangedArea(before.data(), after.data());
    EXPECT_EQ(got.Empty(), c.want.Empty());
    if (!c.want.Empty()) {
      EXPECT_EQ(got.x, c.want.x);
      EXPECT_EQ(got.y, c.want.y);
      EXPECT_EQ(got.w, c.want.w);
      EXPECT_EQ(got.h, c.want.h);
    }
  }
}

TEST(WindowScreen, ScalerRedrawsOnlyWhatChangedAndMatchesAFreshPicture) {
  const int width = 1280, height = 1024;
  std::vector<uint8_t> screen = RandomScreen(11);
  // No colour used here has its top byte set, so a pixel left unwritten shows up in the
  // comparison.
  std::vector<uint32_t> target(std::size_t(width * height), 0xDEADBEEF);
  ScreenScaler scaler;

  PixelRect area = scaler.Update(screen.data(), Palette, 0, width, height, target.data(), width);
  EXPECT_EQ(area.w, width);
  EXPECT_EQ(area.h, height);
  EXPECT_EQ(target, ScaleScreen(screen.data(), Palette, width, height));

  // Nothing changed: nothing is written.
  target[0] = 0xDEADBEEF;
  EXPECT_TRUE(scaler.Update(screen.data(), Palette, 0, width, height, target.data(), width).Empty());
  EXPECT_EQ(target[0], 0xDEADBEEFu);
  // Puts the black back by hand. The scaler does not know of the mark, and the later comparisons
  // cover the whole buffer.
  target[0] = 0;

  // One pixel: a small area around its block, and the same pixels as new.
  screen[std::size_t(100 * ScreenWidth + 200)] ^= 3;
  const std::vector<uint32_t> marked = target;
  area = scaler.Update(screen.data(), Palette, 0, width, height, target.data(), width);
  EXPECT_GT(area.w, 0);
  EXPECT_LE(area.w, 12);
  EXPECT_LE(area.h, 12);
  // The picture starts at row 32 and a screen pixel is 4 wide and 4.8 high, so pixel (200, 100)
  // covers x 800 to 804 and y 512 to 516. The area must contain that block; up to 12 each way
  // leaves room for neighbours it is blended into.
  EXPECT_LE(area.x, 200 * 4);
  EXPECT_GE(area.x + area.w, 201 * 4);
  EXPECT_LE(area.y, 32 + 100 * 48 / 10);
  EXPECT_GE(area.y + area.h, 32 + 101 * 48 / 10);
  EXPECT_EQ(target, ScaleScreen(screen.data(), Palette, width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool outside = x < area.x || y < area.y || x >= area.x + area.w || y >= area.y + area.h;
      if (outside) {
        ASSERT_EQ(target[std::size_t(y * width + x)], marked[std::size_t(y * width + x)]);
      }
    }
  }

  // A new palette repaints the picture in its colours; the black stays.
  const uint32_t other[4] = {0x000000, 0x00AA00, 0xAA0000, 0xAA5500};
  area = scaler.Update(screen.data(), other, 0, width, height, target.data(), width);
  // Just the picture's 960 rows, without the 32 black ones above and below.
  EXPECT_EQ(area.y, 32);
  EXPECT_EQ(area.h, 960);
  EXPECT_EQ(target, ScaleScreen(screen.data(), other, width, height));

  // Lost pixels, another buffer, a new size: everything again.
  scaler.Forget();
  // The full 1024 rows, not 960: after Forget the black is painted again too.
  EXPECT_EQ(scaler.Update(screen.data(), other, 0, width, height, target.data(), width).h, height);
  std::vector<uint32_t> copy(target.size());
  EXPECT_EQ(scaler.Update(screen.data(), other, 0, width, height, copy.data(), width).h, height);
  EXPECT_EQ(copy, target);
  std::vector<uint32_t> small(320 * 240);
  EXPECT_EQ(scaler.Update(screen.data(), other, 0, 320, 240, small.data(), 320).w, 320);
  EXPECT_EQ(small, ScaleScreen(screen.data(), other, 320, 240));
}

TEST(WindowScreen, SoftwareOpenGlDriversAreKnownByName) {
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"GDI Generic", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Intel(R) UHD Graphics 620)", false},
  };
  // "LLVM" alone must not decide: the Radeon row names it as well, yet is hardware.
  for (const Case& c : cases) EXPECT_EQ(SoftwareGlRenderer(c.renderer), c.software) << c.renderer;
}
