#include "support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

std::string LexitutBinary() { return LEXITUT_BINARY; }
std::string SourceDataDir() { return LEXITUT_TEST_DATA; }

namespace {

// The directories this test process made. They are removed when it ends
// after its tests passed, and kept for a look when one failed (or when
// LEXITUT_KEEP_TEST_DIRS is set). Only the process that made them removes
// them: a forked child that exits must not take them from its parent.
struct TempDirs {
  pid_t owner = getpid();
  std::vector<std::string> paths;
  ~TempDirs() {
    if (getpid() != owner || std::getenv("LEXITUT_KEEP_TEST_DIRS") != nullptr) return;
    const testing::UnitTest* tests = testing::UnitTest::GetInstance();
    if (tests != nullptr && tests->Failed()) return;
    std::error_code ignored;
    for (const std::string& path : paths) std::filesystem::remove_all(path, ignored);
  }
};

TempDirs& Made() {
  static TempDirs dirs;
  return dirs;
}

}  // namespace

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  Made().paths.push_back(pattern);
  return pattern;
}
