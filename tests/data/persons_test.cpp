// The persons' pictures as the lessons use them: sizes against their buffers,
// their places on the screen, and the body picture under the body lesson's
// pointer lines.
#include <gtest/gtest.h>

#include <vector>

#include "lessons/body.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "support/picture_checks.h"

namespace {

void WhiteScreen() {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 3);
  Bar(0, 0, 319, 199);
}

// The body picture as the lessons compose it, before the white block.
void ComposeBody() {
  static const DecodedPicture top = DecodeInstalledPicture("haut_cor.pcc", SmallImageBufferSize);
  static const DecodedPicture middle = DecodeInstalledPicture("milieu_c.pcc", SmallImageBufferSize);
  static const DecodedPicture bottom = DecodeInstalledPicture("bas_corp.pcc", SmallImageBufferSize);
  WhiteScreen();
  PutImage(224, 0, top.image.data(), NormalPut);
  PutImage(200, 90, middle.image.data(), NormalPut);
  PutImage(210, 134, bottom.image.data(), NormalPut);
}

TEST(Persons, EachPictureFitsItsBufferAndItsPlaces) {
  struct Case {
    const char* name;
    std::size_t buffer;
    int width, height;
    std::vector<std::pair<int, int>> places;
  };
  const Case cases[] = {
      {"haut_cor.pcc", SmallImageBufferSize, 96, 100, {{224, 0}, {224, 100}}},
      {"milieu_c.pcc", SmallImageBufferSize, 80, 44, {{200, 90}}},
      {"bas_corp.pcc", SmallImageBufferSize, 72, 66, {{210, 134}}},
      {"prof.pcc", SmallImageBufferSize, 96, 80, {{200, 120}}},
      {"anglais.pcc", ImageBufferSize, 96, 89, {{222, 111}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = ReadInstalledPicture(c.name);
    const DecodedPicture p = DecodePicture(file, c.buffer);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.width % 4, 0);
    // The file goes whole into the file buffer, and the data decodes whole:
    // the decoder keeps a run only while it ends 2 bytes before the buffer's end.
    EXPECT_LE(p.fileLength, c.buffer);
    EXPECT_LE(std::size_t(p.width / 4 * p.height), c.buffer - 6);
    EXPECT_TRUE(RowsDecodeWhole(file, p));
    // PutImage draws nothing of a picture that would pass the right edge.
    for (auto [x, y] : c.places) EXPECT_LE(x + p.width, 320) << x << "," << y;
  }
  // The Englishman stands inside the screen's last row.
  EXPECT_LE(111 + DecodeInstalledPicture("anglais.pcc", ImageBufferSize).height, 200);
}

TEST(Persons, PicturesBlendWithTheirBackgroundAndSurviveTheWipes) {
  // The teacher on white; the numbers lesson wipes x <= 210 from y 146 on,
  // so nothing of him lies in his first 11 columns from his row 26 on.
  const DecodedPicture teacher = DecodeInstalledPicture("prof.pcc", SmallImageBufferSize);
  for (int y = 0; y < teacher.height; ++y)
    for (int x = 0; x < teacher.width; ++x) {
      if (y >= 26 && x <= 10) {
        ASSERT_EQ(PixelOf(teacher, x, y), 3) << x << "," << y;
      }
      if (y == 0 || x == 0 || x == teacher.width - 1) {
        if (x > 30 && y == 0) continue;  // the top of the head touches the top edge
        ASSERT_EQ(PixelOf(teacher, x, y), 3) << x << "," << y;
      }
    }
  // The Englishman on the animals lesson's colour 1; the lesson paints its
  // 3-pixel line in colour 1 over x 316..318, his columns from 94 on.
  const DecodedPicture englishman = DecodeInstalledPicture("anglais.pcc", ImageBufferSize);
  for (int y = 0; y < englishman.height; ++y)
    for (int x = 0; x < englishman.width; ++x) {
      const bool edge = x == 0 || x >= 94 || (y == englishman.height - 1 && x < 20);
      if (edge) {
        ASSERT_EQ(PixelOf(englishman, x, y), 1) << x << "," << y;
      }
    }
  // The upper body alone (object lessons) sits on white too.
  const DecodedPicture top = DecodeInstalledPicture("haut_cor.pcc", SmallImageBufferSize);
  for (int x = 0; x < top.width; ++x) EXPECT_EQ(PixelOf(top, x, 0), 3) << x;
}

TEST(Persons, NothingRightOfTheWhiteBlock) {
  ComposeBody();
  for (int y = 79; y < 200; ++y)
    for (int x = 279; x < 320; ++x) ASSERT_EQ(GetPixel(x, y), 3) << x << "," << y;
}

TEST(Persons, EveryPointerLineEndsOnItsPart) {
  ComposeBody();
  constexpr int Black = 0, Cyan = 1, Skin = 2, White = 3;
  struct Pointer {
    const char* part;
    int x1, y1, x2, y2;
    int colour;  // the part's own colour, at the end or right beside it
  };
  const Pointer pointers[] = {
      {"hair", 298, 31, 260, 31, Black},    {"ear", 298, 51, 268, 51, Skin},    {"nose", 298, 63, 248, 63, Skin},
      {"eye", 220, 56, 243, 56, Black},     {"mouth", 220, 70, 250, 70, Black}, {"neck", 293, 76, 259, 76, Skin},
      {"shoulder", 293, 89, 266, 89, Cyan}, {"arm", 210, 95, 243, 95, Cyan},    {"hand", 196, 120, 220, 120, Skin},
      {"finger", 209, 128, 209, 124, Skin}, {"knee", 273, 155, 263, 155, Skin}, {"thigh", 233, 145, 243, 145, Skin},
      {"foot", 196, 180, 220, 180, Skin},
  };
  for (const Pointer& p : pointers) {
    SCOPED_TRACE(p.part);
    EXPECT_NE(GetPixel(p.x2, p.y2), White) << "the line ends beside the figure";
    bool own = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) own = own || GetPixel(p.x2 + dx, p.y2 + dy) == p.colour;
    EXPECT_TRUE(own) << "no pixel of the part's colour at the end";
    // The last pixel the line toggles is not black, or it would notch a
    // white gap into the part's outline where the line arrives.
    const int sx = (p.x2 > p.x1) - (p.x2 < p.x1), sy = (p.y2 > p.y1) - (p.y2 < p.y1);
    EXPECT_NE(GetPixel(p.x2 - sx, p.y2 - sy), Black);
  }
  // The head's bracket spans y 16 to 70: the hair's top on its top line, the
  // face still on its bottom line.
  int top = -1;
  for (int y = 0; y < 200 && top < 0; ++y)
    for (int x = 0; x < 320; ++x)
      if (GetPixel(x, y) != White) top = y;
  EXPECT_EQ(top, 16);
  int faceOnRow70 = 0;
  for (int x = 230; x < 275; ++x) faceOnRow70 += GetPixel(x, 70) == Skin;
  EXPECT_GT(faceOnRow70, 6);
  // The leg's bracket spans y 129 to 180: the hips on its top line, bare legs
  // on every row from below the shorts down to its bottom line.
  int hips = 0;
  for (int x = 236; x < 270; ++x) hips += GetPixel(x, 129) != White;
  EXPECT_GT(hips, 20);
  for (int y = 142; y <= 180; ++y) {
    int leg = 0;
    for (int x = 225; x < 275; ++x) leg += GetPixel(x, y) == Skin;
    EXPECT_GT(leg, 4) << "row " << y;
  }
}

