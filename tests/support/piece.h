// A piece of the course run by the real PlatformMain in a fork of the test
// program, and what the piece reports back. Linked only into the unit tests,
// so that the scenario runner needs no platform.
#pragma once
#include <string>

#include "support/harness.h"

// PlatformMain(piece) in a fork of this process.
StartedRun StartPiece(const RunSetup& setup, void (*piece)());
RunResult RunPiece(const RunSetup& setup, void (*piece)());

// In the child's piece: what it reports to the test (RunResult::report).
void Report(const std::string& text);
// A named value, one "name=value" line (the name without "=" or a line
// break); read back with ReportedValues.
void ReportValue(const std::string& name, const std::string& value);
void ReportValue(const std::string& name, int value);
