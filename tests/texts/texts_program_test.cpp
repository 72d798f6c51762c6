// The built program run on key scripts in a fresh directory, where what
// matters is the bytes it leaves on the disk or the way it stops.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int exitCode = -1;
  std::string errors;  // standard error
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Runs the program in `dir` on `keys` (key script syntax) with the data found
// in `dataDir`.
ProgramRun RunProgram(const fs::path& dir, const std::string& keys, const std::string& dataDir) {
  WriteFile(dir / "keys.txt", keys + "\n");
  const std::string command = "cd '" + dir.string() + "' && LEXITUT_KEYS=keys.txt LEXITUT_SEED=1 " +
                              "LEXITUT_DATA='" + dataDir + "' '" + LexitutBinary() +
                              "' >stdout.txt 2>stderr.txt";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = Slurp(dir / "stderr.txt");
  fs::remove(dir / "keys.txt");
  fs::remove(dir / "stdout.txt");
  fs::remove(dir / "stderr.txt");
  return run;
}

// Every file the run left under `dir`, relative to it.
std::set<std::string> FilesUnder(const fs::path& dir) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    files.insert(fs::relative(entry.path(), dir).string());
  return files;
}

struct TempDir {
  fs::path path{MakeTempDir("lexitut-texts")};
  ~TempDir() { fs::remove_all(path); }
};

const std::string ToTexts = "x3<Enter>";
const std::string Leave = "<Esc><Esc>";

TEST(TextsProgram, RefusedNamesCreateNothingAndTheTextLandsInStexte) {
  TempDir run;
  fs::create_directories(run.path / "inner");
  // Each refused name is asked again; the last one is accepted.
  const std::string keys = ToTexts + "2<Enter>" + "..<Enter>" + "a\\b<Enter>" + "..\\x<Enter>" +
                           "a/b<Enter>" + "c:<Enter>" + "a*<Enter>" + "a.txt<Enter>" +
                           "a b<Enter>" + "<Enter>" + "inner<Enter>o<Enter>" +
                           "<Esc>" + Leave;
  const ProgramRun result = RunProgram(run.path / "inner", keys, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(FilesUnder(run.path), (std::set<std::string>{"inner", "inner/STEXTE",
                                                          "inner/STEXTE/INNER.TXT"}));
  EXPECT_EQ(Slurp(run.path / "inner/STEXTE/INNER.TXT"), "");
}

TEST(TextsProgram, EscOnALineKeepsWhatWasTypedBefore) {
  TempDir run;
  const std::string keys = ToTexts + "2<Enter>essai<Enter>o<Enter>" +
                           "one<Enter><Enter>three<Enter>abcdefghijklmnop<Enter>" +
                           "five<Esc>" + Leave;
  const ProgramRun result = RunProgram(run.path, keys, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  // The full line's last key (Enter) ends it unstored; "five" is not written.
  EXPECT_EQ(Slurp(run.path / "STEXTE/ESSAI.TXT"),
            "one\r\n \r\nthree\r\nabcdefghijklmnop\r\n\\\r\n");
}

TEST(TextsProgram, AWholeTextIsTwentyLinesAndReplacesAnOldOne) {
  TempDir run;
  WriteFile(run.path / "STEXTE/ESSAI.TXT", "old\r\ntext\r\n");
  std::string keys = ToTexts + "2<Enter>ESSAI<Enter>o<Enter>";
  std::string expected;
  for (int p = 1; p <= 4; ++p) {
    for (int l = 1; l <= 4; ++l) {
      const std::string line = std::string(1, char('a' + p - 1)) + std::string(l, 'x');
      keys += line + "<Enter>";
      expected += line + "\r\n";
    }
    expected += "\\\r\n";
  }
  const ProgramRun result = RunProgram(run.path, keys + Leave, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(Slurp(run.path / "STEXTE/ESSAI.TXT"), expected);
  EXPECT_EQ(FilesUnder(run.path), (std::set<std::string>{"STEXTE", "STEXTE/ESSAI.TXT"}));
}

TEST(SentencesProgram, AMissingSentenceFileStopsWithTheDosError) {
  struct Case {
    bool sentenceDirectory;  // sphrase\ is there, without nombres.txt
    int code;
  };
  for (const Case c : {Case{true, 2}, Case{false, 3}}) {
    TempDir run;
    // The installation's pictures, and at most the other themes' sentences.
    const fs::path data = run.path / "data";
    fs::create_directories(data);
    fs::create_directory_symlink(fs::path(SourceDataDir()) / "anglpic", data / "anglpic");
    if (c.sentenceDirectory) {
      fs::create_directories(data / "sphrase");
      fs::copy_file(fs::path(SourceDataDir()) / "sphrase/couleurs.txt", data / "sphrase/couleurs.txt");
    }
    fs::create_directories(run.path / "here");
    const ProgramRun result = RunProgram(run.path / "here", "x2<Enter>3<Enter>", data.string());
    EXPECT_EQ(result.exitCode, c.code);
    EXPECT_NE(result.errors.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find("nombres.txt"), std::string::npos) << result.errors;
  }
}

}  // namespace