TEST(Persons, PointerLinesLeaveTheOutlinesWhole) {
  // As the body lesson shows it: the picture, the white block, the lines.
  ComposeBody();
  SetFillStyle(SolidFill, 3);
  Bar(279, 79, 319, 199);
  std::vector<int> before;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) before.push_back(GetPixel(x, y));
  DrawBodyPointers();
  // A line turns what it crosses black; a white pixel it leaves behind is a
  // notch cut into a black outline (two lines meeting toggle their common
  // pixel back to what it was, so it does not change).
  int drawn = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (GetPixel(x, y) != before[std::size_t(y) * 320 + x]) {
        ++drawn;
        EXPECT_EQ(GetPixel(x, y), 0) << x << "," << y;
      }
  EXPECT_GT(drawn, 300);
  // Where the nose, eye, mouth and arm lines cross the face, ear and sleeve.
  const std::pair<int, int> crossings[] = {{263, 63}, {236, 56}, {238, 56}, {239, 56}, {244, 70}, {245, 70}, {232, 95}};
  for (auto [x, y] : crossings) EXPECT_EQ(GetPixel(x, y), 0) << x << "," << y;
}

TEST(Persons, BodyLeavesRoomForTheVerbBubble) {
  // The conjugation screen draws a circle of radius 60 round (152, 80) with
  // its tail's tip at (232, 75), pointing at the mouth.
  ComposeBody();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (GetPixel(x, y) != 3) {
        const int dx = x - 152, dy = y - 80;
        ASSERT_GT(dx * dx + dy * dy, 61 * 61) << x << "," << y;
      }
  EXPECT_EQ(GetPixel(232, 75), 3);
}

}  // namespace
