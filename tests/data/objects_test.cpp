// The object pictures of the three object lessons: each file under its
// name, decoding whole in a small image buffer, and lying inside its frame
// when drawn the way the lessons draw it (picture, eraser bars, 3-pixel
// frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"

namespace {

struct Box {
  int x1, y1, x2, y2;
};

struct FramedItem {
  int item;
  const char* stem;  // host file name without ".pcc", UTF-8
  int x, y;          // where the picture is put
  std::vector<Box> bars;
  Box frame;
};

// The frames table of the object lessons.
const std::vector<FramedItem>& Items() {
  static const std::vector<FramedItem> items = {
      {1, "bouteill", 50, 45, {{100, 45, 105, 120}}, {50, 45, 100, 102}},
      {2, "crayon", 50, 45, {{96, 45, 100, 145}}, {50, 45, 96, 131}},
      {3, "gâteau", 50, 45, {{111, 45, 125, 90}}, {50, 45, 111, 84}},
      {4, "télévisi", 50, 45, {{140, 45, 145, 140}}, {50, 45, 140, 134}},
      {5, "arbre", 50, 45, {{50, 150, 140, 160}, {132, 45, 140, 153}}, {50, 45, 132, 150}},
      {6, "maison", 50, 45, {{140, 45, 147, 135}}, {50, 45, 140, 131}},
      {7, "lune", 50, 45, {{140, 45, 147, 120}}, {50, 45, 140, 117}},
      {8, "table", 30, 45, {{152, 45, 158, 130}, {30, 122, 158, 127}}, {30, 45, 152, 122}},
      {9, "soleil", 50, 45, {{139, 45, 147, 140}}, {50, 45, 133, 130}},
      {10, "manteau", 50, 45, {{120, 45, 123, 150}}, {50, 45, 120, 144}},
      {11, "chausset", 50, 45, {{110, 45, 115, 110}}, {50, 45, 110, 103}},
      {12, "chemise", 50, 45, {{109, 45, 113, 108}}, {50, 45, 109, 102}},
      {13, "écharpe", 50, 45, {}, {50, 45, 113, 107}},
      {14, "pull", 50, 45, {{118, 45, 125, 115}}, {50, 45, 118, 111}},
      {15, "chapeau", 50, 45, {{96, 45, 100, 95}}, {50, 45, 96, 91}},
      {16, "pantalon", 50, 45, {{112, 45, 115, 150}}, {50, 45, 112, 147}},
      {17, "blouson", 50, 45, {{108, 45, 114, 105}}, {50, 45, 108, 101}},
      {18, "bonnet", 50, 45, {}, {50, 45, 82, 75}},
      {19, "robe", 50, 45, {{115, 45, 122, 152}}, {50, 45, 115, 152}},
      {20, "gant", 50, 45, {}, {50, 45, 115, 98}},
      {21, "chaussur", 50, 45, {{119, 45, 125, 117}}, {50, 45, 119, 111}},
      {22, "botte", 50, 45, {{119, 45, 125, 117}}, {50, 45, 119, 111}},
      {23, "jupe", 50, 45, {{90, 45, 100, 117}}, {50, 45, 90, 112}},
      {24, "chien", 50, 45, {{132, 45, 140, 132}}, {50, 45, 132, 127}},
      {25, "chat", 50, 45, {{115, 45, 128, 130}}, {50, 45, 115, 127}},
      {26, "poisson", 50, 45, {{121, 45, 132, 115}}, {50, 45, 121, 109}},
      {27, "vache", 50, 45, {{160, 45, 165, 140}}, {50, 45, 160, 120}},
      {28, "poule", 50, 45, {{146, 45, 153, 142}}, {50, 45, 146, 138}},
      {29, "tortue", 50, 45, {{124, 45, 130, 100}}, {50, 45, 124, 90}},
      {30, "lapin", 50, 45, {{116, 45, 127, 113}}, {50, 45, 116, 108}},
      {31, "éléphant", 50, 45, {{147, 45, 155, 115}}, {50, 45, 147, 108}},
      {32, "serpent", 50, 45, {{100, 45, 105, 130}}, {50, 45, 100, 127}},
      {33, "cheval", 50, 45, {{130, 45, 140, 121}}, {50, 45, 130, 118}},
      {34, "canard", 50, 45, {{122, 45, 133, 141}}, {50, 45, 122, 138}},
      {35, "grenouil", 50, 45, {{108, 45, 115, 100}}, {50, 45, 108, 93}},
      {36, "autruche", 50, 45, {{123, 45, 131, 122}}, {50, 45, 123, 119}},
      {37, "crabe", 50, 45, {{118, 45, 130, 115}}, {50, 45, 118, 110}},
      {38, "chèvre", 50, 45, {{126, 45, 130, 110}}, {50, 45, 126, 103}},
      {39, "porc", 50, 45, {{134, 45, 138, 110}}, {50, 45, 134, 107}},
      {40, "pingouin", 50, 45, {{97, 45, 100, 122}}, {50, 45, 97, 117}},
      {41, "papillon", 50, 45, {}, {50, 45, 114, 107}},
      {42, "singe", 50, 45, {{120, 45, 125, 120}}, {50, 45, 120, 112}},
      {43, "kangouro", 50, 45, {{120, 45, 125, 120}}, {50, 45, 120, 112}},
      {44, "hippopot", 50, 45, {{140, 45, 145, 120}}, {50, 45, 140, 114}},
      {45, "zèbre", 50, 45, {{127, 45, 132, 112}}, {50, 45, 127, 107}},
      {46, "lion", 50, 45, {{144, 45, 146, 115}}, {50, 45, 144, 115}},
      {47, "gazelle", 50, 45, {}, {50, 45, 130, 130}},
      {48, "chameau", 50, 45, {{137, 45, 145, 125}}, {50, 45, 137, 125}},
      {49, "léopard", 50, 45, {{140, 45, 145, 135}}, {50, 45, 140, 135}},
  };
  return items;
}

int ModeOf(int item) { return item <= 23 ? CGAC1 : CGAC0; }

std::vector<uint8_t> ReadPicture(const std::string& stem) {
  std::ifstream in(std::string(LEXITUT_TEST_DATA) + "/anglpic/" + stem + ".pcc", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> image;
};

Picture Decode(const std::vector<uint8_t>& file, std::size_t bufferSize) {
  Picture p;
  p.image.assign(bufferSize, 0);
  DecodePictureBytes(file.data(), file.size(), bufferSize - 1, p.image.data(), p.width, p.height);
  return p;
}

// The same size of picture, every pixel in `colour`.
std::vector<uint8_t> SolidImage(int width, int height, int colour) {
  std::vector<uint8_t> image(4 + std::size_t(width / 4) * height, uint8_t(colour * 0x55));
  image[0] = uint8_t((width - 1) & 0xFF);
  image[1] = uint8_t((width - 1) >> 8);
  image[2] = uint8_t((height - 1) & 0xFF);
  image[3] = uint8_t((height - 1) >> 8);
  return image;
}

// As the lessons draw an item: the picture area wiped in colour 1, the
// picture, the eraser bars in colour 1, the frame 3 pixels thick in black.
void DrawFramed(const FramedItem& f, const uint8_t* image) {
  int driver = CGA, mode = ModeOf(f.item);
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 1);
  Bar(28, 40, 170, 160);
  PutImage(f.x, f.y, image, NormalPut);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(0);
  for (const Box& b : f.bars) Bar(b.x1, b.y1, b.x2, b.y2);
  Rectangle(f.frame.x1, f.frame.y1, f.frame.x2, f.frame.y2);
  SetLineStyle(SolidLn, 0, NormWidth);
}

// Inside the frame line: a 3-pixel line covers one pixel either side of
// the frame's coordinates.
bool Inner(const FramedItem& f, int x, int y) {
  return x >= f.frame.x1 + 2 && x <= f.frame.x2 - 2 && y >= f.frame.y1 + 2 && y <= f.frame.y2 - 2;
}

TEST(ObjectPictures, EachFileDecodesWholeInASmallImageBuffer) {
  for (const FramedItem& f : Items()) {
    SCOPED_TRACE(f.stem);
    const std::vector<uint8_t> file = ReadPicture(f.stem);
    ASSERT_GT(file.size(), 128u) << "missing or empty";
    EXPECT_LE(file.size(), SmallImageBufferSize) << "longer than the file buffer";
    const Picture p = Decode(file, SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    ASSERT_GT(p.height, 0);
    EXPECT_EQ(p.width % 4, 0);
    // The decoder keeps a run only while it ends before index 2499.
    EXPECT_LE(std::size_t(p.width / 4 * p.height), SmallImageBufferSize - 6);
    const Picture unbounded = Decode(file, 1 << 16);
    const std::size_t bytes = 4 + std::size_t(p.width / 4) * p.height;
    EXPECT_TRUE(std::equal(p.image.begin(), p.image.begin() + bytes, unbounded.image.begin()))
        << "a run was dropped";
    EXPECT_EQ(std::count(unbounded.image.begin() + bytes, unbounded.image.end(), 0),
              std::ptrdiff_t(unbounded.image.size() - bytes))
        << "more data than the picture's rows";
    // The header palette names the colours the picture is shown in, for
    // other PCX readers.
    for (int i = 0; i < 4; ++i) {
      const uint32_t rgb = PaletteColour(ModeOf(f.item), i);
      EXPECT_EQ(file[16 + 3 * i], uint8_t(rgb >> 16)) << "colour " << i;
      EXPECT_EQ(file[17 + 3 * i], uint8_t(rgb >> 8)) << "colour " << i;
      EXPECT_EQ(file[18 + 3 * i], uint8_t(rgb)) << "colour " << i;
    }
  }
}

TEST(ObjectPictures, NothingShowsOutsideTheFrame) {
  // A picture of the same size in colour 2 shows where any picture of that
  // size could show: only inside the frame line, whatever it holds.
  for (const FramedItem& f : Items()) {
    SCOPED_TRACE(f.stem);
    const Picture p = Decode(ReadPicture(f.stem), SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    DrawFramed(f, SolidImage(p.width, p.height, 2).data());
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (!Inner(f, x, y)) {
          ASSERT_NE(GetPixel(x, y), 2) << "at " << x << "," << y;
        }
  }
}

int PixelOf(const Picture& p, int x, int y) {
  return p.image[4 + std::size_t(y) * (p.width / 4) + x / 4] >> (6 - 2 * (x % 4)) & 3;
}

// Pixels the drawing covers: all but the background reached from the
// picture's edge without crossing a line (colour-1 areas inside the
// outline count as drawn).
int CoveredArea(const Picture& p) {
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
  for (const FramedItem& f : Items()) {
    SCOPED_TRACE(f.stem);
    const Picture p = Decode(ReadPicture(f.stem), SmallImageBufferSize);
    ASSERT_GT(p.width, 0);
    int counts[4] = {};
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int c = PixelOf(p, x, y);
        if (c == 1) continue;
        ASSERT_TRUE(Inner(f, f.x + x, f.y + y)) << "colour " << c << " at " << x << "," << y;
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
        if (Inner(f, f.x + x, f.y + y)) {
          ASSERT_EQ(GetPixel(f.x + x, f.y + y), PixelOf(p, x, y)) << x << "," << y;
        }
  }
}

}  // namespace
