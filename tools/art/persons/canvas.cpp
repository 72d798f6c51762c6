/*
 * Turns outlines given in sixteenths of a pixel into flat pixels of a palette canvas. Filled
 * shapes go through a Region: a curve is flattened to a polygon, the pixels whose centres lie
 * inside are marked, and Paint colours them, giving the rim its own colour. Strokes skip the
 * region: the curve becomes a chain of pixel lines, which is thinned and then set. Regions and
 * canvases share the same row-by-row indexing, so a region must be used with a canvas of the size
 * it was made for.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

namespace persons {
namespace {

// Plain division rounds towards zero, which would put the points just left of or above the canvas
// into pixel 0. Here -5 / 16 gives -1 instead of 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Rounded a / b for b > 0.
int RoundDiv(int64_t a, int64_t b) { return static_cast<int>(FloorDiv(2 * a + b, 2 * b)); }

// Counts up from 0, so the cost grows with the root; that suits the short distances between
// outline points.
int ISqrt(int64_t v) {
  if (v <= 0) return 0;
  int64_t r = 0;
  while ((r + 1) * (r + 1) <= v) ++r;
  return static_cast<int>(r);
}

int PixelOf(int sub) { return static_cast<int>(FloorDiv(sub, Sub)); }

// One Catmull-Rom segment from p1 to p2, without its end point.
void Segment(std::vector<Pt>& out, Pt p0, Pt p1, Pt p2, Pt p3) {
  int64_t dx = p2.x - p1.x;
  int64_t dy = p2.y - p1.y;
  // About one step per pixel of the straight distance, and at least four: points 160 units apart
  // are 10 pixels apart and get 10 steps.
  int n = std::max(4, ISqrt(dx * dx + dy * dy) / Sub);
  int64_t n1 = n;
  int64_t n2 = n1 * n1;
  int64_t n3 = n2 * n1;
  for (int i = 0; i < n; ++i) {
    int64_t t = i;
    auto at = [&](int64_t a, int64_t b, int64_t c, int64_t d) {
      // The curve formula with t / n as its parameter, multiplied through by 2 * n^3 so that
      // everything stays whole until the single rounding at the end. At t = 0 only 2 * b * n3 is
      // left, so the curve passes exactly through p1.
      int64_t q = 2 * b * n3 + (c - a) * t * n2 + (2 * a - 5 * b + 4 * c - d) * t * t * n1 +
                  (-a + 3 * b - 3 * c + d) * t * t * t;
      return RoundDiv(q, 2 * n3);
    };
    out.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
  }
}

// Pixels of a one-pixel line, both ends included.
void LinePixels(std::vector<Pt>& out, int x1, int y1, int x2, int y2) {
  int dx = std::abs(x2 - x1);
  int dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    // Skipping a pixel equal to the last one lets Stroke chain lines that share an end without
    // doubling the joint, which would upset the neighbour test in PixelPerfect.
    if (out.empty() || out.back().x != x1 || out.back().y != y1) out.push_back({x1, y1});
    if (x1 == x2 && y1 == y2) break;
    // Both tests use the value from before either move, so one pass can step in x and y together
    // and make a diagonal.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Drops the corner pixel of every L-shaped step, so a curve reads as one
// clean pixel line.
std::vector<Pt> PixelPerfect(const std::vector<Pt>& in) {
  std::vector<Pt> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (!out.empty() && i + 1 < in.size()) {
      const Pt& a = out.back();
      const Pt& c = in[i + 1];
      // The last pixel kept and the next one already touch diagonally, so this one is the corner:
      // of (0,0), (1,0), (1,1) the middle one goes. The first and last pixels are always kept.
      if (std::abs(a.x - c.x) == 1 && std::abs(a.y - c.y) == 1) continue;
    }
    out.push_back(in[i]);
  }
  return out;
}

bool InRegion(const Region& r, int x, int y) {
  // Pixels off the canvas count as outside, so a shape cut off by the canvas edge gets its rim
  // along that edge.
  return x >= 0 && y >= 0 && x < r.width && y < r.height && r.in[y * r.width + x] != 0;
}

}  // namespace

Canvas MakeCanvas(int width, int height, uint8_t background) {
  Canvas c;
  c.width = width;
  c.height = height;
  c.pixels.assign(static_cast<std::size_t>(width) * height, background);
  return c;
}

uint8_t GetPixel(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 3;
  return canvas.pixels[y * canvas.width + x];
}

void SetPixel(Canvas& canvas, int x, int y, uint8_t colour) {
  // Pixels off the canvas are dropped, so Line and Stroke may run past the edge.
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  canvas.pixels[y * canvas.width + x] = colour;
}

Region EmptyRegion(const Canvas& canvas) {
  Region r;
  r.width = canvas.width;
  r.height = canvas.height;
  r.in.assign(static_cast<std::size_t>(r.width) * r.height, 0);
  return r;
}

Region PolygonRegion(const Canvas& canvas, const std::vector<Pt>& polygon) {
  Region r = EmptyRegion(canvas);
  if (polygon.size() < 3) return r;
  int minY = polygon[0].y, maxY = polygon[0].y, minX = polygon[0].x, maxX = polygon[0].x;
  for (const Pt& p : polygon) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  // The box is one pixel wider than the shape and clamped to the canvas; a shape wholly outside
  // leaves an empty range.
  int y0 = std::max(0, PixelOf(minY) - 1), y1 = std::min(r.height - 1, PixelOf(maxY) + 1);
  int x0 = std::max(0, PixelOf(minX) - 1), x1 = std::min(r.width - 1, PixelOf(maxX) + 1);
  for (int y = y0; y <= y1; ++y) {
    int64_t cy = static_cast<int64_t>(y) * Sub + Sub / 2;
    for (int x = x0; x <= x1; ++x) {
      int64_t cx = static_cast<int64_t>(x) * Sub + Sub / 2;
      bool inside = false;
      for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Pt& a = polygon[i];
        const Pt& b = polygon[j];
        // An edge counts only if its ends lie on different sides of the row, with an end exactly
        // on it taken as not below. A shared corner is therefore not counted twice, and level
        // edges drop out, so dy is never 0 below.
        if ((a.y > cy) == (b.y > cy)) continue;
        int64_t dy = b.y - a.y;
        int64_t lhs = (cx - a.x) * dy;
        int64_t rhs = (cy - a.y) * static_cast<int64_t>(b.x - a.x);
        // Asks whether the centre lies left of the edge without dividing. Multiplying by a
        // negative dy reverses the comparison, hence the two forms.
        bool left = dy > 0 ? lhs < rhs : lhs > rhs;
        if (left) inside = !inside;
      }
      if (inside) r.in[y * r.width + x] = 1;
    }
  }
  return r;
}

Region EllipseRegion(const Canvas& canvas, Pt centre, int xRadius, int yRadius) {
  Region r = EmptyRegion(canvas);
  int64_t rx2 = static_cast<int64_t>(xRadius) * xRadius;
  int64_t ry2 = static_cast<int64_t>(yRadius) * yRadius;
  int y0 = std::max(0, PixelOf(centre.y - yRadius) - 1);
  int y1 = std::min(r.height - 1, PixelOf(centre.y + yRadius) + 1);
  int x0 = std::max(0, PixelOf(centre.x - xRadius) - 1);
  int x1 = std::min(r.width - 1, PixelOf(centre.x + xRadius) + 1);
  for (int y = y0; y <= y1; ++y) {
    int64_t dy = static_cast<int64_t>(y) * Sub + Sub / 2 - centre.y;
    for (int x = x0; x <= x1; ++x) {
      int64_t dx = static_cast<int64_t>(x) * Sub + Sub / 2 - centre.x;
      // The ellipse equation multiplied by both squared radii, which avoids fractions; centres
      // exactly on the curve count as inside.
      if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) r.in[y * r.width + x] = 1;
    }
  }
  return r;
}

// Both regions must have the same size, since the other one is read at the same index without a
// check. Subtract and Intersect rely on this too.
void Unite(Region& region, const Region& other) {
  for (std::size_t i = 0; i < region.in.size(); ++i) region.in[i] |= other.in[i];
}

void Subtract(Region& region, const Region& other) {
  for (std::size_t i = 0; i < region.in.size(); ++i)
    if (other.in[i]) region.in[i] = 0;
}

void Intersect(Region& region, const Region& other) {
  for (std::size_t i = 0; i < region.in.size(); ++i) region.in[i] &= other.in[i];
}

// The neighbours wrap round the list, so the last segment leads back to the first point; adding n
// before taking 1 away keeps the unsigned index from going below 0.
std::vector<Pt> SmoothLoop(const std::vector<Pt>& through) {
  std::vector<Pt> out;
  std::size_t n = through.size();
  if (n < 3) return through;
  for (std::size_t i = 0; i < n; ++i)
    Segment(out, through[(i + n - 1) % n], through[i], through[(i + 1) % n], through[(i + 2) % n]);
  return out;
}

std::vector<Pt> SmoothPath(const std::vector<Pt>& through) {
  std::vector<Pt> out;
  std::size_t n = through.size();
  if (n < 2) return through;
  for (std::size_t i = 0; i + 1 < n; ++i)
    Segment(out, through[i == 0 ? 0 : i - 1], through[i], through[i + 1], through[i + 2 < n ? i + 2 : n - 1]);
  // Segment leaves out its end point, so the final one has to be added here.
  out.push_back(through.back());
  return out;
}

void FillRegion(Canvas& canvas, const Region& region, uint8_t fill) {
  for (std::size_t i = 0; i < region.in.size(); ++i)
    if (region.in[i]) canvas.pixels[i] = fill;
}

void Paint(Canvas& canvas, const Region& region, uint8_t fill, uint8_t outline) {
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x) {
      if (!InRegion(region, x, y)) continue;
      // The rim is judged from the region and not from the colours on the canvas, so shapes
      // painted earlier have no influence. A 5 by 5 square gets 16 rim pixels round 9 filled ones;
      // a shape two pixels thick is all rim.
      bool rim = !InRegion(region, x - 1, y) || !InRegion(region, x + 1, y) || !InRegion(region, x, y - 1) ||
                 !InRegion(region, x, y + 1);
      canvas.pixels[y * canvas.width + x] = rim ? outline : fill;
    }
}

void PaintBlob(Canvas& canvas, const std::vector<Pt>& through, uint8_t fill, uint8_t outline) {
  Paint(canvas, PolygonRegion(canvas, SmoothLoop(through)), fill, outline);
}

void PaintPolygon(Canvas& canvas, const std::vector<Pt>& polygon, uint8_t fill, uint8_t outline) {
  Paint(canvas, PolygonRegion(canvas, polygon), fill, outline);
}

void PaintEllipse(Canvas& canvas, Pt centre, int xRadius, int yRadius, uint8_t fill, uint8_t outline) {
  Paint(canvas, EllipseRegion(canvas, centre, xRadius, yRadius), fill, outline);
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour) {
  std::vector<Pt> pixels;
  LinePixels(pixels, x1, y1, x2, y2);
  for (const Pt& p : pixels) SetPixel(canvas, p.x, p.y, colour);
}

void Stroke(Canvas& canvas, const std::vector<Pt>& through, uint8_t colour) {
  std::vector<Pt> path = SmoothPath(through);
  std::vector<Pt> pixels;
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    LinePixels(pixels, PixelOf(path[i].x), PixelOf(path[i].y), PixelOf(path[i + 1].x), PixelOf(path[i + 1].y));
  // A single point has no line to draw, so its pixel is added directly.
  if (path.size() == 1) pixels.push_back({PixelOf(path[0].x), PixelOf(path[0].y)});
  // Thinning waits until the whole path is collected, so corners where two lines meet are removed
  // as well.
  for (const Pt& p : PixelPerfect(pixels)) SetPixel(canvas, p.x, p.y, colour);
}

Canvas Cut(const Canvas& canvas, int x, int y, int width, int height) {
  Canvas c = MakeCanvas(width, height, 3);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) c.pixels[row * width + col] = GetPixel(canvas, x + col, y + row);
  return c;
}

}  // namespace persons
