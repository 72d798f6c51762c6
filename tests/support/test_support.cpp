/*
 * Binds the general harness to one program and gathers the checks its tests share. The start and
 * run helpers hand the built binary's path to StartProgram and RunProgram, and a global
 * environment keeps the run directories once a test has failed. The pixel helpers work as a pair
 * on one probe list: ReportPixels runs inside the piece, ExpectedPixels in the test, and
 * ExpectReported compares the two by name.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/graph.h"

std::string LexitutBinary() { return LEXITUT_BINARY; }
std::string SourceDataDir() { return LEXITUT_TEST_DATA; }

namespace {

// The run directories are kept for a look when a test failed.
class KeepDirectoriesOfAFailure : public testing::Environment {
 public:
  void TearDown() override {
    if (testing::UnitTest::GetInstance()->Failed()) KeepRunDirs();
  }
};

// GoogleTest takes ownership of the environment and deletes it, so nothing here may free it.
[[maybe_unused]] testing::Environment* const keepOnFailure =
    testing::AddGlobalTestEnvironment(new KeepDirectoriesOfAFailure);

}  // namespace

StartedRun StartLexitut(const RunSetup& setup, const std::vector<std::string>& args) {
  return StartProgram(LexitutBinary(), setup, args);
}

RunResult RunLexitut(const RunSetup& setup, const std::vector<std::string>& args) {
  return RunProgram(LexitutBinary(), setup, args);
}

Env WithoutDisplay() {
  return {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"LEXITUT_KEYS", ""}};
}

void ExpectReported(const RunResult& run, const NamedValues& expected) {
  const std::map<std::string, std::string> reported = ReportedValues(run);
  for (const auto& [name, value] : expected) {
    const auto found = reported.find(name);
    // A missing name fails without ending the loop, so the remaining names are still compared.
    if (found == reported.end()) ADD_FAILURE() << "not reported: " << name << "\nreport:\n" << run.report;
    else EXPECT_EQ(found->second, value) << name;
  }
}

void ReportPixels(const std::vector<PixelProbe>& probes) {
  for (const PixelProbe& p : probes) ReportValue(p.name, GetPixel(p.x, p.y));
}

NamedValues ExpectedPixels(const std::vector<PixelProbe>& probes) {
  NamedValues expected;
  for (const PixelProbe& p : probes) expected.emplace_back(p.name, std::to_string(p.colour));
  return expected;
}
