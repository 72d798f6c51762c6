// The font tables built from the distribution's console and Hershey fonts:
// every code the course can draw has a glyph.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "platform/fontgen/font_tables.h"
#include "platform/graph.h"
#include "platform/private/shared.h"

namespace {

std::vector<uint8_t> DrawAlone(int font, int size, const Text& text) {
  int driver = CGA, mode = CGAC0;
  InitGraph(driver, mode, "");
  SetTextStyle(font, HorizDir, size);
  OutTextXY(40, 40, text);
  return {FrameBuffer(), FrameBuffer() + ScreenWidth * ScreenHeight};
}

int Ink(const std::vector<uint8_t>& screen) {
  int n = 0;
  for (uint8_t p : screen) n += p != 0;
  return n;
}

TEST(DefaultFont, EveryCodeButTheBlanksHasItsOwnGlyph) {
  std::set<std::vector<uint8_t>> seen;
  for (int code = 0; code < 256; ++code) {
    const uint8_t* rows = fonttables::kDefaultGlyphs[code];
    const bool blank = code == 0 || code == 32 || code == 255;
    bool any = false;
    for (int r = 0; r < 8; ++r) any = any || rows[r] != 0;
    EXPECT_EQ(any, !blank) << code;
    if (!blank) {
      EXPECT_TRUE(seen.insert({rows, rows + 8}).second) << code << " looks like another code";
    }
  }
  // The glyphs are the ones the code shows: the accent is above the letter.
  const uint8_t* e = fonttables::kDefaultGlyphs['e'];
  const uint8_t* eAcute = fonttables::kDefaultGlyphs[130];
  EXPECT_EQ(e[0] | e[1], 0);
  EXPECT_NE(eAcute[0] | eAcute[1], 0);
  // Arrow 24 points up, 25 down: the widest row (the head) is at the top
  // of the one and at the bottom of the other.
  auto headRow = [](const uint8_t* rows) {
    int best = 0;
    for (int r = 1; r < 8; ++r)
      if (__builtin_popcount(rows[r]) > __builtin_popcount(rows[best])) best = r;
    return best;
  };
  EXPECT_LT(headRow(fonttables::kDefaultGlyphs[24]), 4);
  EXPECT_GE(headRow(fonttables::kDefaultGlyphs[25]), 4);
}

TEST(StrokedFonts, EveryPrintableCodeDrawsAndAdvances) {
  ResetGraphicsForTest();
  for (int font : {TriplexFont, SmallFont, SansSerifFont, GothicFont}) {
    RegisterBGIfont(font);
    for (int code = 33; code < 127; ++code) {
      EXPECT_GT(Ink(DrawAlone(font, 4, Text(1, char(code)))), 0) << "font " << font << " code " << code;
      EXPECT_GT(TextWidth(Text(1, char(code))), 0) << "font " << font << " code " << code;
    }
    EXPECT_EQ(Ink(DrawAlone(font, 4, " ")), 0);
    EXPECT_GT(TextWidth(" "), 0);
    // French letters: the base letter with its accent, as wide as the base.
    for (const char* pair : {"eé", "eè", "eê", "eë", "aà", "aâ", "cç", "iî", "iï", "oô", "uù", "uû", "EÉ"}) {
      const Text text = Cp437(pair);
      const std::vector<uint8_t> base = DrawAlone(font, 4, text.substr(0, 1));
      const std::vector<uint8_t> accented = DrawAlone(font, 4, text.substr(1, 1));
      EXPECT_NE(accented, base) << "font " << font << " " << pair;
      EXPECT_GT(Ink(accented), Ink(base)) << "font " << font << " " << pair;
      EXPECT_EQ(TextWidth(text.substr(1, 1)), TextWidth(text.substr(0, 1))) << pair;
      for (size_t i = 0; i < base.size(); ++i) {
        if (!base[i]) continue;
        ASSERT_TRUE(accented[i]) << "font " << font << " " << pair << ": the base letter is kept";
      }
    }
  }
  ResetGraphicsForTest();
}

TEST(StrokedFonts, FacesDiffer) {
  ResetGraphicsForTest();
  std::set<std::vector<uint8_t>> faces;
  for (int font : {TriplexFont, SmallFont, SansSerifFont, GothicFont}) {
    RegisterBGIfont(font);
    // The small font is drawn at a larger size so that it is compared at
    // about the same height.
    faces.insert(DrawAlone(font, font == SmallFont ? 10 : 2, "Rag"));
  }
  EXPECT_EQ(faces.size(), 4u);
  ResetGraphicsForTest();
}

}  // namespace
