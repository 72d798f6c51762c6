// The graphics primitives, as the lessons rely on them: corners, thickness,
// fills, clipping and the edge rules of PutImage.
#include "platform/graph.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/private/shared.h"

// Until the host side of the platform provides the trace, these keep the
// graphics layer linkable on its own; the real definitions take precedence.
__attribute__((weak)) void TraceInit(int) {}
__attribute__((weak)) void TraceText(int, int, int, int, int, const Text&) {}

namespace {

struct Ink {
  int x1 = 1000, y1 = 1000, x2 = -1, y2 = -1;
  int count = 0;
  bool operator==(const Ink&) const = default;
};

// Bounding box and number of the pixels that are not `background`.
Ink InkOf(int background = 0) {
  Ink ink;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      if (GetPixel(x, y) == background) continue;
      ink.x1 = std::min(ink.x1, x);
      ink.y1 = std::min(ink.y1, y);
      ink.x2 = std::max(ink.x2, x);
      ink.y2 = std::max(ink.y2, y);
      ++ink.count;
    }
  return ink;
}

Ink Rect(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, (x2 - x1 + 1) * (y2 - y1 + 1)}; }

std::ostream& operator<<(std::ostream& os, const Ink& i) {
  return os << "(" << i.x1 << "," << i.y1 << ")-(" << i.x2 << "," << i.y2 << ") count " << i.count;
}

std::vector<uint8_t> Screen() { return {FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight}; }

// The fill colour the interleave pattern gives (x, y) for colour c.
int Interleave(int x, int y, int c) {
  const int row = (y % 2 == 0) ? 0xCC : 0x33;
  return (row >> (7 - x % 8)) & 1 ? c : 0;
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(CGAC0); }
  void TearDown() override { ResetGraphicsForTest(); }
  static void Start(int mode) {
    ResetGraphicsForTest();
    int driver = CGA;
    InitGraph(driver, mode, "");
  }
};

TEST_F(GraphTest, InitGraphClearsAndResetsTheDrawingState) {
  SetColor(1);
  SetFillStyle(InterleaveFill, 2);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetTextStyle(DefaultFont, HorizDir, 3);
  MoveTo(50, 50);
  Bar(0, 0, 319, 199);
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GetGraphMode(), CGAC1);
  EXPECT_EQ(GetMaxX(), 319);
  EXPECT_EQ(GetMaxY(), 199);
  EXPECT_EQ(InkOf(), Ink{}) << "the screen is cleared";
  EXPECT_EQ(GetColor(), 3);
  EXPECT_EQ(TextWidth("AB"), 16) << "default font, size 1";
  Bar(10, 10, 11, 11);
  EXPECT_EQ(InkOf(3).count, 64000 - 4) << "solid fill in colour 3";
  InitGraph(driver, mode, "");
  LineRel(5, 0);  // from the position 0,0, one pixel thick
  EXPECT_EQ(InkOf(), Rect(0, 0, 5, 0));
  CloseGraph();
}

