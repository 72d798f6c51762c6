// Runs a piece of code under the real PlatformMain in a child process, with
// a key script, and collects what it left: exit code, standard output and
// error, trace, and what the piece reported with Report().
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace platform_test {

inline std::FILE*& ReportFile() {
  static std::FILE* file = nullptr;
  return file;
}

inline void Report(const std::string& text) {
  if (ReportFile() == nullptr) return;
  std::fputs(text.c_str(), ReportFile());
  std::fflush(ReportFile());
}

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct PieceRun {
  int exitCode = -1;
  std::string report, out, err, trace;
  std::string dir;  // the run directory (kept)
  double cpuSeconds = 0;
};

using Env = std::vector<std::pair<std::string, std::string>>;

// Starts the child; `keys` is written to dir/keys.txt unless env names
// another LEXITUT_KEYS. Returns the child's pid; FinishPiece collects it.
inline pid_t StartPiece(const std::string& dir, const std::string& keys, void (*piece)(),
                        const Env& env = {}) {
  {
    std::ofstream out(dir + "/keys.txt", std::ios::binary);
    out << keys;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(126);
  setenv("LEXITUT_KEYS", "keys.txt", 1);
  setenv("LEXITUT_TRACE", "trace.jsonl", 1);
  unsetenv("LEXITUT_VIDEO");
  unsetenv("LEXITUT_SHOTS");
  unsetenv("LEXITUT_SEED");
  unsetenv("LEXITUT_TEXTS");
  setenv("LEXITUT_DATA", (dir + "/data").c_str(), 1);
  for (const auto& [name, value] : env) {
    if (value.empty()) unsetenv(name.c_str());  // an empty value removes it
    else setenv(name.c_str(), value.c_str(), 1);
  }
  const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(err, 2);
  ReportFile() = std::fopen("report.txt", "w");
  const int code = PlatformMain(piece);
  std::fflush(nullptr);
  _exit(code);
}

inline PieceRun FinishPiece(const std::string& dir, pid_t pid) {
  PieceRun run;
  run.dir = dir;
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.report = Slurp(dir + "/report.txt");
  run.out = Slurp(dir + "/stdout.txt");
  run.err = Slurp(dir + "/stderr.txt");
  run.trace = Slurp(dir + "/trace.jsonl");
  return run;
}

inline PieceRun RunPiece(const std::string& keys, void (*piece)(), const Env& env = {}) {
  const std::string dir = MakeTempDir("lexitut-platform");
  return FinishPiece(dir, StartPiece(dir, keys, piece, env));
}

// The trace's lines that contain `fragment`.
inline std::vector<std::string> TraceLines(const std::string& trace, const std::string& fragment) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < trace.size()) {
    std::size_t end = trace.find('\n', start);
    if (end == std::string::npos) end = trace.size();
    std::string line = trace.substr(start, end - start);
    if (line.find(fragment) != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace platform_test
