// The object pictures of every object lesson against the lessons' own
// table of items: each file under its name, decoding whole in a small image
// buffer, lying inside its frame when drawn the way the lessons draw it
// (picture, eraser bars, 3-pixel frame), and filling that frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/text.h"
#include "support/picture_checks.h"
#include "vocabulary/object_items.h"
#include "vocabulary/object_lessons.h"

namespace {

// The pictures' file name, as the lessons build it, in the host's spelling.
std::string StemOf(const ObjectItem& item) {
  const std::string name = ToUtf8(ObjectPictureName(item));
  return name.substr(8, name.size() - 8 - 4);  // without "anglpic\" and ".pcc"
}

int ModeOf(const ObjectItem& item) { return item.pictureMode == 1 ? CGAC1 : CGAC0; }

std::vector<uint8_t> ReadPicture(const ObjectItem& item) { return ReadInstalledPicture(StemOf(item) + ".pcc"); }

// The same size of picture, every pixel in `colour`.
std::vector<uint8_t> SolidImage(int width, int height, int colour) {
  std::vector<uint8_t> image(4 + std::size_t(width / 4) * height, uint8_t(colour * 0x55));
  image[0] = uint8_t((width - 1) & 0xFF);
  image[1] = uint8_t((width - 1) >> 8);
  image[2] = uint8_t((height - 1) & 0xFF);
  image[3] = uint8_t((height - 1) >> 8);
  return image;
}

// As the lessons draw an item, in its theme's screen mode.
void DrawFramed(const ObjectItem& f, const uint8_t* image) {
  int driver = CGA, mode = ModeOf(f);
  InitGraph(driver, mode, "");
  DrawObjectPicture(ObjectThemeNamed(f.theme), f, image);
}

// Inside the frame line: a 3-pixel line covers one pixel either side of
// the frame's coordinates.
bool Inner(const ObjectItem& f, int x, int y) {
  return x >= f.frame.x1 + 2 && x <= f.frame.x2 - 2 && y >= f.frame.y1 + 2 && y <= f.frame.y2 - 2;
}

TEST(ObjectPictures, EachFileDecodesWholeInASmallImageBuffer) {
  for (const ObjectItem& f : ObjectItems) {
    SCOPED_TRACE(StemOf(f));
    const std::vector<uint8_t> file = ReadPicture(f);
    ASSERT_GT(file.size(), 128u) << "missing or empty";
    EXPECT_LE(file.size(), SmallImageBufferSize) << "longer than the file buffer";
    const DecodedPicture p = DecodePicture(file, SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    ASSERT_GT(p.height, 0);
    EXPECT_EQ(p.width % 4, 0);
    // The decoder keeps a run only while it ends before index 2499.
    EXPECT_LE(std::size_t(p.width / 4 * p.height), SmallImageBufferSize - 6);
    EXPECT_TRUE(RowsDecodeWhole(file, p));
    // The header palette names the colours the picture is shown in, for
    // other PCX readers.
    for (int i = 0; i < 4; ++i) {
      const uint32_t rgb = PaletteColour(ModeOf(f), i);
      EXPECT_EQ(file[16 + 3 * i], uint8_t(rgb >> 16)) << "colour " << i;
      EXPECT_EQ(file[17 + 3 * i], uint8_t(rgb >> 8)) << "colour " << i;
      EXPECT_EQ(file[18 + 3 * i], uint8_t(rgb)) << "colour " << i;
    }
  }
}

TEST(ObjectPictures, NothingShowsOutsideTheFrame) {
  // A picture of the same size in colour 2 shows where any picture of that
  // size could show: only inside the frame line, whatever it holds.
  for (const ObjectItem& f : ObjectItems) {
    SCOPED_TRACE(StemOf(f));
    const DecodedPicture p = DecodePicture(ReadPicture(f), SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    DrawFramed(f, SolidImage(p.width, p.height, 2).data());
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (!Inner(f, x, y)) {
          ASSERT_NE(GetPixel(x, y), 2) << "at " << x << "," << y;
        }
  }
}

// Pixels the drawing covers: all but the background reached from the
// picture's edge without crossing a line (colour-1 areas inside the
// outline count as drawn).
int CoveredArea(const DecodedPicture& p) {
  std::vector<char> outside(std::size_t(p.width) * p.height, 0);
  std::vector<std::pair<int, int>> todo;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    char& seen = outside[std::size_t(y) * p.width + x];
    if (seen || PixelOf(p, x, y) != 1) return;
    seen = 1;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < p.width; ++x) reach(x, 0), reach(x, p.height - 1);
  for (int y = 0; y < p.height; ++y) reach(0, y), reach(p.width - 1, y);
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
  }
  return int(std::count(outside.begin(), outside.end(), 0));
}

TEST(ObjectPictures, TheDrawingLiesWhollyInsideTheFrameLine) {
  // Not even the frame line cuts the drawing: every pixel of the picture
  // that is not the background lands inside the frame, and the drawing
  // covers a fair part of it, with a black outline and some colour.
  for (const ObjectItem& f : ObjectItems) {
    SCOPED_TRACE(StemOf(f));
    const DecodedPicture p = DecodePicture(ReadPicture(f), SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    int counts[4] = {};
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int c = PixelOf(p, x, y);
        if (c == 1) continue;
        ASSERT_TRUE(Inner(f, f.at.x + x, f.at.y + y)) << "colour " << c << " at " << x << "," << y;
        ++counts[c];
      }
    const int innerArea = (f.frame.x2 - f.frame.x1 - 3) * (f.frame.y2 - f.frame.y1 - 3);
    EXPECT_GT(CoveredArea(p), innerArea / 5) << "hardly anything drawn";
    EXPECT_GT(counts[0], 0) << "no outline";
    EXPECT_GT(counts[2] + counts[3], 0) << "no colour";

    // Drawn as the lessons draw it, the picture is on screen as it is.
    DrawFramed(f, p.image.data());
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (Inner(f, f.at.x + x, f.at.y + y)) {
          ASSERT_EQ(GetPixel(f.at.x + x, f.at.y + y), PixelOf(p, x, y)) << x << "," << y;
        }
  }
}

// The smallest box, in picture coordinates, that holds every pixel of the
// drawing (every pixel not in the background colour 1).
Box DrawnBox(const DecodedPicture& p) {
  Box drawn{p.width, p.height, -1, -1};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (PixelOf(p, x, y) != 1) {
        drawn.x1 = std::min(drawn.x1, x);
        drawn.y1 = std::min(drawn.y1, y);
        drawn.x2 = std::max(drawn.x2, x);
        drawn.y2 = std::max(drawn.y2, y);
      }
  return drawn;
}

TEST(ObjectPictures, EachFrameIsTheOneItsPictureWasMadeFor) {
  // Each picture is made for its frame: put at the frame's corner, as high
  // as the frame down to its bottom line, as wide as whole bytes of four
  // pixels allow up to its right line, and its drawing scaled to fill the
  // frame's inside in one direction. So a frame narrower, wider, taller or
  // shifted than the picture's own fails here, whatever the drawing shows.
  // The gap from the frame's coordinates to the drawing is the frame line
  // (two pixels inside), two pixels of space, and up to three pixels that
  // the rounding of the picture's width and the drawing's scale leave.
  constexpr int MostGap = 7;
  for (const ObjectItem& f : ObjectItems) {
    SCOPED_TRACE(StemOf(f));
    const DecodedPicture p = DecodePicture(ReadPicture(f), SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    EXPECT_EQ(f.at.x, f.frame.x1);
    EXPECT_EQ(f.at.y, f.frame.y1);
    EXPECT_EQ(f.at.y + p.height - 1, f.frame.y2) << "the picture's last row is not on the frame's bottom line";
    const int lastColumn = f.at.x + p.width - 1;
    EXPECT_LE(lastColumn, f.frame.x2) << "the picture is wider than its frame";
    EXPECT_GT(lastColumn, f.frame.x2 - 4) << "the picture is narrower than its frame";

    const Box drawn = DrawnBox(p);
    ASSERT_GE(drawn.x2, 0) << "nothing drawn";
    const int left = f.at.x + drawn.x1 - f.frame.x1, right = f.frame.x2 - (f.at.x + drawn.x2);
    const int top = f.at.y + drawn.y1 - f.frame.y1, bottom = f.frame.y2 - (f.at.y + drawn.y2);
    EXPECT_TRUE(std::max(left, right) <= MostGap || std::max(top, bottom) <= MostGap)
        << "the drawing leaves " << left << ", " << right << ", " << top << " and " << bottom
        << " pixels to the frame on the left, right, top and bottom";
  }
}

}  // namespace
