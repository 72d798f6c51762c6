// Shared helpers of the tests.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

// Path of the built program and of the source tree's data directory.
std::string LexitutBinary();
std::string SourceDataDir();
// A fresh empty directory under the system's temporary directory, removed
// when the test process ends with its tests passed (MakeRunDir's rule).
std::string MakeTempDir(const std::string& prefix);

// The built program (LexitutBinary) as a child, with the harness's setup.
StartedRun StartLexitut(const RunSetup& setup, const std::vector<std::string>& args = {});
RunResult RunLexitut(const RunSetup& setup, const std::vector<std::string>& args = {});

// Named checks on what a piece reported with ReportValue: each name has its
// value, and nothing else was reported. A failure names the check.
using NamedValues = std::vector<std::pair<std::string, std::string>>;
void ExpectReported(const RunResult& run, const NamedValues& expected);
