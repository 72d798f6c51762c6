// Runs a piece of the course under the real platform with a key script, in a
// child process (so ending the program, Ctrl-Break included, stays there).
// The child's piece writes what it wants to report with ReportResult.
#pragma once
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "support/test_support.h"

struct ScriptedRun {
  int exitCode = -1;
  std::string report;  // what the piece reported
  std::string output;  // the child's standard output
  std::string trace;   // the trace, one JSON object a line
};

inline int& ReportDescriptor() {
  static int fd = -1;
  return fd;
}

inline void ReportResult(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(ReportDescriptor(), text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

inline std::string SlurpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `keys` uses the key script syntax (<Enter>, <Esc>, <Down>, <Ahead> ...).
// The piece runs in a fresh directory; without `installedData` only the
// files it makes there are found.
inline ScriptedRun RunScripted(const std::string& keys, void (*piece)(), bool installedData = true) {
  ScriptedRun run;
  std::string dir = MakeTempDir("lexitut-shell");
  std::string script = dir + "/keys.txt";
  std::string outPath = dir + "/stdout.txt";
  {
    std::ofstream out(script, std::ios::binary);
    out << keys << "\n";
  }
  int fds[2];
  if (pipe(fds) != 0) return run;
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    ReportDescriptor() = fds[1];
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("LEXITUT_KEYS", script.c_str(), 1);
    setenv("LEXITUT_SEED", "1", 1);
    std::string noData = dir + "/nodata";
    if (!installedData && mkdir(noData.c_str(), 0700) != 0) _exit(126);
    setenv("LEXITUT_DATA", installedData ? SourceDataDir().c_str() : noData.c_str(), 1);
    setenv("LEXITUT_TRACE", (dir + "/trace.jsonl").c_str(), 1);
    unsetenv("LEXITUT_SHOTS");
    unsetenv("LEXITUT_VIDEO");
    if (!std::freopen(outPath.c_str(), "w", stdout)) _exit(126);
    int code = PlatformMain(piece);
    std::fflush(stdout);
    _exit(code);
  }
  close(fds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.report.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = SlurpFile(outPath);
  run.trace = SlurpFile(dir + "/trace.jsonl");
  std::filesystem::remove_all(dir);
  return run;
}