TEST_F(GraphTest, BarIncludesBothCornersAndIsClipped) {
  struct Case {
    int x1, y1, x2, y2;
    Ink expected;
  };
  const Case cases[] = {
      {10, 20, 30, 25, Rect(10, 20, 30, 25)}, {30, 25, 10, 20, Rect(10, 20, 30, 25)},      // corners in either order
      {7, 7, 7, 7, Rect(7, 7, 7, 7)},         {315, 0, 320, 200, Rect(315, 0, 319, 199)},  // the backdrop's black strip
      {-5, -4, 2, 3, Rect(0, 0, 2, 3)},       {0, 0, 320, 200, Rect(0, 0, 319, 199)},     {400, 10, 500, 20, Ink{}},
  };
  for (const Case& c : cases) {
    Start(CGAC0);
    SetFillStyle(SolidFill, 2);
    Bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(InkOf(), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, FillPatternsAreAlignedToTheScreen) {
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetFillStyle(InterleaveFill, 3);
  Bar(13, 7, 40, 30);  // odd origin: the pattern still follows the screen
  for (int y = 7; y <= 30; ++y)
    for (int x = 13; x <= 40; ++x) ASSERT_EQ(GetPixel(x, y), Interleave(x, y, 3)) << x << "," << y;
  EXPECT_EQ(GetPixel(12, 7), 1);
  SetFillStyle(EmptyFill, 2);
  Bar(100, 100, 101, 101);
  EXPECT_EQ(GetPixel(100, 100), 0);
  EXPECT_EQ(GetPixel(101, 101), 0);
}

TEST_F(GraphTest, LinesOneOrThreePixelsThick) {
  struct Case {
    const char* what;
    int thickness, x1, y1, x2, y2;
    Ink expected;
  };
  const Case cases[] = {
      {"thin horizontal", NormWidth, 128, 31, 191, 31, Rect(128, 31, 191, 31)},
      {"thin vertical, drawn upwards", NormWidth, 175, 40, 175, 8, Rect(175, 8, 175, 40)},
      {"thick horizontal widens vertically", ThickWidth, 128, 31, 191, 31, Rect(128, 30, 191, 32)},
      {"thick vertical widens horizontally", ThickWidth, 175, 8, 175, 40, Rect(174, 8, 176, 40)},
      {"thick diagonal, clipped at the top", ThickWidth, 0, 0, 20, 10, {0, 0, 20, 11, 21 * 3 - 2}},
      {"thick line at the edge is clipped", ThickWidth, 0, 0, 319, 0, Rect(0, 0, 319, 1)},
      {"single point", ThickWidth, 50, 50, 50, 50, Rect(50, 49, 50, 51)},
  };
  for (const Case& c : cases) {
    Start(CGAC0);
    SetLineStyle(SolidLn, 0, c.thickness);
    SetColor(2);
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(InkOf(), c.expected) << c.what;
  }
  // Every column of a mostly horizontal thick line has exactly three pixels.
  Start(CGAC0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(10, 100, 300, 60);
  for (int x = 10; x <= 300; ++x) {
    int column = 0;
    for (int y = 0; y < ScreenHeight; ++y) column += GetPixel(x, y) != 0;
    ASSERT_EQ(column, 3) << "column " << x;
  }
}

TEST_F(GraphTest, RectangleIsAnOutlineInTheLineThickness) {
  SetColor(1);
  Rectangle(20, 30, 300, 170);
  EXPECT_EQ(InkOf(), (Ink{20, 30, 300, 170, 2 * 281 + 2 * 139}));
  EXPECT_EQ(GetPixel(21, 31), 0) << "no fill";

  Start(CGAC0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(10, 10, 50, 40);
  // A band 3 pixels wide centred on the outline, corners included.
  for (int y = 8; y <= 42; ++y)
    for (int x = 8; x <= 52; ++x) {
      const bool inFrame = x >= 9 && x <= 51 && y >= 9 && y <= 41;
      const bool band = inFrame && (x <= 11 || x >= 49 || y <= 11 || y >= 39);
      ASSERT_EQ(GetPixel(x, y) != 0, band) << x << "," << y;
    }
  EXPECT_EQ(InkOf().count, 43 * 33 - 37 * 27);
}

TEST_F(GraphTest, MoveToAndLineRelFollowTheCurrentPosition) {
  MoveTo(10, 10);
  LineRel(5, 0);
  LineRel(0, 5);
  LineRel(-5, 0);
  EXPECT_EQ(InkOf(), (Ink{10, 10, 15, 15, 6 + 5 + 5}));
  Line(100, 100, 110, 100);  // Line leaves the position where it was
  LineRel(0, -5);
  EXPECT_EQ(GetPixel(10, 10), 3);
  EXPECT_EQ(GetPixel(10, 15), 3);
}

TEST_F(GraphTest, EllipseWholeAndArcs) {
  SetColor(1);
  Ellipse(150, 50, 0, 360, 70, 30);
  EXPECT_EQ(InkOf(), (Ink{80, 20, 220, 80, InkOf().count}));
  for (auto [x, y] : {std::pair{220, 50}, {80, 50}, {150, 20}, {150, 80}})
    EXPECT_EQ(GetPixel(x, y), 1) << x << "," << y;
  // Closed: a fill inside stays inside.
  SetFillStyle(SolidFill, 2);
  FloodFill(150, 50, 1);
  EXPECT_EQ(GetPixel(150, 50), 2);
  EXPECT_EQ(GetPixel(219, 50), 2);
  EXPECT_EQ(GetPixel(50, 50), 0);
  EXPECT_EQ(GetPixel(150, 10), 0);

  struct Case {
    int start, end;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  const Case arcs[] = {
      {0, 90, true, false, false, false},
      {90, 180, false, true, false, false},
      {180, 360, false, false, true, true},
      {270, 90, true, false, false, true},  // through 0
  };
  for (const Case& a : arcs) {
    Start(CGAC0);
    Ellipse(100, 100, a.start, a.end, 40, 20);
    int ur = 0, ul = 0, ll = 0, lr = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        if (!GetPixel(x, y)) continue;
        if (x > 101 && y < 99) ++ur;
        if (x < 99 && y < 99) ++ul;
        if (x < 99 && y > 101) ++ll;
        if (x > 101 && y > 101) ++lr;
      }
    EXPECT_EQ(ur > 0, a.upperRight) << a.start << "-" << a.end;
    EXPECT_EQ(ul > 0, a.upperLeft) << a.start << "-" << a.end;
    EXPECT_EQ(ll > 0, a.lowerLeft) << a.start << "-" << a.end;
    EXPECT_EQ(lr > 0, a.lowerRight) << a.start << "-" << a.end;
  }
  // A thick outline is three pixels across at the ends of the axes.
  Start(CGAC0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Ellipse(100, 100, 0, 360, 40, 20);
  for (int x : {139, 140, 141}) EXPECT_NE(GetPixel(x, 100), 0) << x;
  for (int y : {79, 80, 81}) EXPECT_NE(GetPixel(100, y), 0) << y;
  EXPECT_EQ(GetPixel(100, 100), 0);
}

// A box outlined in colour 0 on a screen of colour 1, as the colours lesson
// finds its picture: the fill stays inside the outline.
class FloodFillTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    SetFillStyle(SolidFill, 1);
    Bar(0, 0, 319, 199);
    SetColor(0);
    Rectangle(40, 30, 90, 70);
  }
  static bool Inside(int x, int y) { return x > 40 && x < 90 && y > 30 && y < 70; }
};

TEST_F(FloodFillTest, InterleaveWhoseBlanksAreTheBorderColourFillsTheWholeRegionOnce) {
  const std::vector<uint8_t> before = Screen();
  SetFillStyle(InterleaveFill, 3);
  FloodFill(62, 50, 0);  // the pattern's clear bits are colour 0, the border
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const int expected = Inside(x, y) ? Interleave(x, y, 3) : before[y * ScreenWidth + x];
      ASSERT_EQ(GetPixel(x, y), expected) << x << "," << y;
    }
  // Afterwards the pattern's own black pixels are borders: a second fill
  // from one of its dots paints that dot (two pixels) only.
  SetFillStyle(SolidFill, 2);
  FloodFill(42, 31, 0);
  EXPECT_EQ(GetPixel(42, 31), 2);
  EXPECT_EQ(GetPixel(43, 31), 2);
  EXPECT_EQ(GetPixel(46, 31), 3);
  EXPECT_EQ(GetPixel(44, 32), 3);
}

TEST_F(FloodFillTest, SeedsThatFillNothing) {
  const std::vector<uint8_t> before = Screen();
  SetFillStyle(SolidFill, 2);
  FloodFill(40, 50, 0);  // on the border
  FloodFill(-1, 50, 0);  // off the screen
  FloodFill(320, 0, 0);
  EXPECT_EQ(Screen(), before);
}

TEST_F(FloodFillTest, FillOutsideReachesTheScreenEdgesButNotThroughADiagonal) {
  // A one-pixel diagonal closes a region: fills are four-connected, so they
  // do not slip between its steps.
  Line(150, 20, 250, 120);
  SetFillStyle(SolidFill, 2);
  FloodFill(0, 199, 0);
  EXPECT_EQ(GetPixel(319, 199), 2);
  EXPECT_EQ(GetPixel(0, 0), 2);
  EXPECT_EQ(GetPixel(60, 50), 1) << "inside the box";
  EXPECT_EQ(GetPixel(200, 70), 0) << "the line";
  EXPECT_EQ(GetPixel(201, 69), 2) << "above the diagonal, reached around its ends";
  // Closing the diagonal's ends against the screen top isolates the region.
  Start(CGAC0);
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetColor(0);
  Line(100, 0, 199, 99);
  Line(199, 99, 319, 99);
  SetFillStyle(SolidFill, 2);
  FloodFill(0, 199, 0);
  EXPECT_EQ(GetPixel(0, 199), 2);
  EXPECT_EQ(GetPixel(250, 10), 1) << "cut off by the diagonal";
  EXPECT_EQ(GetPixel(102, 0), 1);
}

TEST_F(GraphTest, PixelsOffTheScreenReadBlackAndAreNotWritten) {
  const std::vector<uint8_t> before = Screen();
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {320, 0}, {0, 200}, {-30000, 30000}}) {
    PutPixel(x, y, 3);
    EXPECT_EQ(GetPixel(x, y), 0);
  }
  EXPECT_EQ(Screen(), before);
  // Toggling pixels by reading them back, as the body pointers are drawn.
  for (int pass = 0; pass < 2; ++pass)
    for (int x = 170; x < 175; ++x) PutPixel(x, 16, GetPixel(x, 16) == 0 ? 3 : 0);
  EXPECT_EQ(Screen(), before);
  PutPixel(5, 5, 2);
  PutPixel(5, 5, GetPixel(5, 5) == 0 ? 3 : 0);
  EXPECT_EQ(GetPixel(5, 5), 0);
}

