// The picture decoder on byte fixtures, the encoder's round trip, and a
// second PCX reader (netpbm's) reading what the encoder writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "support/picture_checks.h"
#include "support/test_support.h"

namespace {

constexpr uint8_t Untouched = 0xAA;

// A 128-byte header with only the fields the decoder reads, then the data.
std::vector<uint8_t> PictureFile(unsigned bytesPerLine, unsigned heightField, unsigned yMax,
                                 const std::vector<uint8_t>& data) {
  std::vector<uint8_t> file(128 + data.size(), 0);
  std::copy(data.begin(), data.end(), file.begin() + 128);
  file[0] = 10;  // PCX
  file[2] = 1;   // run-length encoded
  file[3] = 2;   // bits a pixel
  file[65] = 1;  // planes
  file[10] = uint8_t(yMax);
  file[11] = uint8_t(yMax >> 8);
  file[66] = uint8_t(bytesPerLine);
  file[67] = uint8_t(bytesPerLine >> 8);
  file[70] = uint8_t(heightField);
  file[71] = uint8_t(heightField >> 8);
  return file;
}

struct Decoded {
  std::vector<uint8_t> image;
  int width = -1;
  int height = -1;
};

Decoded Decode(const std::vector<uint8_t>& file, std::size_t last, bool sound = true) {
  Decoded d;
  d.image.assign(last + 1, Untouched);
  EXPECT_EQ(DecodePictureBytes(file.data(), file.size(), last, d.image.data(), d.width, d.height), sound);
  return d;
}

struct SizeCase {
  const char* what;
  unsigned bytesPerLine, heightField, yMax;
  int width, height;
  uint8_t header[4];
};

TEST(PictureDecoder, SizeComesFromTheHeaderClamped) {
  const SizeCase cases[] = {
      {"full screen from Ymax", 80, 0, 199, 320, 200, {63, 1, 199, 0}},
      {"height field used", 20, 31, 0, 80, 31, {79, 0, 30, 0}},
      {"bytes per line 100 clamped", 100, 0, 199, 320, 200, {63, 1, 199, 0}},
      {"screen width in the height field", 16, 320, 49, 64, 50, {63, 0, 49, 0}},
      {"Ymax beyond the screen clamped", 16, 0, 300, 64, 200, {63, 0, 199, 0}},
      {"height field 201 falls back", 16, 201, 9, 64, 10, {63, 0, 9, 0}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded d = Decode(PictureFile(c.bytesPerLine, c.heightField, c.yMax, {}), ImageBufferSize - 1);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(std::vector<uint8_t>(d.image.begin(), d.image.begin() + 4), std::vector<uint8_t>(c.header, c.header + 4));
  }
}

TEST(PictureDecoder, WidthZeroGivesAnEmptyImageThatIsNotDrawn) {
  const Decoded d = Decode(PictureFile(0, 10, 9, {0xC5, 0x55}), 2500);
  EXPECT_EQ(d.width, 0);
  EXPECT_EQ(d.height, 0);
  EXPECT_EQ(d.image[0], 0xFF);
  EXPECT_EQ(d.image[1], 0xFF);
  EXPECT_EQ(d.image[4], Untouched);  // no data decoded
}

struct DataCase {
  const char* what;
  std::size_t last;
  std::vector<uint8_t> data;
  std::vector<uint8_t> expected;  // image[4 ..], Untouched where nothing is written
};

TEST(PictureDecoder, RunLengthData) {
  const uint8_t U = Untouched;
  const DataCase cases[] = {
      {"literals 0..191 stored once", 40, {0, 191, 7}, {0, 191, 7, U}},
      {"count byte repeats the next value", 40, {0xC3, 0xFF, 1}, {0xFF, 0xFF, 0xFF, 1, U}},
      {"count 0 consumes its value byte", 40, {0xC0, 9, 5}, {5, U}},
      {"count byte at the very end stops", 40, {5, 0xC3}, {5, U}},
      // last 20: data may fill indices 4..18 (last - 2), 15 bytes.
      {"run ending at last - 2 is kept", 20, {0xCF, 1}, std::vector<uint8_t>(15, 1)},
      {"run reaching last - 1 is dropped whole",
       20,
       {0xCE, 1, 0xC2, 2},
       [] {
         std::vector<uint8_t> v(14, 1);
         v.push_back(Untouched);
         v.push_back(Untouched);
         return v;
       }()},
      {"every run after a dropped one is dropped",
       20,
       {0xCA, 1, 0xC6, 2, 3},
       [] {
         std::vector<uint8_t> v(10, 1);
         for (int i = 0; i < 7; ++i) v.push_back(Untouched);
         return v;
       }()},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One row of four pixels: the data is not compared with the header.
    const Decoded d = Decode(PictureFile(1, 1, 0, c.data), c.last);
    ASSERT_LE(4 + c.expected.size(), d.image.size());
    EXPECT_EQ(std::vector<uint8_t>(d.image.begin() + 4, d.image.begin() + 4 + c.expected.size()), c.expected);
    EXPECT_EQ(d.image.back(), Untouched);       // index last is never written
    EXPECT_EQ(d.image[c.last - 1], Untouched);  // nor last - 1
  }
}

TEST(PictureDecoder, DecodingStopsOnceTheBufferIsPassed) {
  // After dst passes last the rest of the data is not looked at, however long.
  std::vector<uint8_t> data = {0xFF, 1, 0xFF, 2};
  data.resize(5000, 3);
  const Decoded d = Decode(PictureFile(4, 4, 3, data), 100);
  EXPECT_EQ(d.image[4], 1);
  EXPECT_EQ(d.image[66], 1);
  EXPECT_EQ(d.image[67], Untouched);  // 67 + 63 is beyond the buffer: dropped, and so on
}

// A header that is not one of ours, or that claims more rows than its buffer
// holds (PutImage would read past it), leaves an empty image and says so.
TEST(PictureDecoder, DamagedHeadersAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;  // header byte changed (0: none)
    uint8_t value;
    unsigned bytesPerLine, heightField;
    std::size_t last;
    bool sound;
  } cases[] = {
      {"a full screen fits the large buffer", 0, 10, 80, 200, ImageBufferSize - 1, true},
      {"and not the small one", 0, 10, 80, 200, SmallImageBufferSize - 1, false},
      {"2494 bytes fit the small buffer", 0, 10, 43, 58, SmallImageBufferSize - 1, true},
      {"2496 do not", 0, 10, 48, 52, SmallImageBufferSize - 1, false},
      {"bytes 66-67 48 and 70-71 200", 0, 10, 48, 200, SmallImageBufferSize - 1, false},
      {"not the PCX marker", 0, 0x0B, 4, 4, 100, false},
      {"not run-length encoded", 2, 0, 4, 4, 100, false},
      {"4 bits a pixel", 3, 4, 4, 4, 100, false},
      {"two planes", 65, 2, 4, 4, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> file = PictureFile(c.bytesPerLine, c.heightField, 0, {0xC4, 0x55});
    if (c.at != 0 || c.value != 10) file[c.at] = c.value;
    const Decoded d = Decode(file, c.last, c.sound);
    if (!c.sound) {
      EXPECT_EQ(d.width, 0);
      EXPECT_EQ(d.height, 0);
      EXPECT_EQ(d.image[0], 0xFF);  // PutImage refuses this header
      EXPECT_EQ(d.image[4], Untouched);
    }
  }
  // A header cut short is damaged; a body cut short is read as far as it goes.
  const std::vector<uint8_t> whole = PictureFile(4, 4, 3, {0xC4, 0x55, 7});
  Decode(std::vector<uint8_t>(whole.begin(), whole.begin() + 100), 100, false);
  const Decoded shortBody = Decode(std::vector<uint8_t>(whole.begin(), whole.end() - 1), 100);
  EXPECT_EQ(shortBody.image[7], 0x55);
  EXPECT_EQ(shortBody.image[8], Untouched);
}

// A picture with flat areas, stripes and bytes of 192 and above (which the
// encoder must write as runs of one).
std::vector<uint8_t> TestPixels(int width, int height) {
  std::vector<uint8_t> pixels(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[std::size_t(y) * width + x] = uint8_t(y < height / 3       ? 3
                                                   : y < 2 * height / 3 ? (x / 3 + y) % 4
                                                                        : (x * y / 7) % 4);
  return pixels;
}

std::vector<uint8_t> Unpack(const Decoded& d) {
  std::vector<uint8_t> pixels;
  const int rowBytes = d.width / 4;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x)
      pixels.push_back(d.image[4 + std::size_t(y) * rowBytes + x / 4] >> (6 - 2 * (x % 4)) & 3);
  return pixels;
}

TEST(PictureEncoder, RoundTripsThroughTheDecoder) {
  struct Case {
    int width, height;
    std::size_t last;
  } cases[] = {{320, 200, ImageBufferSize - 1}, {64, 31, SmallImageBufferSize - 1}, {12, 3, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const std::vector<uint8_t> pixels = TestPixels(c.width, c.height);
    const std::vector<uint8_t> file = EncodePcx(c.width, c.height, pixels.data(), CGAC1);
    const Decoded d = Decode(file, c.last);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(Unpack(d), pixels);
  }
}

TEST(PictureEncoder, NetpbmReadsTheSamePixelsInTheRealColours) {
  if (!HavePcxtoppm()) GTEST_SKIP() << "no pcxtoppm";
  const std::string dir = MakeRunDir("pcx");
  const int width = 36, height = 20;
  const std::vector<uint8_t> pixels = TestPixels(width, height);
  for (int mode : {CGAC0, CGAC1}) {
    SCOPED_TRACE(mode);
    const std::vector<uint8_t> file = EncodePcx(width, height, pixels.data(), mode);
    const std::string pcx = dir + "/t.pcx", ppm = dir + "/t.ppm";
    std::ofstream(pcx, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    RgbImage netpbm;
    ASSERT_TRUE(ReadThroughPcxtoppm(pcx, ppm, netpbm));
    ASSERT_EQ(netpbm.width, width);
    ASSERT_EQ(netpbm.height, height);
    const std::vector<unsigned char>& rgb = netpbm.rgb;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const uint32_t want = PaletteColour(mode, pixels[i]);
      const uint32_t got = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
      ASSERT_EQ(got, want) << "pixel " << i;
    }
  }
}

}  // namespace
