// The PCX encoder of the picture tools: 2 bits a pixel, one plane, each row
// run-length encoded on its own, as every PCX reader expects.

#include "pictures/pictures.h"
#include "pictures/words.h"
#include "platform/graph.h"

std::vector<uint8_t> EncodePcx(int width, int height, const uint8_t* pixels, int mode) {
  const int bytesPerLine = width / 4;
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;  // PCX
  out[1] = 5;   // version with a palette in the header
  out[2] = 1;   // run-length encoded
  out[3] = 2;   // bits a pixel
  StoreWord(out.data(), 4, 0);
  StoreWord(out.data(), 6, 0);
  StoreWord(out.data(), 8, unsigned(width - 1));
  StoreWord(out.data(), 10, unsigned(height - 1));
  StoreWord(out.data(), 12, 72);
  StoreWord(out.data(), 14, 72);
  // The first four header palette entries are the picture's real colours.
  for (int i = 0; i < 4; ++i) {
    const uint32_t rgb = PaletteColour(mode, i);
    out[16 + 3 * i] = uint8_t(rgb >> 16);
    out[17 + 3 * i] = uint8_t(rgb >> 8);
    out[18 + 3 * i] = uint8_t(rgb);
  }
  out[65] = 1;  // planes
  StoreWord(out.data(), 66, unsigned(bytesPerLine));
  StoreWord(out.data(), 68, 1);  // colour palette
  // The course's reader takes the height from here (where other writers
  // keep a screen size), so it is the picture's own height.
  StoreWord(out.data(), 70, unsigned(height));

  std::vector<uint8_t> row(std::size_t(bytesPerLine > 0 ? bytesPerLine : 0));
  for (int y = 0; y < height; ++y) {
    for (int b = 0; b < bytesPerLine; ++b) {
      uint8_t byte = 0;
      for (int k = 0; k < 4; ++k)
        byte = uint8_t(byte << 2 | (pixels[std::size_t(y) * width + 4 * b + k] & 3));
      row[b] = byte;
    }
    for (int b = 0; b < bytesPerLine;) {
      int run = 1;
      while (b + run < bytesPerLine && run < 63 && row[b + run] == row[b]) ++run;
      if (run > 1 || row[b] >= 192) out.push_back(uint8_t(192 | run));
      out.push_back(row[b]);
      b += run;
    }
  }
  return out;
}
