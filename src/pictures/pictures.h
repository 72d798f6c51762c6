// Picture files: PCX pictures read whole into a file buffer and decoded into
// the CGA image layout that PutImage takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "platform/text.h"

constexpr std::size_t ImageBufferSize = 16006;      // ".pcx" pictures
constexpr std::size_t SmallImageBufferSize = 2501;  // ".pcc" pictures

// Read and decode into `image`, drawing nothing; return only on success (a missing, unreadable or
// damaged picture ends the program with a message and exit code 2, 3 for a missing directory).
void ReadPcxPicture(const Text& name, uint8_t* image, uint8_t* fileBuffer);
void ReadPccPicture(const Text& name, uint8_t* image, uint8_t* fileBuffer);
// The same, taking the image and its file buffer from the heap (so from the
// innermost open scope); returns the image.
uint8_t* LoadPcxPicture(const Text& name);
uint8_t* LoadPccPicture(const Text& name);
// 0 on success, -1 when the file cannot be opened, -2 when its header is
// damaged (the image is then empty: PutImage draws nothing).
int DecodePcx(const Text& name, uint8_t* image, uint8_t* fileBuffer, int& width, int& height);
int DecodePcc(const Text& name, uint8_t* image, uint8_t* fileBuffer, int& width, int& height);
// The decoder proper, on bytes already read; `last` is the buffer's last index.
// False when the header is damaged: not a PCX marker, not run-length encoded,
// not 2 bits a pixel in one plane, shorter than 128 bytes, or a size whose
// rows do not fit the buffer. A short body is decoded as far as it goes.
bool DecodePictureBytes(const uint8_t* file, std::size_t fileLength, std::size_t last,
                        uint8_t* image, int& width, int& height);

// Encoder for tools and tests: 2 bits a pixel, one plane, run-length encoded,
// with a header whose palette gives the picture's real colours in `mode`.
// `pixels` holds width*height palette indices; width is a multiple of 4.
std::vector<uint8_t> EncodePcx(int width, int height, const uint8_t* pixels, int mode);
