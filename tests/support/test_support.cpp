#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

std::string LexitutBinary() { return LEXITUT_BINARY; }
std::string SourceDataDir() { return LEXITUT_TEST_DATA; }

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}
