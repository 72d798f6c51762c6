// What the fuzz targets share: a run directory of their own, key scripts
// written there, and the program run on them the way main() runs it.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graph.h"
#include "platform/platform.h"

namespace fuzz {

inline std::string& RunDirectory() {
  static std::string dir;
  return dir;
}

// Moves into a fresh directory named after the target (removed when the
// fuzzer ends) and points the course at the committed data.
inline void EnterRunDirectory(const char* name) {
  std::string dir = std::string("/tmp/lexitut-fuzz-") + name + "-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  if (chdir(dir.c_str()) != 0) std::abort();
  RunDirectory() = dir;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(RunDirectory(), ignored);
  });
  setenv("LEXITUT_DATA", LEXITUT_SOURCE_DATADIR, 1);
  setenv("LEXITUT_KEYS", "keys.txt", 1);
  setenv("LEXITUT_SEED", "1", 1);
  unsetenv("LEXITUT_TRACE");
  unsetenv("LEXITUT_SHOTS");
  unsetenv("LEXITUT_VIDEO");
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline std::string ReadFile(const std::string& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  std::fclose(f);
  return bytes;
}

inline void StartScreen() {
  int driver = CGA;
  int mode = CGAC1;
  InitGraph(driver, mode, Text());
}

}  // namespace fuzz
