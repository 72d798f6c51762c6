// The full-screen pictures and the logo as the course uses them: sizes
// against their buffers, the guitar's regions under the colours lesson's
// fills, the places where lessons write on the pages; and a second PCX
// reader (netpbm's) agreeing with our decoder on every installed picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lessons/colours.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "support/picture_checks.h"
#include "support/test_support.h"

namespace {

// The number of data bytes the run-length data stands for.
std::size_t DataLength(const std::vector<uint8_t>& file) {
  std::size_t n = 0;
  for (std::size_t src = 128; src < file.size(); ++src) {
    if (file[src] >= 192 && src + 1 < file.size()) {
      n += file[src] % 64;
      ++src;
    } else {
      ++n;
    }
  }
  return n;
}

TEST(ScenePictures, FitTheirBuffersAndDecodeWhole) {
  struct Case {
    const char* name;
    int width, height;
    std::size_t buffer;
  } cases[] = {{"quimbel.pcx", 320, 200, ImageBufferSize}, {"pres.pcx", 320, 200, ImageBufferSize},
               {"couleur.pcx", 320, 200, ImageBufferSize}, {"som.pcx", 320, 200, ImageBufferSize},
               {"gene.pcx", 320, 200, ImageBufferSize},    {"zelmor.pcc", 64, 31, SmallImageBufferSize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = ReadInstalledPicture(c.name);
    ASSERT_GT(file.size(), 128u);
    EXPECT_LE(file.size(), c.buffer);  // read whole into the file buffer
    EXPECT_EQ(DataLength(file), std::size_t(c.width / 4) * c.height);
    // Every run is stored: the same as decoding without the buffer's limit.
    const DecodedPicture p = LoadInstalledPicture(c.name, c.buffer);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_TRUE(RowsDecodeWhole(file, p));
  }
}

// Places where the lessons write, which must lie on the given colour.
struct Place {
  const char* what;
  int x1, y1, x2, y2;
  int colour;
};

void ExpectPlaces(const DecodedPicture& p, const std::vector<Place>& places) {
  for (const Place& place : places) {
    int wrong = 0, firstX = -1, firstY = -1;
    for (int y = place.y1; y <= place.y2; ++y)
      for (int x = place.x1; x <= place.x2; ++x)
        if (PixelOf(p, x, y) != place.colour && wrong++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(wrong, 0) << place.what << ": first at " << firstX << "," << firstY;
  }
}

std::vector<Place> TextsPagePlaces() {
  std::vector<Place> places;
  for (int p = 0; p < 4; ++p) {
    // Frame outlines (marked in colour 2, wiped in colour 3), the line bands
    // of the pieces and the rebuilt text's lines on the right.
    places.push_back({"frame top", 11, 13 + 40 * p, 143, 13 + 40 * p, 3});
    places.push_back({"frame bottom", 11, 53 + 40 * p, 143, 53 + 40 * p, 3});
    places.push_back({"frame left", 11, 13 + 40 * p, 11, 53 + 40 * p, 3});
    places.push_back({"frame right", 143, 13 + 40 * p, 143, 53 + 40 * p, 3});
    for (int l = 0; l < 4; ++l) {
      const int y = 15 + 40 * p + 10 * l;
      places.push_back({"piece line band", 12, y, 140, y + 9, 3});
      places.push_back({"rebuilt line", 178, y, 178 + 16 * 8 - 1, y + 7, 3});
    }
  }
  places.push_back({"instructions and name field", 180, 40, 300, 170, 3});
  places.push_back({"help line band", 180, 191, 180 + 17 * 8 - 1, 198, 0});
  return places;
}

std::vector<Place> SentencePagePlaces() {
  std::vector<Place> places;
  for (int r = 1; r <= 3; ++r) places.push_back({"word list row", 30, 23 + 12 * r, 319, 30 + 12 * r, 3});
  for (int n = 1; n <= 9; ++n) {
    const int y = 93 + 12 * (n - 1);
    // 38 cells at most (before, blank and after), the wipe to x 312.
    places.push_back({"sentence line", 10, y, 10 + 38 * 8 - 1, y + 8, 3});
  }
  return places;
}

std::vector<Place> GuitarTextPlaces() {
  return {{"This guitar", 180, 30, 180 + 11 * 8 - 1, 37, 3},
          {"is and the answer field", 180, 44, 280, 52, 3},
          {"translation lines", 145, 80, 145 + 14 * 8 - 1, 117, 3}};
}

TEST(ScenePictures, PagesLeaveTheLessonsTextPlacesClear) {
  ExpectPlaces(LoadInstalledPicture("som.pcx", ImageBufferSize), SentencePagePlaces());
  ExpectPlaces(LoadInstalledPicture("gene.pcx", ImageBufferSize), TextsPagePlaces());
  ExpectPlaces(LoadInstalledPicture("couleur.pcx", ImageBufferSize), GuitarTextPlaces());
}

// The 4-connected area of pixels other than colour 0 around (x, y): what a
// fill bounded by colour 0 reaches.
std::vector<uint8_t> Region(const DecodedPicture& p, int x, int y) {
  std::vector<uint8_t> in(320 * 200, 0);
  std::vector<int> stack{y * 320 + x};
  if (PixelOf(p, x, y) == 0) return in;
  in[y * 320 + x] = 1;
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int ax = at % 320, ay = at / 320;
    const int nx[4] = {ax - 1, ax + 1, ax, ax}, ny[4] = {ay, ay, ay - 1, ay + 1};
    for (int i = 0; i < 4; ++i) {
      if (nx[i] < 0 || nx[i] >= 320 || ny[i] < 0 || ny[i] >= 200) continue;
      const int next = ny[i] * 320 + nx[i];
      if (in[next] || PixelOf(p, nx[i], ny[i]) == 0) continue;
      in[next] = 1;
      stack.push_back(next);
    }
  }
  return in;
}

bool InCheckerArea(int x, int y) { return x >= 20 && x <= 139 && y >= 3 && y <= 159; }

class GuitarPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    picture = LoadInstalledPicture("couleur.pcx", ImageBufferSize);
    ASSERT_EQ(picture.width, 320);
    body = Region(picture, 62, 150);
    head = Region(picture, 56, 28);
    note = Region(picture, 100, 20);
    GuitarImage = picture.image.data();
  }
  void TearDown() override { GuitarImage = nullptr; }
  DecodedPicture picture;
  std::vector<uint8_t> body, head, note;
};

