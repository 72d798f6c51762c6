/*
 * Decodes PCX pictures into CGA image buffers for the tests and checks the result in two ways:
 * against a second decoding with ample room, and through the external pcxtoppm. The bytes from
 * ReadInstalledPicture go through DecodePicture, whose image holds 4 header bytes and then rows of
 * four pixels a byte; PixelOf and RowsDecodeWhole rely on that layout. WritePicture goes the other
 * way and makes a PCX file.
 */
#include "support/picture_checks.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pictures/pictures.h"

namespace {

// NAME in the installation's picture directory.
std::string InstalledPicturePath(const std::string& name) {
  return std::string(LEXITUT_TEST_DATA) + "/anglpic/" + name;
}

}  // namespace

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadInstalledPicture(const std::string& name) {
  std::ifstream in(InstalledPicturePath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DecodedPicture DecodePicture(const std::vector<uint8_t>& file, std::size_t bufferSize) {
  DecodedPicture p;
  p.fileLength = file.size();
  p.image.assign(bufferSize, 0);
  // bufferSize must be at least 1, because the unsigned bufferSize - 1 would wrap round to a huge
  // limit at 0.
  DecodePictureBytes(file.data(), file.size(), bufferSize - 1, p.image.data(), p.width, p.height);
  return p;
}

DecodedPicture DecodeInstalledPicture(const std::string& name, std::size_t bufferSize) {
  return DecodePicture(ReadInstalledPicture(name), bufferSize);
}

DecodedPicture LoadInstalledPicture(const std::string& name, std::size_t bufferSize) {
  std::vector<uint8_t> file = ReadInstalledPicture(name);
  const std::size_t whole = file.size();
  // Cut before decoding, so that the decoder meets the end of the data where a loader's file
  // buffer would end.
  if (file.size() > bufferSize) file.resize(bufferSize);
  DecodedPicture p = DecodePicture(file, bufferSize);
  p.fileLength = whole;
  return p;
}

int PixelOf(const DecodedPicture& p, int x, int y) {
  // The leftmost pixel sits in the top two bits. At width 320, pixel (5, 2) is in byte 4 + 2 * 80
  // + 1 = 165, shifted right by 6 - 2 * 1 = 4.
  return p.image[4 + std::size_t(y) * (p.width / 4) + x / 4] >> (6 - 2 * (x % 4)) & 3;
}

::testing::AssertionResult RowsDecodeWhole(const std::vector<uint8_t>& file, const DecodedPicture& bounded) {
  // The header and the rows: for 320 x 200 that is 4 + 80 * 200 = 16004 bytes.
  const std::size_t bytes = 4 + std::size_t(bounded.width / 4) * bounded.height;
  if (bytes > bounded.image.size())
    return ::testing::AssertionFailure() << "the rows do not fit the buffer: a run was dropped";
  // Room for every run the file could hold (a count byte and its value
  // stand for at most 63 bytes), so nothing is cut here.
  const DecodedPicture unbounded = DecodePicture(file, std::max<std::size_t>(1 << 20, 32 * file.size() + 8));
  if (!std::equal(bounded.image.begin(), bounded.image.begin() + long(bytes), unbounded.image.begin()))
    return ::testing::AssertionFailure() << "a run was dropped";
  // The buffer starts out as zeros, so a byte other than zero behind the rows means the file went
  // on.
  if (std::count(unbounded.image.begin() + long(bytes), unbounded.image.end(), 0) !=
      std::ptrdiff_t(unbounded.image.size() - bytes))
    return ::testing::AssertionFailure() << "more data than the picture's rows";
  return ::testing::AssertionSuccess();
}

bool HavePcxtoppm() { return std::system("command -v pcxtoppm >/dev/null 2>&1") == 0; }

::testing::AssertionResult ReadThroughPcxtoppm(const std::string& pcxPath, const std::string& ppmPath, RgbImage& out) {
  // The paths go into a shell command line, quoted.
  if (pcxPath.find('\'') != std::string::npos || ppmPath.find('\'') != std::string::npos)
    return ::testing::AssertionFailure() << "a quote in a path: " << pcxPath << ", " << ppmPath;
  const std::string command = "pcxtoppm '" + pcxPath + "' > '" + ppmPath + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << "pcxtoppm failed on " << pcxPath;
  std::ifstream in(ppmPath, std::ios::binary);
  std::string magic;
  int maxval = 0;
  // Cleared first, so that a header that breaks off early does not leave the caller's old size
  // standing.
  out.width = out.height = 0;
  in >> magic >> out.width >> out.height >> maxval;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more could swallow
  // pixel bytes that happen to look like spaces.
  in.get();
  if (magic != "P6") return ::testing::AssertionFailure() << "not a P6 file but \"" << magic << "\"";
  // Every picture of the course fits the screen.
  if (out.width < 0 || out.width > 320 || out.height < 0 || out.height > 200)
    return ::testing::AssertionFailure() << "a size of " << out.width << " x " << out.height;
  out.rgb.assign(std::size_t(out.width) * out.height * 3, 0);
  in.read(reinterpret_cast<char*>(out.rgb.data()), std::streamsize(out.rgb.size()));
  return ::testing::AssertionSuccess();
}

void WritePicture(const std::string& name, int width, int height, uint8_t colour) {
  std::filesystem::create_directories("anglpic");
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height), colour);
  std::vector<uint8_t> bytes = EncodePcx(width, height, pixels.data(), 0);
  std::ofstream out("anglpic/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
