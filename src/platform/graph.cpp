// The graphics screen: a 320 x 200 framebuffer of palette indices and the
// BGI-style primitives the course draws with. Everything is clipped to the
// screen; nothing here knows how the screen reaches the host.
#include "platform/graph.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fontgen/font_tables.h"
#include "platform/private/shared.h"

namespace {

struct GraphState {
  uint8_t screen[ScreenHeight][ScreenWidth] = {};
  bool open = false;
  int mode = CGAC0;
  int colour = 3;
  int fillPattern = SolidFill;
  int fillColour = 3;
  int thickness = NormWidth;
  int font = DefaultFont;
  int textSize = 1;
  int cpX = 0;
  int cpY = 0;
  bool registered[5] = {};
};

GraphState g;

void ResetDrawingState() {
  g.colour = 3;
  g.fillPattern = SolidFill;
  g.fillColour = 3;
  g.thickness = NormWidth;
  g.font = DefaultFont;
  g.textSize = 1;
  g.cpX = 0;
  g.cpY = 0;
}

inline bool OnScreen(int x, int y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

inline void Plot(int x, int y, int colour) {
  if (OnScreen(x, y)) g.screen[y][x] = uint8_t(colour & 3);
}

// The colour the current fill style gives the pixel (x, y): patterns are
// aligned to the screen, so neighbouring fills join without a seam.
inline int FillColourAt(int x, int y) {
  switch (g.fillPattern) {
    case EmptyFill: return 0;
    case InterleaveFill: {
      const uint8_t row = (y & 1) ? 0x33 : 0xCC;
      return (row >> (7 - (x & 7))) & 1 ? g.fillColour : 0;
    }
    default: return g.fillColour;
  }
}

// A pixel of a line in the current thickness: a thick line is three pixels
// across, widened vertically when the line runs mostly horizontally and
// horizontally otherwise.
inline void PlotThick(int x, int y, bool mostlyHorizontal) {
  Plot(x, y, g.colour);
  if (g.thickness != ThickWidth) return;
  if (mostlyHorizontal) {
    Plot(x, y - 1, g.colour);
    Plot(x, y + 1, g.colour);
  } else {
    Plot(x - 1, y, g.colour);
    Plot(x + 1, y, g.colour);
  }
}

void DrawLine(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  const bool mostlyHorizontal = dx >= dy;
  int err = dx - dy;
  int x = x1;
  int y = y1;
  for (;;) {
    PlotThick(x, y, mostlyHorizontal);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

// --- text ---------------------------------------------------------------

struct TextStyle {
  int font;  // the font actually drawn
  int size;
};

TextStyle EffectiveStyle() {
  if (g.font >= TriplexFont && g.font <= GothicFont) {
    if (!g.registered[g.font]) return {DefaultFont, 1};
    return {g.font, std::clamp(g.textSize, 1, 10)};
  }
  return {DefaultFont, std::clamp(g.textSize, 1, 10)};
}

const fonttables::StrokeFont& StrokeFontOf(int font) { return fonttables::kStrokeFonts[font - 1]; }

// Pixels per font unit. The sizes are chosen for the course's layouts:
// triplex size 1 makes capitals 13 pixels high (lines 20 apart), size 6
// digits 41 pixels high and at most 35 wide, 14 below the top of the text
// (boxes of 40 x 62, 9 below it); the small font at size 4 has capitals 6 pixels high,
// 2 below the top of the text (rows 10 apart, framed from 1 below it).
double StrokeScale(int font, int size) {
  const fonttables::StrokeFont& f = StrokeFontOf(font);
  const double capUnits = f.baseline - f.capTop;
  const double capPixels = font == SmallFont ? 1.5 * size : 7.0 + 5.6 * size;
  return capPixels / capUnits;
}

// The top of the text cell, in font units: a third of the capital height
// above the capitals, room for the accents of capitals.
int CellTop(const fonttables::StrokeFont& f) { return f.capTop - (f.baseline - f.capTop) / 3; }

// Accents that the stroked fonts lack, drawn over the base letter.
enum Accent { NoAccent, Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };

struct StrokeChar {
  int glyph;  // index into the font's glyphs, -1 for none (a blank)
  Accent accent;
};

StrokeChar StrokeCharOf(unsigned char code) {
  using fonttables::kFirstStrokeCode;
  using fonttables::kStrokeGlyphCount;
  if (code >= kFirstStrokeCode && code < kFirstStrokeCode + kStrokeGlyphCount)
    return {code - kFirstStrokeCode, NoAccent};
  struct Mapping {
    unsigned char code;
    char base;
    Accent accent;
  };
  static constexpr Mapping kAccented[] = {
      {128, 'C', Cedilla},    {129, 'u', Diaeresis},  {130, 'e', Acute},     {131, 'a', Circumflex},
      {132, 'a', Diaeresis},  {133, 'a', Grave},      {134, 'a', Ring},      {135, 'c', Cedilla},
      {136, 'e', Circumflex}, {137, 'e', Diaeresis},  {138, 'e', Grave},     {139, 'i', Diaeresis},
      {140, 'i', Circumflex}, {141, 'i', Grave},      {142, 'A', Diaeresis}, {143, 'A', Ring},
      {144, 'E', Acute},      {147, 'o', Circumflex}, {148, 'o', Diaeresis}, {149, 'o', Grave},
      {150, 'u', Circumflex}, {151, 'u', Grave},      {152, 'y', Diaeresis}, {153, 'O', Diaeresis},
      {154, 'U', Diaeresis},  {160, 'a', Acute},      {161, 'i', Acute},     {162, 'o', Acute},
      {163, 'u', Acute},      {164, 'n', Tilde},      {165, 'N', Tilde},     {255, ' ', NoAccent},
  };
  for (const Mapping& m : kAccented)
    if (m.code == code) return {m.base - kFirstStrokeCode, m.accent};
  return {-1, NoAccent};
}

int AdvanceUnits(const fonttables::StrokeFont& f, unsigned char code) {
  StrokeChar c = StrokeCharOf(code);
  const fonttables::StrokeGlyph& glyph = f.glyphs[c.glyph >= 0 ? c.glyph : 0];
  return glyph.right - glyph.left;
}

int StrokeTextWidth(int font, int size, const Text& text) {
  const fonttables::StrokeFont& f = StrokeFontOf(font);
  int units = 0;
  for (char ch : text) units += AdvanceUnits(f, static_cast<unsigned char>(ch));
  return int(std::lround(units * StrokeScale(font, size)));
}

struct StrokePen {
  int x0, y0;
  double scale;
  int originUnits;  // pen position of the glyph origin, in font units
  int top;
  int X(int ux) const { return x0 + int(std::lround((originUnits + ux) * scale)); }
  int Y(int uy) const { return y0 + int(std::lround((uy - top) * scale)); }
  void Segment(int ax, int ay, int bx, int by) const {
    const int saved = g.thickness;
    g.thickness = NormWidth;  // stroked text is drawn in one-pixel strokes
    DrawLine(X(ax), Y(ay), X(bx), Y(by));
    g.thickness = saved;
  }
};

void DrawAccent(const StrokePen& pen, int centre, bool capital, Accent accent,
                const fonttables::StrokeFont& f) {
  const int xHeightTop = f.capTop + (f.baseline - f.capTop) / 3;
  const int b = capital ? f.capTop - 1 : xHeightTop - 2;  // foot of the accent
  const int t = b - 3;
  const int c = centre;
  switch (accent) {
    case Acute: pen.Segment(c - 1, b, c + 2, t); break;
    case Grave: pen.Segment(c + 1, b, c - 2, t); break;
    case Circumflex:
      pen.Segment(c - 3, b, c, t);
      pen.Segment(c, t, c + 3, b);
      break;
    case Diaeresis:
      pen.Segment(c - 3, b, c - 3, b - 1);
      pen.Segment(c + 3, b, c + 3, b - 1);
      break;
    case Ring:
      pen.Segment(c, t, c + 2, t + 2);
      pen.Segment(c + 2, t + 2, c, b + 1);
      pen.Segment(c, b + 1, c - 2, t + 2);
      pen.Segment(c - 2, t + 2, c, t);
      break;
    case Tilde:
      pen.Segment(c - 3, b, c - 1, t);
      pen.Segment(c - 1, t, c + 1, b);
      pen.Segment(c + 1, b, c + 3, t);
      break;
    case Cedilla:
      pen.Segment(c, f.baseline, c + 2, f.baseline + 2);
      pen.Segment(c + 2, f.baseline + 2, c - 1, f.baseline + 4);
      break;
    case NoAccent: break;
  }
}

void DrawStrokeText(int x, int y, int font, int size, const Text& text) {
  const fonttables::StrokeFont& f = StrokeFontOf(font);
  StrokePen pen{x, y, StrokeScale(font, size), 0, CellTop(f)};
  int penUnits = 0;
  for (char ch : text) {
    const unsigned char code = static_cast<unsigned char>(ch);
    const StrokeChar c = StrokeCharOf(code);
    const fonttables::StrokeGlyph& glyph = f.glyphs[c.glyph >= 0 ? c.glyph : 0];
    pen.originUnits = penUnits - glyph.left;
    if (c.glyph >= 0) {
      const int8_t* p = f.points + 2 * glyph.first;
      bool down = false;
      int lastX = 0;
      int lastY = 0;
      for (int i = 0; i < glyph.count; ++i, p += 2) {
        if (p[0] == fonttables::kPenUp) {
          down = false;
          continue;
        }
        if (down) pen.Segment(lastX, lastY, p[0], p[1]);
        else if (i + 1 >= glyph.count || p[2] == fonttables::kPenUp)
          Plot(pen.X(p[0]), pen.Y(p[1]), g.colour);
        lastX = p[0];
        lastY = p[1];
        down = true;
      }
      if (c.accent != NoAccent) {
        const char base = char(c.glyph + fonttables::kFirstStrokeCode);
        DrawAccent(pen, (glyph.left + glyph.right) / 2, base >= 'A' && base <= 'Z', c.accent, f);
      }
    }
    penUnits += glyph.right - glyph.left;
  }
}

void DrawDefaultText(int x, int y, int size, const Text& text) {
  int cellX = x;
  for (char ch : text) {
    const uint8_t* rows = fonttables::kDefaultGlyphs[static_cast<unsigned char>(ch)];
    for (int r = 0; r < 8; ++r) {
      for (int col = 0; col < 8; ++col) {
        if (!((rows[r] >> (7 - col)) & 1)) continue;
        const int px = cellX + col * size;
        const int py = y + r * size;
        for (int dy = 0; dy < size; ++dy)
          for (int dx = 0; dx < size; ++dx) Plot(px + dx, py + dy, g.colour);
      }
    }
    cellX += 8 * size;
  }
}

// --- ellipse ------------------------------------------------------------

struct Arc {
  bool whole;
  double start;  // degrees, 0 <= start < 360
  double end;    // start <= end < start + 360
  bool Contains(double angle) const {
    if (whole) return true;
    return (angle >= start && angle <= end) || (angle + 360 >= start && angle + 360 <= end);
  }
};

Arc MakeArc(int startAngle, int endAngle) {
  if (endAngle - startAngle >= 360) return {true, 0, 360};
  double s = std::fmod(double(startAngle), 360.0);
  if (s < 0) s += 360;
  double e = std::fmod(double(endAngle), 360.0);
  if (e < 0) e += 360;
  if (e < s) e += 360;
  return {false, s, e};
}

void PlotEllipsePoint(int cx, int cy, int dx, int dy, int rx, int ry, const Arc& arc) {
  // The angle of the point on the ellipse's parameter circle, y upwards.
  double angle = std::atan2(-double(dy) * rx, double(dx) * ry) * 180.0 / M_PI;
  if (angle < 0) angle += 360;
  if (!arc.Contains(angle)) return;
  const double tangentY = std::abs(double(dx)) * ry * ry;  // steepness of the tangent
  const double tangentX = std::abs(double(dy)) * rx * rx;
  PlotThick(cx + dx, cy + dy, tangentX >= tangentY);
}

}  // namespace

void InitGraph(int& /*driver*/, int& mode, const Text& /*driverPath*/) {
  if (mode != CGAC0 && mode != CGAC1) mode = CGAC0;
  std::memset(g.screen, 0, sizeof g.screen);
  g.mode = mode;
  g.open = true;
  ResetDrawingState();
  TraceInit(mode);
}

void CloseGraph() { g.open = false; }

namespace {
GraphState kept;  // one screen kept while the progress screen is up
}  // namespace

void KeepGraphics() { kept = g; }
void GiveBackGraphics() { g = kept; }

int GetGraphMode() { return g.mode; }
int GetMaxX() { return ScreenWidth - 1; }
int GetMaxY() { return ScreenHeight - 1; }

void SetColor(int colour) { g.colour = colour & 3; }
int GetColor() { return g.colour; }

void SetFillStyle(int pattern, int colour) {
  g.fillPattern = pattern;
  g.fillColour = colour & 3;
}

void SetLineStyle(int /*style*/, unsigned /*pattern*/, int thickness) {
  g.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void SetTextStyle(int font, int /*direction*/, int size) {
  g.font = font;
  g.textSize = size;
}

void Bar(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, ScreenWidth - 1);
  y2 = std::min(y2, ScreenHeight - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) g.screen[y][x] = uint8_t(FillColourAt(x, y));
}

void Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A thick frame's top and bottom reach over the sides, so its corners
  // are square rather than notched.
  const int over = g.thickness == ThickWidth ? 1 : 0;
  DrawLine(x1 - over, y1, x2 + over, y1);
  DrawLine(x1 - over, y2, x2 + over, y2);
  DrawLine(x1, y1, x1, y2);
  DrawLine(x2, y1, x2, y2);
}

void Line(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2); }

void MoveTo(int x, int y) {
  g.cpX = x;
  g.cpY = y;
}

void LineRel(int dx, int dy) {
  DrawLine(g.cpX, g.cpY, g.cpX + dx, g.cpY + dy);
  g.cpX += dx;
  g.cpY += dy;
}

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  const Arc arc = MakeArc(startAngle, endAngle);
  const int rx = std::abs(xRadius);
  const int ry = std::abs(yRadius);
  if (rx == 0 || ry == 0) {  // flat: a straight stroke through the centre
    if (arc.whole) DrawLine(x - rx, y - ry, x + rx, y + ry);
    return;
  }
  auto plot4 = [&](int dx, int dy) {
    PlotEllipsePoint(x, y, dx, dy, rx, ry, arc);
    if (dx != 0) PlotEllipsePoint(x, y, -dx, dy, rx, ry, arc);
    if (dy != 0) PlotEllipsePoint(x, y, dx, -dy, rx, ry, arc);
    if (dx != 0 && dy != 0) PlotEllipsePoint(x, y, -dx, -dy, rx, ry, arc);
  };
  // Midpoint algorithm, first quadrant mirrored into the other three.
  const double rx2 = double(rx) * rx;
  const double ry2 = double(ry) * ry;
  int px = 0;
  int py = ry;
  double p = ry2 - rx2 * ry + rx2 / 4;
  while (ry2 * px < rx2 * py) {
    plot4(px, py);
    ++px;
    if (p < 0) {
      p += ry2 * (2 * px + 1);
    } else {
      --py;
      p += ry2 * (2 * px + 1) - 2 * rx2 * py;
    }
  }
  p = ry2 * (px + 0.5) * (px + 0.5) + rx2 * (py - 1.0) * (py - 1.0) - rx2 * ry2;
  while (py >= 0) {
    plot4(px, py);
    --py;
    if (p > 0) {
      p += rx2 * (1 - 2 * py);
    } else {
      ++px;
      p += ry2 * 2 * px + rx2 * (1 - 2 * py);
    }
  }
}

