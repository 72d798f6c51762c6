// The built program run on key scripts in a fresh directory, where what
// matters is the bytes it leaves on the disk or the way it stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in `dir` on `keys` (key script syntax) with the data found
// in `dataDir`. The harness's own files stay in its run directory, so `dir`
// holds only what the program left.
RunResult RunIn(const fs::path& dir, const std::string& keys, const std::string& dataDir) {
  return RunLexitut({.seed = Seed::Fixed(1), .keys = keys + "\n", .workDir = dir.string(), .data = dataDir});
}

// Every file the run left under `dir`, relative to it.
std::set<std::string> FilesUnder(const fs::path& dir) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    files.insert(fs::relative(entry.path(), dir).string());
  return files;
}

const std::string ToTexts = "x3<Enter>";
const std::string Leave = "<Esc><Esc>";

TEST(TextsProgram, RefusedNamesCreateNothingAndTheTextLandsInStexte) {
  const fs::path dir = MakeRunDir("lexitut-texts");
  fs::create_directories(dir / "inner");
  // Each refused name is asked again; the last one is accepted.
  const std::string keys = ToTexts + "2<Enter>" + "..<Enter>" + "a\\b<Enter>" + "..\\x<Enter>" + "a/b<Enter>" +
                           "c:<Enter>" + "a*<Enter>" + "a.txt<Enter>" + "a b<Enter>" + "<Enter>" + "con<Enter>" +
                           "Nul<Enter>" + "inner<Enter>o<Enter>" + "<Esc>" + Leave;
  const RunResult result = RunIn(dir / "inner", keys, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FilesUnder(dir), (std::set<std::string>{"inner", "inner/STEXTE", "inner/STEXTE/INNER.TXT"}));
  EXPECT_EQ(Slurp((dir / "inner/STEXTE/INNER.TXT").string()), "");
}

TEST(TextsProgram, EscOnALineKeepsWhatWasTypedBefore) {
  const fs::path dir = MakeRunDir("lexitut-texts");
  const std::string keys = ToTexts + "2<Enter>essai<Enter>o<Enter>" +
                           "one<Enter><Enter>three<Enter>abcdefghijklmnop<Enter>" + "five<Esc>" + Leave;
  const RunResult result = RunIn(dir, keys, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The full line's last key (Enter) ends it unstored; "five" is not written.
  EXPECT_EQ(Slurp((dir / "STEXTE/ESSAI.TXT").string()), "one\r\n \r\nthree\r\nabcdefghijklmnop\r\n\\\r\n");
}

TEST(TextsProgram, AWholeTextIsTwentyLinesAndReplacesAnOldOne) {
  const fs::path dir = MakeRunDir("lexitut-texts");
  WriteFile(dir / "STEXTE/ESSAI.TXT", "old\r\ntext\r\n");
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
  const RunResult result = RunIn(dir, keys + Leave, SourceDataDir());
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Slurp((dir / "STEXTE/ESSAI.TXT").string()), expected);
  EXPECT_EQ(FilesUnder(dir), (std::set<std::string>{"STEXTE", "STEXTE/ESSAI.TXT"}));
}

TEST(SentencesProgram, AMissingSentenceFileStopsWithTheDosError) {
  struct Case {
    bool sentenceDirectory;  // sphrase\ is there, without nombres.txt
    int code;
  };
  for (const Case c : {Case{true, 2}, Case{false, 3}}) {
    const fs::path dir = MakeRunDir("lexitut-texts");
    // The installation's pictures, and at most the other themes' sentences.
    const fs::path data = dir / "data";
    fs::create_directories(data);
    fs::create_directory_symlink(fs::path(SourceDataDir()) / "anglpic", data / "anglpic");
    if (c.sentenceDirectory) {
      fs::create_directories(data / "sphrase");
      fs::copy_file(fs::path(SourceDataDir()) / "sphrase/couleurs.txt", data / "sphrase/couleurs.txt");
    }
    fs::create_directories(dir / "here");
    const RunResult result = RunIn(dir / "here", "x2<Enter>3<Enter>", data.string());
    EXPECT_EQ(result.exitCode, c.code);
    EXPECT_NE(result.err.find("Runtime error " + std::to_string(c.code)), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nombres.txt"), std::string::npos) << result.err;
  }
}

}  // namespace
