// Shared helpers of the picture tests: installed pictures decoded as the
// lessons decode them, the check that a buffer's limit cost a picture
// nothing, and netpbm's PCX reader as a second opinion.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A picture in the CGA image layout PutImage takes.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::size_t fileLength = 0;  // of the bytes decoded
  std::vector<uint8_t> image;  // the whole buffer, zero where nothing was decoded
};

std::vector<uint8_t> ReadInstalledPicture(const std::string& name);

// A picture of one colour written to anglpic/NAME under the current
// directory (a piece's run directory), for a run that reads it.
void WritePicture(const std::string& name, int width, int height, uint8_t colour);

// The bytes decoded whole into an image buffer of bufferSize bytes, with
// the limit that buffer sets (its last index, bufferSize - 1).
DecodedPicture DecodePicture(const std::vector<uint8_t>& file, std::size_t bufferSize);
// The installed picture NAME, the whole file.
DecodedPicture DecodeInstalledPicture(const std::string& name, std::size_t bufferSize);
// The installed picture NAME as the loaders read it: no further than a file
// buffer of bufferSize bytes. fileLength is the whole file's.
DecodedPicture LoadInstalledPicture(const std::string& name, std::size_t bufferSize);

// Palette index 0..3 of pixel (x, y).
int PixelOf(const DecodedPicture& p, int x, int y);

// What `bounded` holds of `file` is all of it: decoding without a limit
// gives the same header and rows (no run was dropped) and nothing after
// them (no data past the rows).
::testing::AssertionResult RowsDecodeWhole(const std::vector<uint8_t>& file, const DecodedPicture& bounded);

// A picture as netpbm reads it: 3 bytes a pixel, red first, rows from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

bool HavePcxtoppm();
// The PCX file at pcxPath through pcxtoppm, its P6 output written to ppmPath.
::testing::AssertionResult ReadThroughPcxtoppm(const std::string& pcxPath, const std::string& ppmPath, RgbImage& out);
