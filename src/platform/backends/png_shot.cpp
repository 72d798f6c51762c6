// Screenshots as PNG files, written with libpng.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/private/backend.h"
#include "platform/graph.h"

namespace {

// Writes one RGB frame to a PNG file: it opens the file, creates libpng's two structures, points
// at the rows in the caller's buffer, then writes header, pixels and trailer in that order. Each
// exit after the file opens also closes it.
bool WritePngShot(const std::string& path, const uint8_t* rgb, std::string& error) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(out);
    error = "cannot start libpng";
    return false;
  }
  std::vector<png_bytep> rowPointers(ScreenHeight);
  // The pixels are not copied: row y starts y * ScreenWidth * 3 bytes into `rgb`. The cast only
  // satisfies libpng's non-const row type.
  for (int y = 0; y < ScreenHeight; ++y)
    rowPointers[std::size_t(y)] = const_cast<png_bytep>(rgb + std::size_t(y) * ScreenWidth * 3);
  // libpng reports failures by jumping back here; nothing with a destructor
  // is created between setjmp and the end.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    error = "cannot write " + path;
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what stdio still buffers, so a full disk may show only here.
  return std::fclose(out) == 0;
}

const ShotWriterRegistration registered{&WritePngShot};

}  // namespace