// An image in the CGA layout: width-1, height-1, then rows of two-bit pixels.
std::vector<uint8_t> Image(int width, int height) {
  std::vector<uint8_t> image = {uint8_t(width - 1), uint8_t((width - 1) >> 8), uint8_t(height - 1),
                                uint8_t((height - 1) >> 8)};
  const int rowBytes = (width + 3) / 4;
  for (int y = 0; y < height; ++y)
    for (int b = 0; b < rowBytes; ++b) image.push_back(y == 0 ? 0x1B : 0xFF);  // 0 1 2 3, then all 3
  return image;
}

TEST_F(GraphTest, PutImageDrawsWholeOrNotAtAllButClipsTheBottom) {
  const std::vector<uint8_t> image = Image(8, 10);
  struct Case {
    int x, y;
    Ink expected;
  };
  // The first row reads 0 1 2 3 0 1 2 3: its first pixel stays black.
  const Case cases[] = {
      {0, 0, {0, 0, 7, 9, 80 - 2}},
      {312, 0, {312, 0, 319, 9, 80 - 2}},  // right edge exactly reached
      {313, 0, Ink{}},                     // one pixel past it: nothing
      {-1, 0, Ink{}},
      {0, -1, Ink{}},
      {0, 195, {0, 195, 7, 199, 40 - 2}},  // the bottom is clipped
      {0, 200, Ink{}},
  };
  for (const Case& c : cases) {
    Start(CGAC0);
    PutImage(c.x, c.y, image.data(), NormalPut);
    EXPECT_EQ(InkOf(), c.expected) << c.x << "," << c.y;
  }
  Start(CGAC0);
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 20, 20);
  PutImage(4, 4, image.data(), NormalPut);
  const int firstRow[8] = {0, 1, 2, 3, 0, 1, 2, 3};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(4 + x, 4), firstRow[x]) << "black pixels are copied too";
  EXPECT_EQ(GetPixel(12, 4), 2);
  EXPECT_EQ(GetPixel(4, 14), 2);
}

