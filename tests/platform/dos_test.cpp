// DOS paths on the host: letter case, CP437 names, the read-only data
// directories, DOS capitals for new names, line files and directory search.
#include "platform/dos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/private/shared.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

class Dos : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    dir_ = MakeRunDir("lexitut-dos");
    fs::current_path(dir_);
    fs::create_directories("data/anglpic");
    fs::create_directories("data/sphrase");
    DosSetDataDirs({dir_ + "/data"});
  }
  void TearDown() override {
    DosCloseAll();
    DosSetDataDirs({});
    DosSetTextsDir(".");
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadAll(const Text& dosPath, int& result) {
    DosFile file;
    result = DosOpenRead(dosPath, file);
    if (result != 0) return "";
    uint8_t buffer[256];
    std::size_t got = 0;
    DosReadBytes(file, buffer, sizeof buffer, got);
    DosClose(file);
    return std::string(reinterpret_cast<char*>(buffer), got);
  }

  fs::path saved_;
  std::string dir_;
};

}  // namespace

TEST_F(Dos, ReadOnlyDataIsFoundWhateverItsCaseAndWhereverItLies) {
  Write("data/anglpic/gâteau.pcc", "data cake");
  Write("data/anglpic/Quimbel.PCX", "backdrop");
  Write("data/sphrase/couleurs.txt", "colours");
  fs::create_directories("ANGLPIC");
  Write("ANGLPIC/quimbel.pcx", "local backdrop");  // the current directory comes first
  struct Case {
    const char* path;
    int result;
    const char* content;
  };
  const Case cases[] = {
      {"anglpic\\gâteau.pcc", 0, "data cake"},
      {"ANGLPIC\\GâTEAU.PCC", 0, "data cake"},
      {"anglpic\\quimbel.pcx", 0, "local backdrop"},
      {"sphrase\\COULEURS.TXT", 0, "colours"},
      {"anglpic\\absent.pcx", 2, ""},
      {"sphrase\\absent.txt", 2, ""},
      {"nowhere\\file.txt", 3, ""},
      {"anglpic\\..\\sphrase\\couleurs.txt", 3, ""},  // never leaves its directory
      {"\\etc\\passwd", 3, ""},
      {"anglpic/gâteau.pcc", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    int result = -1;
    EXPECT_EQ(ReadAll(Cp437(c.path), result), c.content);
    EXPECT_EQ(result, c.result);
  }
  const std::string places = SearchedPlaces(Cp437("anglpic\\absent.pcx"));
  EXPECT_EQ(places, fs::current_path().string() + "/anglpic, " + dir_ + "/data/anglpic");
}

TEST_F(Dos, CreatedFilesGetDosCapitalsAndLinesEndInCrLf) {
  DosFile file;
  EXPECT_EQ(DosCreate(Cp437("stexte\\essai.txt"), file), DosPathNotFound);  // no directory yet
  EXPECT_EQ(DosMkDir(Cp437("stexte")), 0);
  EXPECT_TRUE(fs::is_directory("STEXTE"));
  EXPECT_EQ(DosMkDir(Cp437("Stexte")), DosAccessDenied);

  ASSERT_EQ(DosCreate(Cp437("stexte\\essai.txt"), file), 0);
  ASSERT_EQ(DosWriteLine(file, Cp437("première")), 0);
  // On the disk at once, before the file is closed.
  EXPECT_EQ(Slurp("STEXTE/ESSAI.TXT"), "premi\x8Are\r\n");
  ASSERT_EQ(DosWriteLine(file, Text()), 0);
  ASSERT_EQ(DosClose(file), 0);
  EXPECT_EQ(DosClose(file), DosInvalidHandle);
  EXPECT_EQ(Slurp("STEXTE/ESSAI.TXT"), "premi\x8Are\r\n\r\n");

  // A name that exists in another case is that file: replaced, not doubled.
  Write("STEXTE/old.txt", "old\r\n");
  ASSERT_EQ(DosCreate(Cp437("stexte\\OLD.TXT"), file), 0);
  DosWriteLine(file, Cp437("new"));
  DosClose(file);
  EXPECT_EQ(Slurp("STEXTE/old.txt"), "new\r\n");
  EXPECT_FALSE(fs::exists("STEXTE/OLD.TXT"));

  // Accented letters take the capitals DOS gives them: é É, ê E.
  ASSERT_EQ(DosCreate(Cp437("stexte\\été.txt"), file), 0);
  DosClose(file);
  EXPECT_TRUE(fs::exists("STEXTE/ÉTÉ.TXT"));
  ASSERT_EQ(DosCreate(Cp437("stexte\\fête.txt"), file), 0);
  DosClose(file);
  EXPECT_TRUE(fs::exists("STEXTE/FETE.TXT"));
  DosFile again;
  EXPECT_EQ(DosOpenRead(Cp437("stexte\\fête.txt"), again), 0);  // found again under its capitals
  DosClose(again);

  EXPECT_EQ(DosErase(Cp437("stexte\\Essai.Txt")), 0);
  EXPECT_FALSE(fs::exists("STEXTE/ESSAI.TXT"));
  EXPECT_EQ(DosErase(Cp437("stexte\\essai.txt")), DosFileNotFound);
  EXPECT_EQ(DosErase(Cp437("gone\\essai.txt")), DosPathNotFound);
  EXPECT_EQ(DosErase(Cp437("stexte")), DosAccessDenied);
}

TEST_F(Dos, LinesAreReadWithAnyLineEnd) {
  fs::create_directories("STEXTE");
  Write("STEXTE/MIX.TXT", "one\r\ntwo\nthree\r\n\r\nlast");
  Write("STEXTE/DOSEND.TXT", "a\r\n\x1A");
  DosFile file;
  ASSERT_EQ(DosOpenRead(Cp437("stexte\\mix.txt"), file), 0);
  std::vector<Text> lines;
  Text line;
  int error = 0;
  while (DosReadLine(file, line, 255, error)) lines.push_back(line);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(lines, (std::vector<Text>{"one", "two", "three", "", "last"}));
  DosClose(file);

  ASSERT_EQ(DosOpenRead(Cp437("stexte\\dosend.txt"), file), 0);
  EXPECT_TRUE(DosReadLine(file, line, 255, error));
  EXPECT_FALSE(DosReadLine(file, line, 255, error));  // Ctrl-Z ends a DOS text file
  EXPECT_EQ(error, 0);
  DosClose(file);
}

// Only what is kept is stored: the rest of a long line is skipped, and a CR
// is taken off only where it stands before the line end.
TEST_F(Dos, LongLinesAreCutWhileTheyAreRead) {
  fs::create_directories("STEXTE");
  const std::string huge(3 << 20, 'x');  // 3 MiB without a line end
  Write("STEXTE/LONG.TXT", "abcdefgh\r\nabcdefghi\r\nabcdefg\r\r\nabcdefghijkl\r\n" + huge + "\nend");
  DosFile file;
  ASSERT_EQ(DosOpenRead(Cp437("stexte\\long.txt"), file), 0);
  std::vector<Text> lines;
  Text line;
  int error = 0;
  while (DosReadLine(file, line, 8, error)) {
    EXPECT_LE(line.capacity(), 64u);  // never grown to the line's length
    lines.push_back(line);
  }
  EXPECT_EQ(error, 0);
  EXPECT_EQ(lines, (std::vector<Text>{"abcdefgh", "abcdefgh", "abcdefg\r", "abcdefgh", "xxxxxxxx", "end"}));
  DosClose(file);
}

TEST_F(Dos, ReadErrorsAreReportedNotTakenForTheEnd) {
  fs::create_directories("STEXTE");
  Write("STEXTE/A.TXT", "one\r\ntwo\r\nthree\r\n");
  DosFailReadsForTest(6);
  DosFile file;
  ASSERT_EQ(DosOpenRead(Cp437("stexte\\a.txt"), file), 0);
  DosFailReadsForTest(-1);
  Text line;
  int error = 0;
  EXPECT_TRUE(DosReadLine(file, line, 16, error));
  EXPECT_EQ(line, "one");
  EXPECT_FALSE(DosReadLine(file, line, 16, error));
  EXPECT_EQ(error, 100);
  DosClose(file);

  DosFailReadsForTest(4);
  ASSERT_EQ(DosOpenRead(Cp437("stexte\\a.txt"), file), 0);
  DosFailReadsForTest(-1);
  uint8_t buffer[64];
  std::size_t got = 0;
  EXPECT_EQ(DosReadBytes(file, buffer, sizeof buffer, got), DosDiskReadError);
  EXPECT_EQ(got, 4u);
  DosClose(file);
}

// A FIFO would keep open() waiting for a writer; a directory or a file
// without permission is not "not found".
TEST_F(Dos, OnlyRegularFilesAreOpenedAndTheReasonIsKept) {
  ASSERT_EQ(mkfifo("data/sphrase/fifo.txt", 0666), 0);
  fs::create_directories("data/anglpic/dir.pcx");
  Write("data/anglpic/locked.pcx", "x");
  chmod("data/anglpic/locked.pcx", 0);
  const bool root = geteuid() == 0;
  struct Case {
    const char* path;
    int result;
    const char* problem;
  } cases[] = {
      {"sphrase\\fifo.txt", 5, "not a file"},
      {"anglpic\\dir.pcx", 5, "not a file"},
      {"anglpic\\locked.pcx", root ? 0 : 5, root ? "" : "permission denied"},
      {"anglpic\\absent.pcx", 2, "not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DosFile file;
    EXPECT_EQ(DosOpenRead(Cp437(c.path), file), c.result);
    EXPECT_EQ(DosOpenProblem(Cp437(c.path)), c.problem);
    if (c.result == 0) DosClose(file);
  }
  EXPECT_EQ(DosOpenProblem(Cp437("anglpic\\other.pcx")), "");  // only the last open's path
  // Nor is a text created over a FIFO.
  fs::create_directories("STEXTE");
  ASSERT_EQ(mkfifo("STEXTE/PIPE.TXT", 0666), 0);
  DosFile file;
  EXPECT_EQ(DosCreate(Cp437("stexte\\pipe.txt"), file), DosAccessDenied);
}

TEST_F(Dos, ReplacePutsAFileInTheOtherOnesPlace) {
  fs::create_directories("STEXTE");
  Write("STEXTE/Essai.txt", "old");
  Write("STEXTE/NEW.TMP", "new");
  EXPECT_EQ(DosReplace(Cp437("stexte\\new.tmp"), Cp437("stexte\\ESSAI.TXT")), 0);
  EXPECT_EQ(Slurp("STEXTE/Essai.txt"), "new");  // the existing name keeps its case
  EXPECT_FALSE(fs::exists("STEXTE/NEW.TMP"));
  Write("STEXTE/NEW.TMP", "first");
  EXPECT_EQ(DosReplace(Cp437("stexte\\new.tmp"), Cp437("stexte\\neuf.txt")), 0);
  EXPECT_EQ(Slurp("STEXTE/NEUF.TXT"), "first");
  EXPECT_EQ(DosReplace(Cp437("stexte\\new.tmp"), Cp437("stexte\\neuf.txt")), DosFileNotFound);
}

// A whole file put in place at once: the old one stays until the new one is
// there, a link at the name is never replaced, and no typing file is left.
TEST_F(Dos, SaveFilePutsTheWholeFileInPlaceOrNothing) {
  fs::create_directories("STEXTE");
  Write("STEXTE/ESSAI.TXT", "old");
  EXPECT_EQ(DosSaveFile(Cp437("stexte\\essai.txt"), Cp437("stexte\\saisie.txt.tmp"), "new\r\n"), DosOk);
  EXPECT_EQ(Slurp("STEXTE/ESSAI.TXT"), "new\r\n");
  Write("outside.txt", "precious");
  fs::create_symlink("../outside.txt", "STEXTE/LIEN.TXT");
  EXPECT_EQ(DosSaveFile(Cp437("stexte\\lien.txt"), Cp437("stexte\\saisie.txt.tmp"), "x"), DosAccessDenied);
  EXPECT_EQ(Slurp("outside.txt"), "precious");
  EXPECT_TRUE(fs::is_symlink("STEXTE/LIEN.TXT"));
  // A typing file left by a run that died goes; a live one's stays.
  Write("STEXTE/SAISIE.TXT.TMP.DEAD", "left");
  DosFile live;
  ASSERT_EQ(DosCreateUnique(Cp437("stexte\\saisie.txt.tmp"), live), DosOk);
  EXPECT_FALSE(fs::exists("STEXTE/SAISIE.TXT.TMP.DEAD"));
  EXPECT_EQ(DosSaveFile(Cp437("stexte\\autre.txt"), Cp437("stexte\\saisie.txt.tmp"), "a\r\n"), DosOk);
  std::vector<std::string> typing;
  for (const auto& entry : fs::directory_iterator("STEXTE"))
    if (entry.path().filename().string().rfind("SAISIE", 0) == 0) typing.push_back(entry.path().filename());
  EXPECT_EQ(typing.size(), 1u);  // the live one
  EXPECT_EQ(DosCommit(live, Cp437("stexte\\vide.txt")), DosOk);
  EXPECT_EQ(Slurp("STEXTE/VIDE.TXT"), "");
}

TEST_F(Dos, FindListsMatchingFilesInCapitalsSorted) {
  SearchRec rec;
  EXPECT_EQ(FindFirst(Cp437("STEXTE\\*.*"), FaArchive, rec), DosPathNotFound);
  fs::create_directories("STEXTE/SUB.TXT");  // a directory is not listed
  EXPECT_EQ(FindFirst(Cp437("STEXTE\\*.TXT"), FaArchive, rec), DosNoMoreFiles);
  Write("STEXTE/zebre.txt", "12345");
  Write("STEXTE/ABC.TXT", "");
  Write("STEXTE/forêt.TXT", "");
  Write("STEXTE/notes.doc", "");
  Write("STEXTE/longername.txt", "");  // not a DOS name
  Write("STEXTE/a.b.txt", "");
  std::vector<Text> names;
  for (int r = FindFirst(Cp437("stexte\\*.txt"), FaArchive, rec); r == 0; r = FindNext(rec)) {
    names.push_back(rec.name);
    if (rec.name == "ZEBRE.TXT") {
      EXPECT_EQ(rec.size, 5);
    }
    EXPECT_EQ(rec.attr, FaArchive);
  }
  // ê has no capital in the code page: DOS writes it as a plain E.
  EXPECT_EQ(names, (std::vector<Text>{"ABC.TXT", "FORET.TXT", "ZEBRE.TXT"}));
  EXPECT_EQ(FindNext(rec), DosNoMoreFiles);
}

TEST(DosWildcard, MatchesTheDosWay) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "ESSAI.TXT", true},
      {"*.*", "README", true},
      {"*.TXT", "essai.txt", true},
      {"*.TXT", "ESSAI.DOC", false},
      {"*.TXT", "ESSAI", false},
      {"ES*.TXT", "ESSAI.TXT", true},
      {"E*I.TXT", "EXXXX.TXT", true},  // DOS ignores what follows "*"
      {"?SSAI.TXT", "ESSAI.TXT", true},
      {"ESSA?.TXT", "ESSA.TXT", true},
      {"ESSAI.T?", "ESSAI.TXT", false},
      {"*", "ESSAI.TXT", false},
      {"*", "ESSAI", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
    EXPECT_EQ(DosWildcardMatch(c.pattern, c.name), c.match);
  }
}

