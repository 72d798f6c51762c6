// Picture files: a PCX picture is read whole into the caller's file buffer and
// its run-length encoded rows are copied into the image buffer behind the
// 4-byte PutImage header.
#include "pictures/pictures.h"

#include <algorithm>
#include <string>

#include "platform/dos.h"
#include "platform/runtime.h"
#include "pictures/words.h"

namespace {

constexpr std::size_t PcxHeaderSize = 128;
constexpr std::size_t PcxBufferLast = ImageBufferSize - 1;       // 16005
constexpr std::size_t PccBufferLast = SmallImageBufferSize - 1;  // 2500

// The DOS result of the last failed open, so the loaders can tell a missing
// picture from a missing directory, and what the host said was wrong.
int lastOpenError = 0;
std::string lastOpenProblem;

// The header bytes every picture of the course has: the PCX marker, run-length
// encoding, two bits a pixel, one plane.
constexpr std::size_t MarkerAt = 0, EncodingAt = 2, BitsAt = 3, PlanesAt = 65;

unsigned Word(const uint8_t* file, std::size_t fileLength, std::size_t offset) {
  if (offset + 1 >= fileLength) return 0;
  return unsigned(file[offset]) | unsigned(file[offset + 1]) << 8;
}

int DecodeFile(const Text& name, uint8_t* image, uint8_t* fileBuffer, std::size_t last, int& width,
               int& height) {
  DosFile file;
  const int opened = DosOpenRead(name, file);
  if (opened != 0) {
    lastOpenError = opened;
    lastOpenProblem = DosOpenProblem(name);
    return -1;
  }
  // A file longer than the buffer is read only as far as it fits.
  std::size_t got = 0;
  const int readResult = DosReadBytes(file, fileBuffer, last + 1, got);
  if (readResult != 0) {
    DosClose(file);
    RunError(readResult, "DecodePcx", name);
  }
  const bool sound = DecodePictureBytes(fileBuffer, got, last, image, width, height);
  DosClose(file);
  return sound ? 0 : -2;
}

// A missing picture cannot be shown: say which one and where it was looked
// for, instead of ending silently as if all were well.
[[noreturn]] void PictureNotFound(const Text& name) {
  if (lastOpenError != DosFileNotFound && lastOpenError != DosPathNotFound)
    FatalMessage(2, "lexitut: picture cannot be read: " + ToUtf8(name) + ": " + lastOpenProblem);
  const int code = lastOpenError == DosPathNotFound ? DosPathNotFound : DosFileNotFound;
  FatalMessage(code, "lexitut: picture not found: " + ToUtf8(name) + " (looked in " +
                         SearchedPlaces(name) + ")");
}

// A picture whose header is not one of ours is not drawn as garbage: the
// course stops as it does for a missing one.
[[noreturn]] void PictureDamaged(const Text& name) {
  FatalMessage(2, "lexitut: picture damaged: " + ToUtf8(name));
}

void Load(int result, const Text& name) {
  if (result == -1) PictureNotFound(name);
  if (result != 0) PictureDamaged(name);
}

}  // namespace

bool DecodePictureBytes(const uint8_t* file, std::size_t fileLength, std::size_t last,
                        uint8_t* image, int& width, int& height) {
  width = int(4 * Word(file, fileLength, 66));
  if (width > 320) width = 320;
  height = int(Word(file, fileLength, 70));
  if (height > 200 || height < 1) height = int(Word(file, fileLength, 10)) + 1;
  if (height > 200) height = 200;
  // Decoded rows may fill indices 4 .. last - 2; PutImage reads width / 4
  // bytes a row for every row the header claims, so a header claiming more
  // would have it read past the buffer.
  const bool headerWhole = fileLength >= PcxHeaderSize;
  const bool ours = headerWhole && file[MarkerAt] == 10 && file[EncodingAt] == 1 &&
                    file[BitsAt] == 2 && file[PlanesAt] == 1;
  const bool fits = std::size_t(width / 4) * std::size_t(height) + 5 <= last;
  if (width == 0 || !ours || !fits) {
    // An empty image, whose header PutImage refuses to draw. No columns
    // is a picture of nothing; the rest is damage.
    const bool sound = width == 0 && ours;
    width = 0;
    height = 0;
    StoreWord(image, 0, 0xFFFF);
    StoreWord(image, 2, 0xFFFF);
    return sound;
  }
  StoreWord(image, 0, unsigned(width - 1));
  StoreWord(image, 2, unsigned(height - 1));

  std::size_t src = PcxHeaderSize;
  std::size_t dst = 4;
  while (src < fileLength && dst <= last) {
    std::size_t n = 1;
    uint8_t v = file[src++];
    if (v >= 192) {
      // A count byte with no value after it ends the data.
      if (src >= fileLength) break;
      n = v % 64;
      v = file[src++];
    }
    // A run that would reach the buffer's last index is dropped whole.
    if (dst + n < last) std::fill_n(image + dst, n, v);
    dst += n;
  }
  return true;
}

int DecodePcx(const Text& name, uint8_t* image, uint8_t* fileBuffer, int& width, int& height) {
  return DecodeFile(name, image, fileBuffer, PcxBufferLast, width, height);
}

int DecodePcc(const Text& name, uint8_t* image, uint8_t* fileBuffer, int& width, int& height) {
  return DecodeFile(name, image, fileBuffer, PccBufferLast, width, height);
}

void ReadPcxPicture(const Text& name, uint8_t* image, uint8_t* fileBuffer) {
  int width = 0;
  int height = 0;
  Load(DecodePcx(name, image, fileBuffer, width, height), name);
}

void ReadPccPicture(const Text& name, uint8_t* image, uint8_t* fileBuffer) {
  int width = 0;
  int height = 0;
  Load(DecodePcc(name, image, fileBuffer, width, height), name);
}

uint8_t* LoadPcxPicture(const Text& name) {
  uint8_t* image = GetMem(ImageBufferSize);
  uint8_t* fileBuffer = GetMem(ImageBufferSize);
  ReadPcxPicture(name, image, fileBuffer);
  return image;
}

uint8_t* LoadPccPicture(const Text& name) {
  uint8_t* image = GetMem(SmallImageBufferSize);
  uint8_t* fileBuffer = GetMem(SmallImageBufferSize);
  ReadPccPicture(name, image, fileBuffer);
  return image;
}
