// Font tables generated at build time (lexitut_fontgen) from the console
// fonts and the Hershey stroke data installed on the build machine.
#pragma once
#include "platform/private/guard.h"

#include <cstdint>

namespace fonttables {

// The 8 x 8 screen font: one byte a row, top row first, leftmost pixel in
// the highest bit, for each of the 256 CP437 codes.
extern const uint8_t kDefaultGlyphs[256][8];

// A stroked glyph: its horizontal extent (the advance is right - left) and
// its strokes, a run of points in kStrokePoints; a point whose x is
// kPenUp lifts the pen.
struct StrokeGlyph {
  int8_t left;
  int8_t right;
  uint16_t first;  // index of the first point
  uint16_t count;  // number of points
};

constexpr int8_t kPenUp = -128;
constexpr int kFirstStrokeCode = 32;
constexpr int kStrokeGlyphCount = 95;  // codes 32 to 126

struct StrokeFont {
  const StrokeGlyph* glyphs;  // kStrokeGlyphCount entries
  const int8_t* points;       // x, y pairs in font units, y downwards
  int8_t capTop;              // top of the capitals ("H")
  int8_t baseline;            // foot of the capitals
  int8_t descent;             // lowest descender ("g", "j", "p", "q", "y")
};

// Triplex, small, sans-serif and gothic, in the order of the font numbers
// 1 to 4.
extern const StrokeFont kStrokeFonts[4];

}  // namespace fonttables