TEST_F(Dos, FreeSpaceAndTimeOfDay) {
  EXPECT_GT(DiskFree(0), 0);
  DosSetTextsDir("/proc/self");  // a file system with no free space to give
  EXPECT_EQ(DiskFree(0), 0);
  DosSetTextsDir(".");
  // A figure given for runs compared across machines.
  setenv("LEXITUT_DISK_FREE", "1457664", 1);
  EXPECT_EQ(DiskFree(0), 1457664);
  unsetenv("LEXITUT_DISK_FREE");
  SetVirtualClockForTest(((13LL * 60 + 5) * 60 + 9) * 1000 + 470);
  int h, m, s, c;
  GetTime(h, m, s, c);
  EXPECT_EQ((std::vector<int>{h, m, s, c}), (std::vector<int>{13, 5, 9, 47}));
}

TEST_F(Dos, TextsLiveInTheTextsDirectoryMadeOnFirstUse) {
  const std::string home = dir_ + "/home/ana/.local/share/lexitut";
  DosSetTextsDir(home);
  Write("data/anglpic/chat.pcc", "cat");
  SearchRec rec;
  EXPECT_EQ(FindFirst(Cp437("STEXTE\\*.*"), FaArchive, rec), DosPathNotFound);
  EXPECT_FALSE(fs::exists(dir_ + "/home"));  // looking makes nothing
  EXPECT_EQ(DosFreeSpaceDir(), dir_);        // the disk it will be made on

  ASSERT_EQ(DosMkDir(Cp437("STEXTE")), 0);
  EXPECT_EQ(fs::status(dir_ + "/home/ana").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(DosFreeSpaceDir(), home + "/STEXTE");
  DosFile file;
  ASSERT_EQ(DosCreate(Cp437("stexte\\essai.txt"), file), 0);
  EXPECT_EQ(DosWriteLine(file, Cp437("one")), 0);
  DosClose(file);
  EXPECT_EQ(Slurp(home + "/STEXTE/ESSAI.TXT"), "one\r\n");
  EXPECT_FALSE(fs::exists("STEXTE"));
  ASSERT_EQ(FindFirst(Cp437("stexte\\*.txt"), FaArchive, rec), 0);
  EXPECT_EQ(rec.name, "ESSAI.TXT");
  int result = 0;
  EXPECT_EQ(ReadAll(Cp437("stexte\\essai.txt"), result), "one\r\n");
  // The installation data is still looked for where it always was.
  EXPECT_EQ(ReadAll(Cp437("anglpic\\chat.pcc"), result), "cat");
  EXPECT_EQ(DosErase(Cp437("stexte\\essai.txt")), 0);

  // Created directly by a file, the directory's parents are made too.
  DosSetTextsDir(dir_ + "/other");
  EXPECT_EQ(DosCreate(Cp437("note.txt"), file), 0);
  DosClose(file);
  EXPECT_TRUE(fs::exists(dir_ + "/other/NOTE.TXT"));
  EXPECT_EQ(DosFreeSpaceDir(), dir_ + "/other");
}
