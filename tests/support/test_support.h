// Shared helpers of the tests.
#pragma once
#include <string>

// Path of the built program and of the source tree's data directory.
std::string LexitutBinary();
std::string SourceDataDir();
// A fresh empty directory under the system's temporary directory, removed
// when the test process ends with its tests passed.
std::string MakeTempDir(const std::string& prefix);
