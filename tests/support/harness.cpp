/*
 * Forks a child with a prepared environment and redirected standard streams, waits for it, and
 * gathers what it left into a RunResult. Control splits in StartChild: the parent gets the child's
 * pid back, while the child returns into the same caller with pid 0 and has to end in an exec or
 * _exit there. Apart from the exit status and CPU time, results travel through files in the run
 * directory, so FinishRun reads them only after the child has ended. Directories from MakeRunDir
 * are recorded in one static object, whose destructor removes them.
 */
#include "support/harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

// The directories this process made. Only the process that made them
// removes them: a forked child that exits must not take them from its parent.
struct RunDirs {
  // A forked child inherits a copy of this object with the parent's pid still in it, so the
  // comparison in the destructor fails there.
  pid_t owner = getpid();
  bool kept = false;
  std::vector<std::string> paths;
  ~RunDirs() {
    if (getpid() != owner || kept || std::getenv("LEXITUT_KEEP_TEST_DIRS") != nullptr) return;
    // The error_code overload keeps remove_all from throwing out of a destructor, which would end
    // the program.
    std::error_code ignored;
    for (const std::string& path : paths) std::filesystem::remove_all(path, ignored);
  }
};

RunDirs& Made() {
  static RunDirs dirs;
  return dirs;
}

// The child's side: its environment, directory and files, as the header says.
void PrepareChild(const RunSetup& setup, const StartedRun& run) {
  // _exit, unlike exit, runs no static destructors and does not flush stdio buffers copied from
  // the parent.
  if (chdir(run.workDir.c_str()) != 0) _exit(126);
  setenv("LEXITUT_KEYS", setup.keysPath.empty() ? (run.dir + "/keys.txt").c_str() : setup.keysPath.c_str(), 1);
  setenv("LEXITUT_TRACE", (run.dir + "/trace.jsonl").c_str(), 1);
  if (setup.seed.value().empty()) unsetenv("LEXITUT_SEED");
  else setenv("LEXITUT_SEED", setup.seed.value().c_str(), 1);
  setenv("LEXITUT_DATA", setup.data.empty() ? (run.dir + "/data").c_str() : setup.data.c_str(), 1);
  if (setup.texts.empty()) unsetenv("LEXITUT_TEXTS");
  else setenv("LEXITUT_TEXTS", setup.texts.c_str(), 1);
  if (setup.shots.empty()) unsetenv("LEXITUT_SHOTS");
  else setenv("LEXITUT_SHOTS", setup.shots.c_str(), 1);
  unsetenv("LEXITUT_VIDEO");
  // Runs after the defaults above, so an entry can replace or remove each of them; of two entries
  // with one name the last wins.
  for (const auto& [name, value] : setup.env) {
    if (value.empty()) unsetenv(name.c_str());
    else setenv(name.c_str(), value.c_str(), 1);
  }
  const int in = open("/dev/null", O_RDONLY);
  const int out = open((run.dir + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open((run.dir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) _exit(126);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  close(in);
  close(out);
  close(err);
}

// The parent's side before the fork: the run directory and the key script.
StartedRun Prepare(const RunSetup& setup) {
  StartedRun run;
  run.dir = setup.dir.empty() ? MakeRunDir("lexitut-run") : setup.dir;
  run.workDir = setup.workDir.empty() ? run.dir : setup.workDir;
  run.timeoutSeconds = setup.timeoutSeconds;
  if (setup.keysPath.empty()) {
    std::ofstream out(run.dir + "/keys.txt", std::ios::binary);
    out << setup.keys;
  }
  // fork copies unwritten stdio buffers, and text left in them could come out twice, once from
  // each process.
  std::fflush(stdout);
  std::fflush(stderr);
  return run;
}

}  // namespace

StartedRun StartChild(const RunSetup& setup) {
  StartedRun run = Prepare(setup);
  run.pid = fork();
  // A failed fork gives pid -1, which takes the parent's path; FinishRun then returns with
  // exitCode still -1.
  if (run.pid == 0) PrepareChild(setup, run);
  return run;
}

StartedRun StartProgram(const std::string& program, const RunSetup& setup, const std::vector<std::string>& args) {
  StartedRun run = StartChild(setup);
  if (run.pid != 0) return run;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only when execv failed, since on success it does not return. 127 is also what a shell
  // gives for a command it cannot find.
  _exit(127);
}

RunResult FinishRun(const StartedRun& started) {
  RunResult run;
  run.dir = started.dir;
  if (started.pid < 0) return run;
  int status = 0;
  struct rusage usage {};
  if (started.timeoutSeconds > 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(started.timeoutSeconds);
    // With WNOHANG wait4 returns 0 while the child still runs; the call that reaps it fills in
    // status and usage and ends the loop.
    while (wait4(started.pid, &status, WNOHANG, &usage) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(started.pid, SIGKILL);
        // The killed child still has to be reaped. Its status then holds signal 9, so the exit
        // code becomes 128 + 9 = 137.
        wait4(started.pid, &status, 0, &usage);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  } else {
    wait4(started.pid, &status, 0, &usage);
  }
  run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.report = Slurp(started.dir + "/report.txt");
  run.out = Slurp(started.dir + "/stdout.txt");
  run.err = Slurp(started.dir + "/stderr.txt");
  run.trace = Slurp(started.dir + "/trace.jsonl");
  return run;
}

RunResult RunProgram(const std::string& program, const RunSetup& setup, const std::vector<std::string>& args) {
  return FinishRun(StartProgram(program, setup, args));
}

std::map<std::string, std::string> ReportedValues(const RunResult& run) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(run.report)) {
    // The first "=" splits the line, so "a=b=c" gives a the value "b=c". A repeated name keeps its
    // last value.
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> TraceLines(const std::string& trace, const std::string& fragment) {
  std::vector<std::string> lines;
  for (std::string& line : Lines(trace))
    if (line.find(fragment) != std::string::npos) lines.push_back(std::move(line));
  return lines;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream(path, std::ios::binary) << bytes;
}

bool WaitForText(const std::string& path, const std::string& fragment, int timeoutMs) {
  // Counts only the sleeps, so reading a large file makes the real wait longer than timeoutMs.
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    if (Slurp(path).find(fragment) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One last look catches text that arrived during the final sleep, and is the only look when
  // timeoutMs is 0.
  return Slurp(path).find(fragment) != std::string::npos;
}

std::string MakeRunDir(const std::string& prefix) {
  // mkdtemp replaces the XXXXXX in place, so the string afterwards holds the path of the new
  // directory.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  Made().paths.push_back(pattern);
  return pattern;
}

void KeepRunDirs() { Made().kept = true; }