TEST_F(GraphTest, DefaultFontDrawsOnlyItsPixelsInTheCurrentColour) {
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  SetColor(2);
  OutTextXY(100, 50, "A");
  const Ink one = InkOf(1);
  EXPECT_GE(one.x1, 100);
  EXPECT_GE(one.y1, 50);
  EXPECT_LE(one.x2, 107);
  EXPECT_LE(one.y2, 57);
  EXPECT_GT(one.count, 10);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) ASSERT_TRUE(GetPixel(x, y) == 1 || GetPixel(x, y) == 2);

  // Size n makes each pixel an n x n block.
  Start(CGAC0);
  SetTextStyle(DefaultFont, HorizDir, 3);
  OutTextXY(100, 50, "A");
  const Ink three = InkOf();
  EXPECT_EQ(three.count, 9 * one.count);
  EXPECT_EQ(three.x1, 100 + 3 * (one.x1 - 100));
  EXPECT_EQ(three.y2, 50 + 3 * (one.y2 - 50) + 2);
  EXPECT_EQ(TextWidth("ABC"), 72);
  EXPECT_EQ(TextHeight("ABC"), 24);

  // Text is clipped at the screen edges.
  Start(CGAC0);
  OutTextXY(316, 196, "WW");
  OutTextXY(-4, -4, "WW");
  EXPECT_GT(InkOf().count, 0);
}

