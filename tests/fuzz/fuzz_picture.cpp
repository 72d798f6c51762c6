// The picture decoder on any bytes, into buffers of exactly the sizes the
// course gives it, then the image drawn at every place the course draws a
// picture of that kind. AddressSanitizer sees any byte read or written
// outside a buffer.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "pictures/pictures.h"
#include "platform/graph.h"

namespace {

struct Place {
  int x, y;
};
// The full-screen pictures are put at 0,0; the small ones at the logo's, the
// body's, the persons' and the object frames' places (0,0 reads the most).
constexpr Place LargePlaces[] = {{0, 0}};
constexpr Place SmallPlaces[] = {{0, 0},     {128, 0},   {224, 0},   {200, 90}, {210, 134},
                                 {222, 111}, {224, 100}, {200, 120}, {20, 60},  {170, 120}};

void DecodeAndDraw(const uint8_t* data, std::size_t size, std::size_t bufferSize, const Place* places,
                   std::size_t placeCount) {
  // The file buffer holds what the read gets: at most the buffer's size.
  const std::size_t length = size < bufferSize ? size : bufferSize;
  std::unique_ptr<uint8_t[]> file(new uint8_t[bufferSize]);
  std::unique_ptr<uint8_t[]> image(new uint8_t[bufferSize]);
  std::memcpy(file.get(), data, length);
  std::memset(image.get(), 0, bufferSize);
  int width = 0, height = 0;
  const bool sound = DecodePictureBytes(file.get(), length, bufferSize - 1, image.get(), width, height);
  if (!sound && (image[0] != 0xFF || image[1] != 0xFF)) std::abort();  // drawable damage
  for (std::size_t i = 0; i < placeCount; ++i) PutImage(places[i].x, places[i].y, image.get(), NormalPut);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartScreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  DecodeAndDraw(data, size, ImageBufferSize, LargePlaces, std::size(LargePlaces));
  DecodeAndDraw(data, size, SmallImageBufferSize, SmallPlaces, std::size(SmallPlaces));
  return 0;
}