void FloodFill(int x, int y, int border) {
  if (!OnScreen(x, y) || g.screen[y][x] == border) return;
  // The region is found on the screen as it was before the fill, then
  // painted: a pattern that contains the border colour cannot leak or make
  // the fill run on.
  std::vector<uint8_t> inRegion(ScreenWidth * ScreenHeight, 0);
  std::vector<int> stack;
  stack.push_back(y * ScreenWidth + x);
  inRegion[y * ScreenWidth + x] = 1;
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int ax = at % ScreenWidth;
    const int ay = at / ScreenWidth;
    const int nx[4] = {ax - 1, ax + 1, ax, ax};
    const int ny[4] = {ay, ay, ay - 1, ay + 1};
    for (int i = 0; i < 4; ++i) {
      if (!OnScreen(nx[i], ny[i])) continue;
      const int next = ny[i] * ScreenWidth + nx[i];
      if (inRegion[next] || g.screen[ny[i]][nx[i]] == border) continue;
      inRegion[next] = 1;
      stack.push_back(next);
    }
  }
  for (int py = 0; py < ScreenHeight; ++py)
    for (int px = 0; px < ScreenWidth; ++px)
      if (inRegion[py * ScreenWidth + px]) g.screen[py][px] = uint8_t(FillColourAt(px, py));
}