TEST_F(GraphTest, StrokedFontsFallBackUntilRegistered) {
  SetTextStyle(TriplexFont, HorizDir, 4);
  EXPECT_EQ(TextWidth("PRESENTE"), 64) << "default font at size 1";
  EXPECT_EQ(TextHeight("PRESENTE"), 8);
  OutTextXY(129, 96, "PRESENTE");
  const std::vector<uint8_t> fallback = Screen();
  Start(CGAC0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(129, 96, "PRESENTE");
  EXPECT_EQ(Screen(), fallback);

  EXPECT_EQ(RegisterBGIfont(TriplexFont), TriplexFont);
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");  // registration outlives a restart
  SetTextStyle(TriplexFont, HorizDir, 4);
  EXPECT_NE(TextWidth("PRESENTE"), 64);
  ResetGraphicsForTest();
  SetTextStyle(TriplexFont, HorizDir, 4);
  EXPECT_EQ(TextWidth("PRESENTE"), 64) << "reset unregisters";
}

class StrokedTextTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    for (int font : {GothicFont, SansSerifFont, SmallFont, TriplexFont}) RegisterBGIfont(font);
  }
  static Ink Draw(int x, int y, const Text& text) {
    SetFillStyle(EmptyFill, 0);
    Bar(0, 0, 319, 199);
    OutTextXY(x, y, text);
    return InkOf();
  }
};

TEST_F(StrokedTextTest, WidthIsTheSumOfTheAdvances) {
  for (int font : {TriplexFont, SmallFont, SansSerifFont, GothicFont}) {
    for (int size : {1, 4, 6}) {
      SetTextStyle(font, HorizDir, size);
      EXPECT_EQ(TextWidth(""), 0);
      const int w = TextWidth("QUESTIONS");
      int sum = 0;
      for (char c : std::string("QUESTIONS")) sum += TextWidth(std::string(1, c));
      EXPECT_NEAR(w, sum, 5) << font << " " << size;  // each advance rounded alone
      EXPECT_GT(TextWidth(" "), 0);
      EXPECT_LT(TextWidth("il"), TextWidth("MW")) << "proportional";
    }
  }
  SetTextStyle(TriplexFont, HorizDir, 1);
  EXPECT_GT(TextWidth("SUR 10 QUESTIONS"), TextWidth("SUR 1 QUESTION"));
  EXPECT_EQ(TextWidth(Cp437("é")), TextWidth("e")) << "an accented letter is as wide as its base";
}

