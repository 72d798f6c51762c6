/*
 * Runs a function under PlatformMain in a forked child and carries its reports back in report.txt.
 * The child alone opens that file, Report adds to it, and FinishRun reads it in the parent.
 */
#include "support/piece.h"

#include <unistd.h>

#include <cstdio>

#include "platform/platform.h"

namespace {

// The child's report.txt, open while its piece runs.
std::FILE*& ReportFile() {
  static std::FILE* file = nullptr;
  return file;
}

}  // namespace

StartedRun StartPiece(const RunSetup& setup, void (*piece)()) {
  StartedRun run = StartChild(setup);
  if (run.pid != 0) return run;
  ReportFile() = std::fopen((run.dir + "/report.txt").c_str(), "w");
  const int code = PlatformMain(piece);
  // _exit flushes no stdio buffers, so all open streams are written out here first.
  std::fflush(nullptr);
  _exit(code);
}

RunResult RunPiece(const RunSetup& setup, void (*piece)()) { return FinishRun(StartPiece(setup, piece)); }

void Report(const std::string& text) {
  if (ReportFile() == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), ReportFile());
  std::fflush(ReportFile());
}

void ReportValue(const std::string& name, const std::string& value) { Report(name + "=" + value + "\n"); }
void ReportValue(const std::string& name, int value) { ReportValue(name, std::to_string(value)); }
