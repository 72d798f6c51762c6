// A tiny integer-only raster for drawing the persons: pixel regions that are
// filled flat and outlined in black, like hand-made CGA art. Everything is
// whole-number arithmetic, so the pictures come out the same on every host.
#pragma once
#include <cstdint>
#include <vector>

namespace persons {

// Points of the outlines are in sixteenths of a pixel, so that smooth curves
// keep their shape; the pixel (x, y) has its centre at (16x + 8, 16y + 8).
constexpr int Sub = 16;

struct Pt {
  int x;  // sixteenths of a pixel
  int y;
};
// A point given in whole pixels (the pixel's centre).
constexpr Pt P(int x, int y) { return {x * Sub + Sub / 2, y * Sub + Sub / 2}; }
// The top left corner of the pixel (x, y): a polygon with corners C(x1, y1)
// and C(x2 + 1, y2 + 1) covers the pixels x1..x2, y1..y2.
constexpr Pt C(int x, int y) { return {x * Sub, y * Sub}; }

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // palette indices 0..3
};

Canvas MakeCanvas(int width, int height, uint8_t background);
uint8_t GetPixel(const Canvas& canvas, int x, int y);  // background colour 3 outside
void SetPixel(Canvas& canvas, int x, int y, uint8_t colour);

// A set of pixels of the canvas.
struct Region {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> in;
};

Region EmptyRegion(const Canvas& canvas);
// Pixels whose centre lies inside the closed polygon (even-odd rule).
Region PolygonRegion(const Canvas& canvas, const std::vector<Pt>& polygon);
// Pixels whose centre lies inside the ellipse; centre and radii in sixteenths.
Region EllipseRegion(const Canvas& canvas, Pt centre, int xRadius, int yRadius);
void Unite(Region& region, const Region& other);
void Subtract(Region& region, const Region& other);
void Intersect(Region& region, const Region& other);

// Closed smooth curve through the given points (Catmull-Rom), as a polygon.
std::vector<Pt> SmoothLoop(const std::vector<Pt>& through);
// Open smooth curve through the given points, as a polyline.
std::vector<Pt> SmoothPath(const std::vector<Pt>& through);

// Fills the region with `fill` and draws its rim (the pixels of the region
// that touch a pixel outside it, side by side) in `outline`.
void Paint(Canvas& canvas, const Region& region, uint8_t fill, uint8_t outline = 0);
// Convenience: a smooth closed shape through the points.
void PaintBlob(Canvas& canvas, const std::vector<Pt>& through, uint8_t fill, uint8_t outline = 0);
void PaintPolygon(Canvas& canvas, const std::vector<Pt>& polygon, uint8_t fill, uint8_t outline = 0);
void PaintEllipse(Canvas& canvas, Pt centre, int xRadius, int yRadius, uint8_t fill, uint8_t outline = 0);
// Fills only, no rim.
void FillRegion(Canvas& canvas, const Region& region, uint8_t fill);

// One-pixel line between two pixels, both ends included.
void Line(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t colour);
// One-pixel smooth stroke through the points (no doubled corners).
void Stroke(Canvas& canvas, const std::vector<Pt>& through, uint8_t colour);

// The rectangle (x, y, width, height) of the canvas as a new canvas.
Canvas Cut(const Canvas& canvas, int x, int y, int width, int height);

}  // namespace persons
