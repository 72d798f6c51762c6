// The window's picture of the 320 x 200 screen, worked out without the host:
// where the 4:3 picture sits in a window of any size, the pixels it is made
// of, and which part of it changed since the last frame.
//
// The screen is shown with the shape of a CGA monitor (pixels 1.2 times
// taller than wide). It is scaled up by a whole factor with nearest-neighbour,
// so every screen pixel first becomes an equal block and all rows stay
// alike, then brought to the 4:3 size with linear filtering (sampling at
// pixel centres, edges clamped), centred on black. Both steps are folded
// into one pass over precomputed column and row weights, in integers.
//
// Pixels are 32-bit values in whatever byte order the caller's surface uses:
// the caller gives the four palette colours and black already in that
// format, and blending works on each byte alike.
#pragma once
#include "platform/private/guard.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One output column (or row) of the picture: a mix of screen column (row)
// `first` and `second`, `weight` 256ths of the second.
struct ScaleTap {
  uint16_t first = 0;
  uint16_t second = 0;
  uint16_t weight = 0;  // 0..256; 0 whenever first == second
};

struct ScreenLayout {
  int width = 0, height = 0;                // the whole target
  int left = 0, top = 0;                    // the picture's corner in it
  int pictureWidth = 0, pictureHeight = 0;  // the largest 4:3 area that fits
  int factor = 0;                           // the whole nearest-neighbour factor
  std::vector<ScaleTap> columns;            // pictureWidth taps
  std::vector<ScaleTap> rows;               // pictureHeight taps
};

// An area in pixels; empty when w or h is 0.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

// Where the picture goes in a target of width x height pixels: the largest
// 4:3 area that fits, centred, and its whole factor; no taps.
ScreenLayout FitScreen(int width, int height);
// The same with the taps, for scaling (both sizes at least 1).
ScreenLayout LayoutScreen(int width, int height);

// Writes the picture pixels that depend on the screen area `changed` (in
// screen pixels) into `pixels` (layout.width x layout.height, `pitch` pixels
// a row), and, when `withBorders`, the black around the picture. Returns the
// target area written for the picture.
PixelRect ScaleScreen(const ScreenLayout& layout, const uint8_t* indices, const uint32_t palette[4],
                      uint32_t black, uint32_t* pixels, std::ptrdiff_t pitch,
                      const PixelRect& changed, bool withBorders);

// The whole target, freshly made: for tests and one-off pictures.
std::vector<uint32_t> ScaleScreen(const uint8_t* indices, const uint32_t palette[4], int width,
                                  int height, uint32_t black = 0);

// The smallest screen area in which `before` and `after` (ScreenWidth *
// ScreenHeight indices each) differ; empty when they are the same.
PixelRect ChangedArea(const uint8_t* before, const uint8_t* after);

// Keeps a target up to date with the screen, redoing only what changed.
class ScreenScaler {
 public:
  // Brings `pixels` (width x height, `pitch` pixels a row) up to date and
  // returns the target area that changed, empty when nothing did. `pixels`
  // must hold what the previous call left there, unless the size or the
  // buffer changed or Forget() was called: then everything is painted.
  PixelRect Update(const uint8_t* indices, const uint32_t palette[4], uint32_t black, int width,
                   int height, uint32_t* pixels, std::ptrdiff_t pitch);
  // The target's pixels were lost: the next Update paints them all.
  void Forget() { painted_ = false; }

 private:
  ScreenLayout layout_;
  std::vector<uint8_t> indices_;
  uint32_t palette_[4] = {};
  uint32_t black_ = 0;
  const uint32_t* buffer_ = nullptr;
  bool painted_ = false;
};

// True when an OpenGL renderer string (GL_RENDERER) names a driver that
// draws on the processor (Mesa's llvmpipe, softpipe, swrast...): such a
// renderer is no faster than our own scaling and costs far more memory.
bool SoftwareGlRenderer(const std::string& name);