int GetPixel(int x, int y) { return OnScreen(x, y) ? g.screen[y][x] : 0; }

void PutPixel(int x, int y, int colour) { Plot(x, y, colour); }

void OutTextXY(int x, int y, const Text& text) {
  const TextStyle style = EffectiveStyle();
  TraceText(x, y, g.colour, style.font, style.size, text);
  if (style.font == DefaultFont) DrawDefaultText(x, y, style.size, text);
  else DrawStrokeText(x, y, style.font, style.size, text);
}

int TextWidth(const Text& text) {
  const TextStyle style = EffectiveStyle();
  if (style.font == DefaultFont) return int(text.size()) * 8 * style.size;
  return StrokeTextWidth(style.font, style.size, text);
}

int TextHeight(const Text& /*text*/) {
  const TextStyle style = EffectiveStyle();
  if (style.font == DefaultFont) return 8 * style.size;
  const fonttables::StrokeFont& f = StrokeFontOf(style.font);
  return int(std::lround((f.baseline - CellTop(f)) * StrokeScale(style.font, style.size)));
}

void PutImage(int x, int y, const uint8_t* image, int /*op*/) {
  if (image == nullptr) return;
  const int width = (image[0] | image[1] << 8) + 1;
  const int height = (image[2] | image[3] << 8) + 1;
  if (x < 0 || y < 0 || x + width - 1 > ScreenWidth - 1) return;
  const int rowBytes = (width + 3) / 4;
  const uint8_t* rows = image + 4;
  for (int r = 0; r < height && y + r < ScreenHeight; ++r) {
    const uint8_t* row = rows + size_t(r) * rowBytes;
    for (int c = 0; c < width; ++c) {
      const int pixel = (row[c / 4] >> (6 - 2 * (c % 4))) & 3;
      g.screen[y + r][x + c] = uint8_t(pixel);
    }
  }
}

int RegisterBGIfont(int font) {
  if (font < TriplexFont || font > GothicFont) return -13;  // not a stroked font
  g.registered[font] = true;
  return font;
}

const uint8_t* FrameBuffer() { return &g.screen[0][0]; }

uint32_t PaletteColour(int mode, int index) {
  static constexpr uint32_t kPalettes[2][4] = {
      {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
      {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF},
  };
  return kPalettes[mode == CGAC1 ? 1 : 0][index & 3];
}

void ResetGraphicsForTest() { g = GraphState{}; }
