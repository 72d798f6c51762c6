#include "lessons/colours.h"

#include <gtest/gtest.h>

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
    for (int x = 30; x <= 35; ++x)
      EXPECT_EQ(GetPixel(x, y), (x + y) % 2 == 0 ? 3 : 2) << x << "," << y;
}

TEST_F(DitherScreenTest, OnlyColourOneInsideTheAreaChanges) {
  Fill(0, 0, 319, 199, 1);
  Fill(50, 50, 52, 52, 2);  // other colours are left alone
  DitherGuitar();
  EXPECT_EQ(GetPixel(19, 3), 1);   // left of the area
  EXPECT_EQ(GetPixel(140, 3), 1);  // right of it
  EXPECT_EQ(GetPixel(20, 2), 1);   // above it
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
