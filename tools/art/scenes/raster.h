// Shapes as pixel masks of the 320 x 200 screen, painted onto the course's
// own graphics layer flat with a black rim, the way hand-made CGA art looks.
// Only integer and correctly rounded arithmetic: the pictures come out the
// same byte for byte on every host.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace scenes {

struct Pt {
  double x;
  double y;
  Pt() : x(0), y(0) {}
  template <class A, class B>
  Pt(A ax, B ay) : x(double(ax)), y(double(ay)) {}
};

struct Mask {
  std::vector<uint8_t> in = std::vector<uint8_t>(320 * 200, 0);
  bool At(int x, int y) const { return x >= 0 && x < 320 && y >= 0 && y < 200 && in[y * 320 + x]; }
  void Set(int x, int y, bool on = true) {
    if (x >= 0 && x < 320 && y >= 0 && y < 200) in[y * 320 + x] = on;
  }
};

// Pixels whose centre (x, y) lies inside (even-odd rule).
Mask Polygon(const std::vector<Pt>& points);
Mask Ellipse(double cx, double cy, double rx, double ry);
Mask Rect(int x1, int y1, int x2, int y2);  // corners included
Mask RoundRect(int x1, int y1, int x2, int y2, int radius);
// A smooth closed outline through the points (Catmull-Rom).
std::vector<Pt> Smooth(const std::vector<Pt>& through, int steps = 8);
// A thick stroke along the polyline: pixels within `half` of it.
Mask Stroke(const std::vector<Pt>& points, double half);

Mask operator|(const Mask& a, const Mask& b);
Mask operator&(const Mask& a, const Mask& b);
Mask operator-(const Mask& a, const Mask& b);
// Pixels within `radius` (Euclidean) of the mask.
Mask Grow(const Mask& m, int radius);
// Pixels of the mask with a side neighbour outside it (the screen's edge
// does not count as outside).
Mask Rim(const Mask& m);

// Interior in `fill`, rim in `rim` (black by default).
void Paint(const Mask& m, int fill, int rim = 0);
void Fill(const Mask& m, int colour);

// Graphics-layer helpers that restore the state they change.
void Line(int x1, int y1, int x2, int y2, int colour, int thickness = 1);
// Text with the top-left corner at (x, y).
void Write(int x, int y, int colour, const std::string& utf8, int font = 0, int size = 1);
// The same text drawn a second time one pixel to the right: bold strokes.
void BoldText(int x, int y, int colour, const std::string& utf8, int font, int size);
int TextWidthOf(const std::string& utf8, int font = 0, int size = 1);

// Small deterministic generator for scattered details (stars, grass).
struct Lcg {
  uint32_t state;
  int Next(int n) {
    state = state * 1103515245u + 12345u;
    return int((state >> 16) % uint32_t(n));
  }
};

}  // namespace scenes
