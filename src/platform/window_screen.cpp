/*
 * Turns a screen of palette indices into 32-bit pixels for a window of any size, as a centred 4:3
 * picture with borders. A layout holds, for each output column and row, the one or two source
 * positions it reads and their blend weight. Scaling walks those taps, so a changed source
 * rectangle maps straight to the output pixels that depend on it. The scaler object remembers the
 * last frame, palette, border colour and buffer, and from them decides whether to redraw all, a
 * part or nothing.
 */
#include "platform/private/window_screen.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/graph.h"

namespace {

constexpr int AspectWidth = 4;
constexpr int AspectHeight = 3;

// a * (256 - w) + b * w, over 256, rounded, on each of the four bytes.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  // Two bytes are blended per multiplication, each in a 16-bit lane. The largest sum, 255 * 256 +
  // 128 = 65408, still fits, so no lane carries into its neighbour. `w` must stay within 0 to 256.
  const uint32_t v = 256 - w;
  const uint32_t oddBytes =
      (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t evenBytes =
      (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
  return oddBytes | evenBytes;
}

// The taps of one axis: `source` pixels scaled by `factor` (nearest), then
// linearly to `out` pixels, sampled at pixel centres with the edges clamped.
std::vector<ScaleTap> AxisTaps(int source, int factor, int out) {
  std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(out, 0)));
  const int64_t scaled = int64_t(source) * factor;
  const int64_t twice = 2 * int64_t(out);
  for (int i = 0; i < out; ++i) {
    // Position in the scaled line, times 2 * out: (i + 1/2) * scaled / out - 1/2.
    const int64_t at = (2 * int64_t(i) + 1) * scaled - out;
    int64_t whole = 0, part = 0;
    if (at > 0) {
      whole = at / twice;
      part = at % twice;
    }
    // With `part` at 0 the weight comes out 0, so `second`, which here equals `source`, one past
    // the end, is never stored.
    if (whole >= scaled - 1) {
      whole = scaled - 1;
      part = 0;
    }
    ScaleTap& tap = taps[std::size_t(i)];
    // Back from the scaled line to source pixels. With source 4, factor 2 and out 6, i = 1 gives
    // at = 18, whole = 1, part = 6: first is 0, second is 1 and the weight is 128, an even blend.
    // For i = 2, whole = 2 and both fall on pixel 1, so nothing is blended.
    const int first = int(whole / factor);
    const int second = int((whole + 1) / factor);
    const int weight = int((part * 256 + out) / twice);
    tap.first = tap.second = uint16_t(first);
    if (second != first && weight > 0) {
      // Rounding can reach 256 when `out` is 256 or more. That is the second pixel alone, so it
      // becomes a plain tap and stored weights stay between 1 and 255.
      if (weight >= 256) {
        tap.first = tap.second = uint16_t(second);
      } else {
        tap.second = uint16_t(second);
        tap.weight = uint16_t(weight);
      }
    }
  }
  return taps;
}

// The output positions whose taps read any source position in [from, to];
// taps are in order, so they form one run. Returns false when there is none.
bool TapsReading(const std::vector<ScaleTap>& taps, int from, int to, int& first, int& last) {
  first = -1;
  last = -1;
  for (int i = 0; i < int(taps.size()); ++i) {
    const ScaleTap& tap = taps[std::size_t(i)];
    if (tap.second < from || tap.first > to) {
      if (first >= 0) break;
      continue;
    }
    if (first < 0) first = i;
    last = i;
  }
  return first >= 0;
}

// Screen row `row`, scaled across the output columns [from, to].
void ScaleLine(const uint8_t* row, const uint32_t palette[4], const std::vector<ScaleTap>& columns,
               int from, int to, uint32_t* out) {
  for (int c = from; c <= to; ++c) {
    const ScaleTap& tap = columns[std::size_t(c)];
    const uint32_t a = palette[row[tap.first] & 3];
    out[c] = tap.weight == 0 ? a : Mix(a, palette[row[tap.second] & 3], tap.weight);
  }
}

}  // namespace

// Gives sizes and factor only; the taps stay empty until LayoutScreen adds them. A negative size
// counts as 0. A 1000 by 600 window gets h = min(600, 750) = 600 and w = 800, with 100 pixels left
// on each side.
ScreenLayout FitScreen(int width, int height) {
  ScreenLayout layout;
  layout.width = std::max(width, 0);
  layout.height = std::max(height, 0);
  const int h = std::min(layout.height, layout.width * AspectHeight / AspectWidth);
  const int w = h * AspectWidth / AspectHeight;
  layout.pictureWidth = w;
  layout.pictureHeight = h;
  layout.left = (layout.width - w) / 2;
  layout.top = (layout.height - h) / 2;
  // The smallest whole factor at least as big as the picture, so the linear
  // step only ever shrinks, and by less than one factor step.
  layout.factor = std::max(
      1, std::max((w + ScreenWidth - 1) / ScreenWidth, (h + ScreenHeight - 1) / ScreenHeight));
  return layout;
}

ScreenLayout LayoutScreen(int width, int height) {
  ScreenLayout layout = FitScreen(width, height);
  layout.columns = AxisTaps(ScreenWidth, layout.factor, layout.pictureWidth);
  layout.rows = AxisTaps(ScreenHeight, layout.factor, layout.pictureHeight);
  return layout;
}

