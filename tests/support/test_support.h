// Shared helpers of the tests.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"
#include "support/piece.h"

// Path of the built program and of the source tree's data directory.
std::string LexitutBinary();
std::string SourceDataDir();

// The built program (LexitutBinary) as a child, with the harness's setup.
StartedRun StartLexitut(const RunSetup& setup, const std::vector<std::string>& args = {});
RunResult RunLexitut(const RunSetup& setup, const std::vector<std::string>& args = {});
// The environment of a run that finds no display and no key script.
Env WithoutDisplay();

// Named checks on what a piece reported with ReportValue: each name was
// reported, with its value. A failure names the check.
using NamedValues = std::vector<std::pair<std::string, std::string>>;
void ExpectReported(const RunResult& run, const NamedValues& expected);

// A pixel a drawing test looks at: what it shows, where, and its colour.
struct PixelProbe {
  std::string name;
  int x, y, colour;
};
// In the piece: each probe's colour on the screen, under the probe's name.
void ReportPixels(const std::vector<PixelProbe>& probes);
// In the test: what ReportPixels gives when every probe has its colour.
NamedValues ExpectedPixels(const std::vector<PixelProbe>& probes);
