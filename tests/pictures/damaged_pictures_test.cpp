// The built program on installation data that a bad disk or a hostile hand
// has changed: damaged picture headers, pictures that are FIFOs or
// directories, and sentence files that are not files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A copy of the installation data (links to the committed files) in which
// `change` may replace what it likes, and the program run on `keys` with it.
RunResult RunWithData(const std::function<void(const fs::path& data)>& change, const std::string& keys) {
  const fs::path dir = MakeRunDir("lexitut-damaged");
  const fs::path data = dir / "data";
  for (const char* sub : {"anglpic", "sphrase"}) {
    fs::create_directories(data / sub);
    for (const auto& entry : fs::directory_iterator(fs::path(SourceDataDir()) / sub))
      fs::create_symlink(entry.path(), data / sub / entry.path().filename());
  }
  change(data);
  // A FIFO would once have kept the program waiting for ever: the timeout
  // turns that into a failure instead of a hung test.
  return RunLexitut(
      {.seed = Seed::Fixed(1), .keys = keys + "\n", .dir = dir.string(), .data = data.string(), .timeoutSeconds = 60});
}

// Bytes of a committed picture with some bytes set.
std::function<void(const fs::path&)> Patched(const std::string& name,
                                             std::vector<std::pair<std::size_t, uint8_t>> bytes) {
  return [=](const fs::path& data) {
    const fs::path path = data / "anglpic" / name;
    std::string file = Slurp(path.string());
    for (const auto& [at, value] : bytes) file[at] = char(value);
    fs::remove(path);
    Write(path, file);
  };
}

const std::string Title = "<Ahead>x\ny\n<Esc>";

TEST(DamagedPictures, StopTheCourseWithTheirName) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    std::string keys;
    int exitCode;
    std::string message;
  } cases[] = {
      // The logo claiming 192 x 200 pixels would have PutImage read 9,600
      // bytes of a 2,501-byte buffer.
      {"logo larger than its buffer", Patched("zelmor.pcc", {{66, 48}, {67, 0}, {70, 200}, {71, 0}}), Title, 2,
       "lexitut: picture damaged: anglpic\\zelmor.pcc\n"},
      {"not the PCX marker", Patched("pres.pcx", {{0, 0}}), Title, 2, "lexitut: picture damaged: anglpic\\pres.pcx\n"},
      {"not run-length encoded", Patched("zelmor.pcc", {{2, 0}}), Title, 2,
       "lexitut: picture damaged: anglpic\\zelmor.pcc\n"},
      {"an object picture, as the lesson draws it", Patched("chien.pcc", {{66, 80}, {70, 100}}),
       "x1<Enter>3<Enter>1<Enter>", 2, "lexitut: picture damaged: anglpic\\chien.pcc\n"},
      {"a body cut short is drawn as far as it goes",
       [](const fs::path& data) {
         const fs::path path = data / "anglpic" / "zelmor.pcc";
         const std::string file = Slurp(path.string());
         fs::remove(path);
         Write(path, file.substr(0, 200));
       },
       Title, 0, ""},
      {"a FIFO",
       [](const fs::path& data) {
         fs::remove(data / "anglpic" / "zelmor.pcc");
         mkfifo((data / "anglpic" / "zelmor.pcc").c_str(), 0666);
       },
       Title, 2, "lexitut: picture cannot be read: anglpic\\zelmor.pcc: not a file\n"},
      {"a directory",
       [](const fs::path& data) {
         fs::remove(data / "anglpic" / "pres.pcx");
         fs::create_directory(data / "anglpic" / "pres.pcx");
       },
       Title, 2, "lexitut: picture cannot be read: anglpic\\pres.pcx: not a file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = RunWithData(c.change, c.keys);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.message);
  }
}

TEST(DamagedPictures, AnUnreadablePictureIsNotCalledMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const RunResult run = RunWithData(
      [](const fs::path& data) {
        const fs::path path = data / "anglpic" / "zelmor.pcc";
        const std::string file = Slurp(path.string());
        fs::remove(path);
        Write(path, file);
        chmod(path.c_str(), 0);
      },
      Title);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "lexitut: picture cannot be read: anglpic\\zelmor.pcc: permission denied\n");
}

// A sentence file that is a link to /dev/zero once filled the memory with
// one endless line; it is not a file, and the exercise says so.
TEST(DamagedSentenceFiles, ANonFileIsRefusedWithTheReason) {
  const RunResult run = RunWithData(
      [](const fs::path& data) {
        fs::remove(data / "sphrase" / "couleurs.txt");
        fs::create_symlink("/dev/zero", data / "sphrase" / "couleurs.txt");
      },
      "x2<Enter>1<Enter>");
  EXPECT_EQ(run.exitCode, 5);
  EXPECT_EQ(run.err,
            "Runtime error 5 at RunSentenceExercise: file access denied: sphrase\\couleurs.txt "
            "(not a file)\n");
}

}  // namespace
