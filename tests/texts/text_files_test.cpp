// Text names and the reader that puts a text file back into its pieces.
#include "texts/text_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// `valid` is the answer expected from the function under test: for IsDeviceName, true means that
// the name is a device's, and so refused as a text name.
struct NameCase {
  const char* utf8;
  bool valid;
};

TEST(TextName, OnlyLettersDashAndUnderscoreUpToEight) {
  const NameCase cases[] = {
      {"ESSAI", true},  {"essai", true},  {"mon-txt", true},    {"a_b", true},     {"été", true}, {"ABCDEFGH", true},
      {"Noël", true},   {"", false},      {" ", false},         {"a b", false},    {".", false},  {"..", false},
      {"..\\x", false}, {"a\\b", false},  {"\\", false},        {"a/b", false},    {"/", false},  {"c:", false},
      {"a*", false},    {"a?", false},    {"\"a\"", false},     {"'a'", false},    {"a<", false}, {"a>", false},
      {"a|b", false},   {"a.txt", false}, {"ABCDEFGHI", false}, {"texte1", false},
  };
  // The limit of eight counts characters after the conversion to code page 437: "ABCDEFGHI" fails
  // with nine, while an accented letter takes one place although it is two bytes in UTF-8.
  for (const NameCase& c : cases) EXPECT_EQ(IsValidTextName(Cp437(c.utf8)), c.valid) << c.utf8;
  EXPECT_FALSE(IsValidTextName(Text("a\x01")));
  EXPECT_FALSE(IsValidTextName(Text("a\x1b")));
  // Built by count, so the name is one zero character long and not empty.
  EXPECT_FALSE(IsValidTextName(Text(1, '\0')));
  EXPECT_EQ(TextFilePath(Text("ESSAI")), Text("stexte\\ESSAI.txt"));
}

// The part before the dot is compared as a whole: "com9.x" is a device, but "CONS" and "ACON" are
// not. COM and LPT need one digit from 1 to 9, which leaves out COM0, COM10 and LPT.
TEST(TextName, DeviceNamesAreRefusedWhateverTheirCaseAndExtension) {
  const NameCase devices[] = {
      {"CON", true},     {"con", true},     {"Prn", true},    {"aux", true},    {"NUL", true},
      {"nul.txt", true}, {"CON.TXT", true}, {"COM1", true},   {"com9.x", true}, {"LPT1", true},
      {"lpt9", true},    {"COM0", false},   {"COM10", false}, {"LPT", false},   {"CONS", false},
      {"NULL", false},   {"ACON", false},   {"CO", false},    {"", false},      {"AUX_", false},
  };
  for (const NameCase& c : devices) EXPECT_EQ(IsDeviceName(Cp437(c.utf8)), c.valid) << c.utf8;
  // A name the learner could otherwise type is refused for it.
  for (const char* name : {"CON", "con", "Prn", "AUX", "nul"}) EXPECT_FALSE(IsValidTextName(Cp437(name))) << name;
  EXPECT_TRUE(IsValidTextName(Cp437("CONS")));
}

struct ReadCase {
  const char* what;
  std::vector<std::string> file;
  std::vector<std::string> pieces;  // 16 lines, piece after piece
  std::size_t linesTaken;           // file lines read before the reader stops
};

// Twenty lines, four pieces of four with a "\" after each: "p1l1" to "p1l4", "\", "p2l1" and so
// on.
std::vector<std::string> Complete() {
  std::vector<std::string> file;
  for (int p = 1; p <= 4; ++p) {
    for (int l = 1; l <= 4; ++l) file.push_back("p" + std::to_string(p) + "l" + std::to_string(l));
    file.push_back("\\");
  }
  return file;
}

// The sixteen lines of Complete without the separators, in the flat order of ReadCase::pieces.
std::vector<std::string> CompletePieces() {
  std::vector<std::string> lines;
  for (int p = 1; p <= 4; ++p)
    for (int l = 1; l <= 4; ++l) lines.push_back("p" + std::to_string(p) + "l" + std::to_string(l));
  return lines;
}

TEST(TextReader, PiecesFromFilesOfEveryShape) {
  std::vector<std::string> withTail = Complete();
  withTail.insert(withTail.end(), {"after", "more"});
  std::vector<std::string> allPieces = CompletePieces();

  const ReadCase cases[] = {
      {"complete file: stops on the 4th line of piece 4, final \\ unread", Complete(), allPieces, 19},
      {"lines after the end are never read", withTail, allPieces, 19},
      {"empty file", {}, std::vector<std::string>(16, ""), 0},
      {"abandoned after a piece and a line",
       {"a", "b", "c", "d", "\\", "e"},
       {"a", "b", "c", "d", "e", "", "", "", "", "", "", "", "", "", "", ""},
       6},
      {"short pieces keep their missing lines empty",
       {"a", "\\", "b", "c", "\\", "\\", "d"},
       {"a", "", "", "", "b", "c", "", "", "", "", "", "", "d", "", "", ""},
       7},
      {"lines past a piece's fourth are skipped",
       {"a", "b", "c", "d", "x", "y", "\\", "e"},
       {"a", "b", "c", "d", "e", "", "", "", "", "", "", "", "", "", "", ""},
       8},
      {"extra \\ lines: the fourth piece takes the rest, 16 lines at most",
       {"\\", "\\", "\\", "\\", "\\", "a", "\\", "b", "c", "d", "e", "f"},
       {"", "", "", "", "", "", "", "", "", "", "", "", "a", "b", "c", "d"},
       10},
      {"more than 16 lines without any \\",
       {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
        "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"},
       {"1", "2", "3", "4", "", "", "", "", "", "", "", "", "", "", "", ""},
       21},
      {"long lines keep their first 16 characters; a cut line is no \\",
       {"abcdefghijklmnopqrstuvwxyz", "\\               x", " "},
       {"abcdefghijklmnop", "\\               ", " ", "", "", "", "", "", "", "", "", "", "", "", "", ""},
       3},
  };
  for (const ReadCase& c : cases) {
    // Both are new for each case, because the reader carries its position from one line to the
    // next.
    TextPieces pieces;
    PieceReader reader;
    std::size_t taken = 0;
    for (const std::string& line : c.file) {
      // Counted before the call, so the line that completes the text is included.
      ++taken;
      if (!TakeTextLine(reader, pieces, Text(line))) break;
    }
    EXPECT_EQ(taken, c.linesTaken) << c.what;
    // The expected lines are flat, at p * 4 + l: the first line of piece 4 is element 12.
    for (int p = 0; p < 4; ++p)
      for (int l = 0; l < 4; ++l)
        EXPECT_EQ(pieces.line[p][l], c.pieces[static_cast<std::size_t>(p * 4 + l)])
            << c.what << " piece " << p + 1 << " line " << l + 1;
  }
}

TEST(TextReader, TakesNothingOnceComplete) {
  TextPieces pieces;
  PieceReader reader;
  for (const std::string& line : Complete())
    if (!TakeTextLine(reader, pieces, Text(line))) break;
  // The loop broke on "p4l4", with the last "\" still unread, so the reader is done without it.
  EXPECT_TRUE(reader.done);
  EXPECT_FALSE(TakeTextLine(reader, pieces, Text("late")));
  // The refused line must not overwrite the last one stored.
  EXPECT_EQ(pieces.line[3][3], Text("p4l4"));
}

}  // namespace
