#include "lessons/colours.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/graph.h"

namespace {

TEST(ColourTableTest, TenColoursWithTheirForms) {
  FillColourTable();
  EXPECT_EQ(ColourTable[1].english, "green");
  EXPECT_EQ(ColourTable[3].phonetic, Cp437("ièllôou"));
  EXPECT_EQ(ColourTable[9].phonetic, "pink");
  EXPECT_EQ(ColourTable[10].englishUpper, "GREY");
  EXPECT_EQ(ColourTable[10].phonetic, Cp437("gréï"));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(ColourMode(n), 0) << n;
  for (int n = 5; n <= 10; ++n) EXPECT_EQ(ColourMode(n), 1) << n;
}

TEST(DitherTest, NeighbourRules) {
  struct Case {
    int left, up, upRight, colour;
  };
  const Case cases[] = {
      {3, 0, 0, 2}, {0, 3, 0, 2}, {0, 0, 2, 2}, {2, 2, 3, 3}, {0, 0, 0, 3}, {1, 1, 1, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(DitherColour(c.left, c.up, c.upRight), c.colour);
}

class DitherScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = CGA, mode = CGAC0;
    InitGraph(driver, mode, "");
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 319, 199);
  }
  static void Fill(int x1, int y1, int x2, int y2, int colour) {
    SetFillStyle(SolidFill, colour);
    Bar(x1, y1, x2, y2);
  }
};

TEST_F(DitherScreenTest, RegionBecomesCheckerboardStartingWithColourThree) {
  Fill(30, 10, 35, 13, 1);
  DitherGuitar();
  for (int y = 10; y <= 13; ++y)
    for (int x = 30; x <= 35; ++x) EXPECT_EQ(GetPixel(x, y), (x + y) % 2 == 0 ? 3 : 2) << x << "," << y;
}

TEST_F(DitherScreenTest, OnlyColourOneInsideTheAreaChanges) {
  Fill(0, 0, 319, 199, 1);
  Fill(50, 50, 52, 52, 2);  // other colours are left alone
  DitherGuitar();
  EXPECT_EQ(GetPixel(19, 3), 1);    // left of the area
  EXPECT_EQ(GetPixel(140, 3), 1);   // right of it
  EXPECT_EQ(GetPixel(20, 2), 1);    // above it
  EXPECT_EQ(GetPixel(20, 160), 1);  // below it
  EXPECT_EQ(GetPixel(51, 51), 2);
  // The area's first pixel sees colour 1 to its left and above: colour 3.
  EXPECT_EQ(GetPixel(20, 3), 3);
  EXPECT_EQ(GetPixel(21, 3), 2);
  EXPECT_EQ(GetPixel(139, 159), 2);  // same phase as 21,3
}

TEST_F(DitherScreenTest, ColourThreeOnTheLeftShiftsThePhase) {
  Fill(29, 10, 29, 11, 3);
  Fill(30, 10, 31, 11, 1);
  DitherGuitar();
  EXPECT_EQ(GetPixel(30, 10), 2);
  EXPECT_EQ(GetPixel(31, 10), 3);
  EXPECT_EQ(GetPixel(30, 11), 2);  // left is 3 again
  EXPECT_EQ(GetPixel(31, 11), 2);  // above is 3
}

}  // namespace

namespace {

// A stand-in for the guitar picture: white (colour 3) everywhere, a body
// outlined in black around (62, 150), a second outlined region around
// (56, 28) and a colour-1 patch outlined in black around (100, 20).
class PaintGuitarTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> picture;
  uint8_t pixels[ScreenHeight][ScreenWidth];

