// Runs the course as a child process with a key script and collects what it
// left: exit code, standard output and error, the trace and what a piece
// reported (its screenshots stay in the shots directory the setup named). The child is either the built program or, for
// the unit tests, a piece of the course run by the real PlatformMain in a fork of the test program (so ending the
// program, Ctrl-Break included, stays there; support/piece.h, linked only into the unit tests).
//
// Every run gets, unless its setup says otherwise:
//   LEXITUT_KEYS   RUNDIR/keys.txt holding `keys`
//   LEXITUT_TRACE  RUNDIR/trace.jsonl
//   LEXITUT_SEED   what the setup's Seed says (there is no default)
//   LEXITUT_DATA   `data`, or RUNDIR/data (only what the test put there)
//   LEXITUT_TEXTS, LEXITUT_SHOTS  `texts`, `shots`, or unset
//   LEXITUT_VIDEO  unset
// then `env` on top; standard input is /dev/null, standard output and error
// go to RUNDIR/stdout.txt and RUNDIR/stderr.txt, and the working directory
// is `workDir` or RUNDIR.
//
// Shared by the unit tests and the scenario runner, so it uses no GoogleTest.
#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// LEXITUT_SEED of a run. A run says which draw it makes, so that no test
// changes its questions by a default moving under it.
class Seed {
 public:
  static Seed Fixed(int value) { return Seed(std::to_string(value)); }
  // Unset: the run seeds from its clock, which a scripted run keeps virtual,
  // so even this draw repeats.
  static Seed None() { return Seed(""); }
  const std::string& value() const { return value_; }

 private:
  explicit Seed(std::string value) : value_(std::move(value)) {}
  std::string value_;
};

// Environment of a run, applied last; an empty value removes the variable.
using Env = std::vector<std::pair<std::string, std::string>>;

struct RunSetup {
  Seed seed;
  std::string keys{};      // key script text (key script syntax), written to RUNDIR/keys.txt
  std::string keysPath{};  // instead: this script file (or FIFO) is LEXITUT_KEYS, `keys` unused
  std::string dir{};       // the run directory; empty: a fresh one made by MakeRunDir
  std::string workDir{};   // the child's working directory; empty: the run directory
  std::string data{};      // LEXITUT_DATA; empty: RUNDIR/data
  std::string texts{};     // LEXITUT_TEXTS; empty: unset
  std::string shots{};     // LEXITUT_SHOTS (relative to the working directory); empty: unset
  Env env{};
  int timeoutSeconds = 0;  // > 0: FinishRun kills the child after this long, so a hang fails
};

// A child that was started; FinishRun waits for it.
struct StartedRun {
  pid_t pid = -1;
  std::string dir, workDir;
  int timeoutSeconds = 0;
};

struct RunResult {
  int exitCode = -1;  // 128 + the signal when it was killed
  std::string out, err, trace, report;
  std::string dir;  // the run directory (kept by the MakeRunDir rule)
  double cpuSeconds = 0;
};

// Forks the child of a run: returns the started run in the parent, and in
// the child (pid 0) returns once its environment, directory and files are
// set up as above, for the caller to run it.
StartedRun StartChild(const RunSetup& setup);
// The built program, with `args` after its name.
StartedRun StartProgram(const std::string& program, const RunSetup& setup, const std::vector<std::string>& args = {});
RunResult FinishRun(const StartedRun& started);

RunResult RunProgram(const std::string& program, const RunSetup& setup, const std::vector<std::string>& args = {});

// What a piece reported with ReportValue (support/piece.h): its
// "name=value" lines in RunResult::report.
std::map<std::string, std::string> ReportedValues(const RunResult& run);

// The lines of `text`, and the trace's lines that contain `fragment`.
std::vector<std::string> Lines(const std::string& text);
std::vector<std::string> TraceLines(const std::string& trace, const std::string& fragment);
std::string Slurp(const std::string& path);
// Writes `bytes` as the whole file at `path`, making its folders first.
void WriteFile(const std::string& path, const std::string& bytes);
// For a driver talking to a running child: waits until the file at `path`
// holds `fragment` (false after `timeoutMs`).
bool WaitForText(const std::string& path, const std::string& fragment, int timeoutMs = 10000);

// A fresh empty directory under the system's temporary directory. The
// directories made so are removed when the process that made them ends,
// unless LEXITUT_KEEP_TEST_DIRS is set or KeepRunDirs was called (a failed
// test wants them looked at).
std::string MakeRunDir(const std::string& prefix);
void KeepRunDirs();
