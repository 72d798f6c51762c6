/*
 * Builds shapes as on/off masks of the 320 x 200 screen, combines them, and paints the result
 * through the graphics layer. Building a mask draws nothing; only Fill, Paint, Line and the text
 * helpers touch the screen, so graphics mode must be set before those. Mask::Set ignores points
 * off the screen, which lets shapes run past its edges. Later paint covers earlier paint.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

#include "platform/graph.h"
#include "platform/text.h"

namespace scenes {

Mask Polygon(const std::vector<Pt>& points) {
  Mask m;
  const std::size_t n = points.size();
  if (n < 3) return m;
  for (int y = 0; y < 200; ++y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < n; ++i) {
      const Pt a = points[i];
      const Pt b = points[(i + 1) % n];
      // An edge owns its upper end but not its lower one, so a corner where the outline passes on
      // downwards counts once, and level edges are skipped, which also avoids dividing by zero.
      // The lowest row stays empty: a shape from y 5 to y 41 fills rows 5 to 40.
      if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up as entry and exit; ceil and floor keep the pixel centres between them,
    // ends included.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i])); x <= int(std::floor(xs[i + 1])); ++x) m.Set(x, y);
  }
  return m;
}

Mask Ellipse(double cx, double cy, double rx, double ry) {
  // Half a pixel more than the radius: round outlines without a lone
  // pixel sticking out at the four ends of the axes.
  rx += 0.5;
  // Ellipse(99, 21, 6, 4) gets rows 20 to 22 in its last column, 105, where a radius of exactly 6
  // would leave row 21 alone. The addition also keeps a zero radius from dividing by zero.
  ry += 0.5;
  Mask m;
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0 + 1e-9) m.Set(x, y);
    }
  return m;
}

Mask Rect(int x1, int y1, int x2, int y2) {
  Mask m;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) m.Set(x, y);
  return m;
}

// Two crossing bars leave the corners open and four discs round them. Each side must span at least
// 2 * radius, or a disc sticks out past the opposite side.
Mask RoundRect(int x1, int y1, int x2, int y2, int radius) {
  Mask m = Rect(x1 + radius, y1, x2 - radius, y2) | Rect(x1, y1 + radius, x2, y2 - radius);
  m = m | Ellipse(x1 + radius, y1 + radius, radius, radius) | Ellipse(x2 - radius, y1 + radius, radius, radius) |
      Ellipse(x1 + radius, y2 - radius, radius, radius) | Ellipse(x2 - radius, y2 - radius, radius, radius);
  return m;
}

std::vector<Pt> Smooth(const std::vector<Pt>& p, int steps) {
  std::vector<Pt> out;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    // Each stretch starts exactly on p1 and stops short of p2, which the next stretch emits, so no
    // point is doubled. The result has n * steps points and wraps round, ready for Polygon.
    for (int s = 0; s < steps; ++s) {
      const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
      auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return out;
}

Mask Stroke(const std::vector<Pt>& points, double half) {
  Mask m;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Pt a = points[i], b = points[i + 1];
        const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
        // Clamping keeps the nearest point on the segment, which gives round ends. A zero-length
        // segment becomes a disc, while a single point has no segment and gives an empty mask.
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
        if (dx * dx + dy * dy <= half * half + 1e-9) {
          m.Set(x, y);
          break;
        }
      }
  return m;
}

Mask operator|(const Mask& a, const Mask& b) {
  Mask m;
  for (std::size_t i = 0; i < m.in.size(); ++i) m.in[i] = a.in[i] | b.in[i];
  return m;
}
Mask operator&(const Mask& a, const Mask& b) {
  Mask m;
  for (std::size_t i = 0; i < m.in.size(); ++i) m.in[i] = a.in[i] & b.in[i];
  return m;
}
Mask operator-(const Mask& a, const Mask& b) {
  Mask m;
  for (std::size_t i = 0; i < m.in.size(); ++i) m.in[i] = a.in[i] && !b.in[i];
  return m;
}

// Reads src and writes a separate mask, so freshly added pixels are not grown again. Radius 2
// turns one pixel into 13.
Mask Grow(const Mask& src, int radius) {
  Mask m;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      if (!src.At(x, y)) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius) m.Set(x + dx, y + dy);
    }
  return m;
}

// Rect(-1, 176, 320, 183) thus gets only its top and bottom lines.
Mask Rim(const Mask& src) {
  // Beyond the screen's edge counts as inside: a shape that runs off the
  // screen has no outline along the edge.
  auto in = [&](int x, int y) { return x < 0 || x >= 320 || y < 0 || y >= 200 || src.At(x, y); };
  Mask m;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (src.At(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) m.Set(x, y);
  return m;
}

void Fill(const Mask& m, int colour) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (m.At(x, y)) PutPixel(x, y, colour);
}

// The rim lies within the mask and goes on second, over the fill, so the shape keeps its size and
// a one-pixel-wide one shows only rim.
void Paint(const Mask& m, int fill, int rim) {
  Fill(m, fill);
  Fill(Rim(m), rim);
}

// The inner call needs its leading :: to reach the graphics layer instead of this function. The
// line style ends solid and normal, whatever it was before; the colour stays set.
void Line(int x1, int y1, int x2, int y2, int colour, int thickness) {
  SetColor(colour);
  SetLineStyle(SolidLn, 0, thickness);
  ::Line(x1, y1, x2, y2);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void Write(int x, int y, int colour, const std::string& utf8, int font, int size) {
  SetColor(colour);
  SetTextStyle(font, HorizDir, size);
  OutTextXY(x, y, Cp437(utf8));
  SetTextStyle(DefaultFont, HorizDir, 1);
}

void BoldText(int x, int y, int colour, const std::string& utf8, int font, int size) {
  Write(x, y, colour, utf8, font, size);
  Write(x + 1, y, colour, utf8, font, size);
}

// Measures the converted text in the font and size Write would use, so centring matches the
// drawing. BoldText comes out one pixel wider.
int TextWidthOf(const std::string& utf8, int font, int size) {
  SetTextStyle(font, HorizDir, size);
  const int w = TextWidth(Cp437(utf8));
  SetTextStyle(DefaultFont, HorizDir, 1);
  return w;
}

}  // namespace scenes
