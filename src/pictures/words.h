// The 16-bit words of the picture files and of the image buffer's header:
// low byte first.
#pragma once
#include <cstddef>
#include <cstdint>

inline void StoreWord(uint8_t* bytes, std::size_t offset, unsigned value) {
  bytes[offset] = uint8_t(value & 0xFF);
  bytes[offset + 1] = uint8_t(value >> 8 & 0xFF);
}
