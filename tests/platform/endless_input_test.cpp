// Inputs that never end and outputs that cannot be written: a key script
// without line ends (/dev/zero, a pipe), a settings file that is a link to
// /dev/zero or a FIFO, a trace on a closed pipe or a full disk. Each stops
// or goes on with one line on standard error; none fills the memory, waits
// for ever or kills the run without a word.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/backends/settings_file.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Feeds `chunk` into the FIFO at `path` again and again until the reader
// goes away or `stop` is set.
class Feeder {
 public:
  Feeder(const std::string& path, std::string chunk) {
    std::signal(SIGPIPE, SIG_IGN);
    thread_ = std::thread([this, path, chunk] {
      const int fd = open(path.c_str(), O_WRONLY);
      if (fd < 0) return;
      while (!stop_ && write(fd, chunk.data(), chunk.size()) > 0) {
      }
      close(fd);
    });
  }
  ~Feeder() {
    stop_ = true;
    thread_.join();
    std::signal(SIGPIPE, SIG_DFL);
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct EndlessScript {
  const char* name;
  // Makes LEXITUT_KEYS in `dir` (and may start feeding it).
  std::function<std::string(const std::string& dir, std::unique_ptr<Feeder>& feeder)> keys;
  const char* err;
};

TEST(EndlessInput, AKeyScriptWithoutLineEndsOrUnreadableIsAScriptFault) {
  const EndlessScript cases[] = {
      {"/dev/zero", [](const std::string&, std::unique_ptr<Feeder>&) { return std::string("/dev/zero"); },
       "line 1, column 65537: line longer than 65536 bytes"},
      {"a pipe that never sends a line end",
       [](const std::string& dir, std::unique_ptr<Feeder>& feeder) {
         const std::string fifo = dir + "/keys.fifo";
         EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
         feeder = std::make_unique<Feeder>(fifo, std::string(4096, 'a'));
         return fifo;
       },
       "line 1, column 65537: line longer than 65536 bytes"},
      {"a folder", [](const std::string& dir, std::unique_ptr<Feeder>&) { return dir; }, "cannot read the key script"},
      {"a file whose second line is over the limit",
       [](const std::string& dir, std::unique_ptr<Feeder>&) {
         std::ofstream(dir + "/long.keys") << "x\n" << std::string(70000, 'a') << "\n";
         return dir + "/long.keys";
       },
       "line 2, column 65537: line longer than 65536 bytes"},
  };
  for (const EndlessScript& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = MakeRunDir("lexitut-endless");
    std::unique_ptr<Feeder> feeder;
    const std::string keys = c.keys(dir, feeder);
    const RunResult run = RunLexitut(
        {.seed = Seed::Fixed(1), .keysPath = keys, .dir = dir, .data = SourceDataDir(), .timeoutSeconds = 20});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

// A pipe that keeps sending comments gives no key, so the program reads on;
// a termination request still ends it, with its exit line.
TEST(EndlessInput, ATerminationRequestEndsARunReadingAnEndlessScript) {
  const std::string dir = MakeRunDir("lexitut-endless");
  const std::string fifo = dir + "/keys.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string comments;
  while (comments.size() < 4096) comments += "# nothing to type\n";
  Feeder feeder(fifo, comments);
  const StartedRun started = StartLexitut(
      {.seed = Seed::Fixed(1), .keysPath = fifo, .dir = dir, .data = SourceDataDir(), .timeoutSeconds = 20});
  ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "\"ev\":\"wait\""));
  kill(started.pid, SIGTERM);
  const RunResult run = FinishRun(started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"ev\":\"exit\""), std::string::npos);
}

void LoadTheSetting() {
#if !defined(__SANITIZE_ADDRESS__)
  // Should the reader take /dev/zero in, it fails here instead of taking the
  // machine's memory.
  const rlimit memory{1ull << 30, 1ull << 30};
  setrlimit(RLIMIT_AS, &memory);
#endif
  std::string value;
  ReportValue("loaded", LoadSettingFile("autospeech", value) ? value : "nothing");
  SaveSettingFile("autospeech", "off");
  ReportValue("kept", LoadSettingFile("autospeech", value) ? value : "nothing");
}

struct PlantedSettings {
  const char* name;
  std::function<void(const fs::path& file)> plant;
  const char* loaded;
  const char* err;  // "": nothing said
};

TEST(EndlessInput, OnlyASmallRegularSettingsFileIsRead) {
  const PlantedSettings cases[] = {
      {"a small file", [](const fs::path& file) { std::ofstream(file) << "autospeech=on\n"; }, "on", ""},
      {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "nothing",
       "ignored: not a file"},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "nothing",
       "ignored: not a file"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "nothing", "ignored: "},
      {"a file of a megabyte",
       [](const fs::path& file) { std::ofstream(file) << "autospeech=on\n"
                                                      << std::string(1 << 20, 'x'); }, "nothing",
       "ignored: too large"},
  };
  for (const PlantedSettings& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path config = MakeRunDir("lexitut-config");
    fs::create_directories(config / "lexitut");
    c.plant(config / "lexitut" / "settings");
    const RunResult run = RunPiece(
        {.seed = Seed::Fixed(1), .env = {{"XDG_CONFIG_HOME", config.string()}}, .timeoutSeconds = 20}, LoadTheSetting);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const bool folder = fs::is_directory(config / "lexitut" / "settings");
    ExpectReported(run, {{"loaded", c.loaded}, {"kept", folder ? "nothing" : "off"}});
    if (*c.err == '\0') EXPECT_EQ(run.err, "");
    else EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST(EndlessInput, ATraceThatCannotBeWrittenIsSaidOnceAndTheExitStatusStays) {
  std::signal(SIGPIPE, SIG_DFL);  // as a shell starts the program
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // nobody reads the trace
  const struct {
    const char* name;
    std::string trace;
    const char* err;
  } cases[] = {
      {"a closed pipe", "/dev/fd/" + std::to_string(ends[1]), "Broken pipe"},
      {"a full disk", "/dev/full", "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The script used up at the first key: 124, whatever the trace did.
    const RunResult run = RunLexitut({.seed = Seed::Fixed(1),
                                      .keys = "",
                                      .data = SourceDataDir(),
                                      .env = {{"LEXITUT_TRACE", c.trace}},
                                      .timeoutSeconds = 20});
    EXPECT_EQ(run.exitCode, 124) << run.err;
    EXPECT_NE(run.err.find("lexitut: cannot write the trace " + c.trace + ": " + c.err), std::string::npos) << run.err;
    std::size_t said = 0;
    for (const std::string& line : Lines(run.err)) said += line.find("cannot write the trace") != std::string::npos;
    EXPECT_EQ(said, 1u) << run.err;
  }
  close(ends[1]);
}

}  // namespace