TEST_F(StrokedTextTest, SizesFitTheCourseLayouts) {
  // Score screen: triplex size 1, lines 20 apart, centred on x 150 inside
  // the panel (20, 30)-(300, 170).
  SetTextStyle(TriplexFont, HorizDir, 1);
  const Text capitals = "TU AS REPONDU A ";
  const Ink capitalsInk = Draw(150 - TextWidth(capitals) / 2, 50, capitals);
  EXPECT_LE(capitalsInk.y2, 69) << "capitals within their 20-pixel line";
  for (const char* line : {"TU AS REPONDU A ", "10 QUESTIONS", "SUR 10 QUESTIONS", "C'EST TRES BIEN", "soit 14/20"}) {
    const Text text = line;
    const Ink ink = Draw(150 - TextWidth(text) / 2, 50, text);
    EXPECT_GE(ink.y1, 50) << line;
    EXPECT_LT(ink.y2, ink.y1 + 20) << line << " clear of the next line's ink";
    EXPECT_GT(ink.y2 - ink.y1, 9) << line << " reads well";
    EXPECT_GT(ink.x1, 20) << line;
    EXPECT_LT(ink.x2, 300) << line;
  }
  // Number counter: triplex size 6 digits drawn at (9, 70) inside the box
  // (5, 79)-(44, 141).
  SetTextStyle(TriplexFont, HorizDir, 6);
  for (char digit = '0'; digit <= '9'; ++digit) {
    const Ink ink = Draw(9, 70, std::string(1, digit));
    EXPECT_GE(ink.x1, 5) << digit;
    EXPECT_LE(ink.x2, 44) << digit;
    EXPECT_GE(ink.y1, 79) << digit;
    EXPECT_LE(ink.y2, 141) << digit;
    EXPECT_GT(ink.y2 - ink.y1, 30) << digit;
  }
  // Text library: small font size 4, names in frames 10 pixels high from
  // one pixel below the text's top, 81 pixels apart.
  SetTextStyle(SmallFont, HorizDir, 4);
  for (const char* name : {"ESSAI", "LETTRE", "MAISON12", "ABCDEFGH"}) {
    const Ink ink = Draw(7, 52, name);
    EXPECT_GE(ink.y1, 54) << name << " clear of the frame's top at 53";
    EXPECT_LE(ink.y2, 62) << name << " clear of its bottom at 63";
    EXPECT_LE(ink.x2, 56) << name << " clear of its right side at 57";
    EXPECT_GE(ink.y2 - ink.y1, 5) << name;
  }
}

TEST_F(StrokedTextTest, StrokesAreOnePixelInTheCurrentColourAndClipped) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetLineStyle(SolidLn, 0, ThickWidth);  // the line thickness does not apply
  SetColor(1);
  const Ink thick = Draw(100, 50, "I");
  SetLineStyle(SolidLn, 0, NormWidth);
  EXPECT_EQ(Draw(100, 50, "I"), thick);
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 319, 199);
  OutTextXY(100, 50, "I");
  int ones = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      ASSERT_TRUE(GetPixel(x, y) == 1 || GetPixel(x, y) == 2);
      ones += GetPixel(x, y) == 1;
    }
  EXPECT_EQ(ones, thick.count);
  SetTextStyle(TriplexFont, HorizDir, 10);
  EXPECT_GT(Draw(280, 170, "WWW").count, 0);
  EXPECT_GT(Draw(-40, -30, "WWW").count, 0);
}

TEST(Palette, TheTwoCgaPalettes) {
  const uint32_t expected[2][4] = {{0x000000, 0x55FF55, 0xFF5555, 0xFFFF55}, {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}};
  for (int mode = 0; mode < 2; ++mode)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PaletteColour(mode, i), expected[mode][i]) << mode << " " << i;
}

}  // namespace