// `pitch` counts pixels, not bytes, since it is added to a uint32_t pointer. `changed` is in
// source pixels, the result in window pixels. The result covers the picture part only, even when
// borders were painted too.
PixelRect ScaleScreen(const ScreenLayout& layout, const uint8_t* indices, const uint32_t palette[4],
                      uint32_t black, uint32_t* pixels, std::ptrdiff_t pitch,
                      const PixelRect& changed, bool withBorders) {
  const int pw = layout.pictureWidth, ph = layout.pictureHeight;
  if (withBorders) {
    for (int y = 0; y < layout.height; ++y) {
      uint32_t* line = pixels + y * pitch;
      if (y < layout.top || y >= layout.top + ph) {
        std::fill(line, line + layout.width, black);
      } else {
        std::fill(line, line + layout.left, black);
        std::fill(line + layout.left + pw, line + layout.width, black);
      }
    }
  }
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  if (changed.Empty() ||
      !TapsReading(layout.columns, changed.x, changed.x + changed.w - 1, c0, c1) ||
      !TapsReading(layout.rows, changed.y, changed.y + changed.h - 1, r0, r1))
    return PixelRect{};

  // Blended rows need two scaled screen rows; they are kept while they last.
  std::vector<uint32_t> lines[2];
  int lineRow[2] = {-1, -1};
  auto scaledRow = [&](int row) -> const uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (lineRow[k] == row) return lines[k].data();
    // Rows are asked for in ascending order, so the lower number is the one no longer needed. This
    // also keeps the pointer for `tap.first` valid while `tap.second` is being scaled.
    const int k = lineRow[0] < lineRow[1] ? 0 : 1;  // the older one goes
    lines[k].resize(std::size_t(pw));
    ScaleLine(indices + row * ScreenWidth, palette, layout.columns, c0, c1, lines[k].data());
    lineRow[k] = row;
    return lines[k].data();
  };

  const uint32_t* previous = nullptr;  // the last plain (unblended) row written
  int previousRow = -1;
  for (int r = r0; r <= r1; ++r) {
    const ScaleTap& tap = layout.rows[std::size_t(r)];
    uint32_t* out = pixels + (layout.top + r) * pitch + layout.left;
    if (tap.weight == 0) {
      // Enlarging repeats source rows; a repeat is copied from the output row already written
      // instead of being scaled again.
      if (previousRow == tap.first) {
        std::memcpy(out + c0, previous + c0, std::size_t(c1 - c0 + 1) * sizeof(uint32_t));
      } else {
        ScaleLine(indices + tap.first * ScreenWidth, palette, layout.columns, c0, c1, out);
      }
      previous = out;
      previousRow = tap.first;
    } else {
      const uint32_t* a = scaledRow(tap.first);
      const uint32_t* b = scaledRow(tap.second);
      for (int c = c0; c <= c1; ++c) out[c] = a[c] == b[c] ? a[c] : Mix(a[c], b[c], tap.weight);
    }
  }
  return PixelRect{layout.left + c0, layout.top + r0, c1 - c0 + 1, r1 - r0 + 1};
}

std::vector<uint32_t> ScaleScreen(const uint8_t* indices, const uint32_t palette[4], int width,
                                  int height, uint32_t black) {
  const ScreenLayout layout = LayoutScreen(width, height);
  std::vector<uint32_t> pixels(std::size_t(layout.width) * std::size_t(layout.height));
  ScaleScreen(layout, indices, palette, black, pixels.data(), layout.width,
              PixelRect{0, 0, ScreenWidth, ScreenHeight}, true);
  return pixels;
}

PixelRect ChangedArea(const uint8_t* before, const uint8_t* after) {
  int top = -1, bottom = -1, left = ScreenWidth, right = -1;
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* a = before + y * ScreenWidth;
    const uint8_t* b = after + y * ScreenWidth;
    // Past this test the row is known to differ somewhere, which is what stops the two unbounded
    // scans below.
    if (std::memcmp(a, b, ScreenWidth) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int x = 0;
    while (a[x] == b[x]) ++x;
    left = std::min(left, x);
    x = ScreenWidth - 1;
    while (a[x] == b[x]) --x;
    right = std::max(right, x);
  }
  if (top < 0) return PixelRect{};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Between calls with the same `pixels` pointer, the buffer must keep what was drawn, because only
// differences are written. An empty result means that nothing was written.
PixelRect ScreenScaler::Update(const uint8_t* indices, const uint32_t palette[4], uint32_t black,
                               int width, int height, uint32_t* pixels, std::ptrdiff_t pitch) {
  if (width != layout_.width || height != layout_.height || layout_.columns.empty()) {
    layout_ = LayoutScreen(width, height);
    painted_ = false;
  }
  // Another buffer does not hold the last frame, so a partial update would leave the rest of it
  // stale.
  if (pixels != buffer_) painted_ = false;
  const bool borders = !painted_ || black != black_;
  // A new palette can recolour pixels whose indices did not change, so comparing indices is not
  // enough. On a first call `painted_` is false, and the stored indices are not read.
  const bool whole = borders || std::memcmp(palette, palette_, sizeof palette_) != 0;
  const PixelRect area =
      whole ? PixelRect{0, 0, ScreenWidth, ScreenHeight} : ChangedArea(indices_.data(), indices);
  if (area.Empty()) return PixelRect{};
  // Must follow the comparison above, which needs the previous frame.
  indices_.assign(indices, indices + ScreenWidth * ScreenHeight);
  std::memcpy(palette_, palette, sizeof palette_);
  black_ = black;
  buffer_ = pixels;
  painted_ = true;
  const PixelRect written =
      ScaleScreen(layout_, indices, palette, black, pixels, pitch, area, borders);
  return borders ? PixelRect{0, 0, width, height} : written;
}

// Looks for known software renderer names anywhere in the string, ignoring case; an empty or
// unknown name gives false.
bool SoftwareGlRenderer(const std::string& name) {
  std::string lower;
  // The cast matters: std::tolower is undefined for negative values other than EOF, which a plain
  // char may hold.
  for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* mark : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"})
    if (lower.find(mark) != std::string::npos) return true;
  return false;
}