TEST_F(GuitarPicture, RegionsAreWhereTheFillsNeedThem) {
  EXPECT_EQ(PixelOf(picture, 62, 150), 3);
  EXPECT_NE(PixelOf(picture, 56, 28), 0);
  EXPECT_EQ(PixelOf(picture, 100, 20), 1);
  EXPECT_FALSE(body[28 * 320 + 56]) << "the head must be a region of its own";
  EXPECT_FALSE(body[20 * 320 + 100]);
  EXPECT_FALSE(head[20 * 320 + 100]);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const int at = y * 320 + x;
      if (body[at]) {
        ASSERT_EQ(PixelOf(picture, x, y), 3) << "body at " << x << "," << y;
        ASSERT_TRUE(InCheckerArea(x, y)) << "body at " << x << "," << y;
      }
      if (note[at]) {
        ASSERT_EQ(PixelOf(picture, x, y), 1) << "note at " << x << "," << y;
        ASSERT_TRUE(InCheckerArea(x, y)) << "note at " << x << "," << y;
      }
      if (InCheckerArea(x, y) && PixelOf(picture, x, y) == 1) {
        ASSERT_TRUE(note[at]) << "stray colour 1 at " << x << "," << y;
      }
    }
}

// Each colour's painting, with the lesson's own PaintGuitar: what changes
// lies inside the regions the fills start in, and the text places stay on
// colour 3.
TEST_F(GuitarPicture, EveryColourPaintsOnlyItsRegions) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    PaintGuitar(n);
    const uint8_t* screen = FrameBuffer();
    int bodyColours[4] = {0, 0, 0, 0};
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const int at = y * 320 + x;
        const int now = screen[at];
        if (body[at]) ++bodyColours[now];
        if (now != PixelOf(picture, x, y)) {
          ASSERT_TRUE(body[at] || head[at] || note[at]) << "changed at " << x << "," << y;
        }
      }
    const int bodySize = bodyColours[0] + bodyColours[1] + bodyColours[2] + bodyColours[3];
    switch (n) {
      case 4:  // orange: the checkerboard of 2 and 3, the note green again
      case 9:  // pink
        EXPECT_EQ(bodyColours[1], 0);
        EXPECT_GT(bodyColours[2], bodySize / 3);
        EXPECT_GT(bodyColours[3], bodySize / 3);
        break;
      case 10:  // grey: the interleave pattern on black
        EXPECT_GT(bodyColours[0], bodySize / 3);
        EXPECT_GT(bodyColours[3], bodySize / 3);
        break;
      default: break;
    }
    if (n == 4) {
      for (int at = 0; at < 320 * 200; ++at) {
        if (note[at]) {
          ASSERT_EQ(screen[at], 1);
        }
      }
    }
    DecodedPicture shown = picture;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; x += 4) {
        uint8_t byte = 0;
        for (int k = 0; k < 4; ++k) byte = uint8_t(byte << 2 | screen[y * 320 + x + k]);
        shown.image[4 + std::size_t(y) * 80 + x / 4] = byte;
      }
    ExpectPlaces(shown, GuitarTextPlaces());
  }
}

// netpbm's reader against ours, on every picture of the installation, in
// the colours of each file's own header palette.
TEST(InstalledPictures, NetpbmReadsTheSamePixels) {
  if (!HavePcxtoppm()) GTEST_SKIP() << "no pcxtoppm";
  namespace fs = std::filesystem;
  const std::string tmp = MakeRunDir("pcxcheck");
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(std::string(LEXITUT_TEST_DATA) + "/anglpic")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".pcx" && ext != ".pcc") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const bool large = ext == ".pcx" || name == "anglais.pcc";
    const DecodedPicture p = LoadInstalledPicture(name, large ? ImageBufferSize : SmallImageBufferSize);
    const std::vector<uint8_t> file = ReadInstalledPicture(name);
    RgbImage netpbm;
    ASSERT_TRUE(ReadThroughPcxtoppm(entry.path().string(), tmp + "/out.ppm", netpbm));
    ASSERT_EQ(netpbm.width, p.width);
    ASSERT_EQ(netpbm.height, p.height);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int index = PixelOf(p, x, y);
        const unsigned char* want = &file[16 + 3 * index];
        const unsigned char* got = &netpbm.rgb[(std::size_t(y) * p.width + x) * 3];
        ASSERT_TRUE(want[0] == got[0] && want[1] == got[1] && want[2] == got[2]) << "pixel " << x << "," << y;
      }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