  void Box(int x1, int y1, int x2, int y2, int inside) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) pixels[y][x] = (y == y1 || y == y2 || x == x1 || x == x2) ? 0 : inside;
  }

  void SetUp() override {
    for (auto& row : pixels)
      for (auto& p : row) p = 3;
    Box(40, 120, 90, 158, 3);            // body
    Box(50, 20, 62, 36, 3);              // neck region filled grey as well
    Box(95, 15, 106, 25, 1);             // the patch orange gives back to colour 1
    picture = {0x3F, 0x01, 0xC7, 0x00};  // 319, 199
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; x += 4)
        picture.push_back(
            static_cast<uint8_t>(pixels[y][x] << 6 | pixels[y][x + 1] << 4 | pixels[y][x + 2] << 2 | pixels[y][x + 3]));
    GuitarImage = picture.data();
    int driver = CGA, mode = CGAC0;
    InitGraph(driver, mode, "");
  }
  void TearDown() override { GuitarImage = nullptr; }

  // Colours found inside a box's outline.
  static std::set<int> Inside(int x1, int y1, int x2, int y2) {
    std::set<int> seen;
    for (int y = y1 + 1; y < y2; ++y)
      for (int x = x1 + 1; x < x2; ++x) seen.insert(GetPixel(x, y));
    return seen;
  }
  static bool Checkerboard(int x1, int y1, int x2, int y2) {
    for (int y = y1 + 1; y < y2; ++y)
      for (int x = x1 + 1; x < x2; ++x)
        if (GetPixel(x, y) != ((x + y) % 2 == (x1 + 1 + y1 + 1) % 2 ? 3 : 2)) return false;
    return true;
  }
};

TEST_F(PaintGuitarTest, EachColourInItsModeAndPainting) {
  using Colours = std::set<int>;
  struct Case {
    int n;
    int mode;
    Colours body;
  };
  const Case solid[] = {{1, 0, {1}}, {2, 0, {2}}, {3, 0, {3}}, {5, 1, {3}}, {6, 1, {1}}, {7, 1, {2}}, {8, 1, {0}}};
  for (const Case& c : solid) {
    PaintGuitar(c.n);
    EXPECT_EQ(GetGraphMode(), c.mode) << c.n;
    EXPECT_EQ(Inside(40, 120, 90, 158), c.body) << c.n;
    EXPECT_EQ(Inside(50, 20, 62, 36), Colours{3}) << c.n;
    EXPECT_EQ(Inside(95, 15, 106, 25), Colours{1}) << c.n;
    EXPECT_EQ(GetPixel(5, 5), 3) << c.n;
  }
}

TEST_F(PaintGuitarTest, OrangeIsACheckerboardWithThePatchRefilled) {
  PaintGuitar(4);
  EXPECT_EQ(GetGraphMode(), 0);
  EXPECT_TRUE(Checkerboard(40, 120, 90, 158));
  EXPECT_EQ(GetPixel(41, 121), 3);  // the first pixel of the top row
  EXPECT_EQ(Inside(95, 15, 106, 25), std::set<int>{1});
}

TEST_F(PaintGuitarTest, PinkIsACheckerboardInModeOne) {
  PaintGuitar(9);
  EXPECT_EQ(GetGraphMode(), 1);
  EXPECT_TRUE(Checkerboard(40, 120, 90, 158));
  // Pink has no refill: the colour-1 patch is dithered too.
  EXPECT_TRUE(Checkerboard(95, 15, 106, 25));
}

TEST_F(PaintGuitarTest, GreyFillsBothRegionsWithThePattern) {
  PaintGuitar(10);
  EXPECT_EQ(GetGraphMode(), 1);
  EXPECT_EQ(Inside(40, 120, 90, 158), (std::set<int>{0, 3}));
  EXPECT_EQ(Inside(50, 20, 62, 36), (std::set<int>{0, 3}));
  EXPECT_EQ(Inside(95, 15, 106, 25), std::set<int>{1});
  EXPECT_EQ(GetPixel(5, 5), 3);  // the rest of the picture stays
}

TEST_F(PaintGuitarTest, PictureWipesThePreviousColour) {
  PaintGuitar(6);
  SetColor(0);
  OutTextXY(200, 45, "blue.");
  PaintGuitar(7);
  EXPECT_EQ(Inside(199, 44, 241, 53), std::set<int>{3});
}

}  // namespace
