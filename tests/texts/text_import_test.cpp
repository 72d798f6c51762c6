// Texts brought in from a teacher's computer: how each kind of file becomes
// the course's text, what is refused and why, and how it is stored.
#include "texts/text_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "texts/text_files.h"
#include "texts/text_library.h"

namespace {

namespace fs = std::filesystem;

// Lines given in UTF-8, as the course would write them in CP437.
std::vector<Text> Cp437Lines(const std::vector<std::string>& utf8) {
  // Order and count are kept, so an expected list can be compared with the import's result element
  // by element.
  std::vector<Text> lines;
  for (const std::string& line : utf8) lines.push_back(Cp437(line));
  return lines;
}

std::string Numbered(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// The last three fields have defaults, so a row may stop after its lines; the desk.txt row does,
// and so expects nothing replaced, laid out or cut.
struct ImportCase {
  const char* what;
  std::string fileName;
  std::string bytes;
  std::vector<std::string> lines;  // UTF-8; empty when refused
  // Counts characters replaced, not letters written. In the oe.txt row Œ, À, Ê, the two curly
  // quotes, the dash and the ellipsis make 7, though Œ becomes two letters and the ellipsis three
  // dots. Ç and É exist in CP437 and are not counted.
  int replaced = 0;
  // False for the two rows whose bytes already hold lines with a lone backslash: their own
  // division into pieces is kept.
  bool laidOut = false;
  bool cut = false;
};

TEST(TextImport, EachKindOfFileBecomesTheCoursesText) {
  // Letters are replaced before lines are wrapped: the second line of oe.txt has 15 characters as
  // typed, but 17 once its ellipsis is three dots, so "dit-il..." moves to the next line. When
  // lines don't divide evenly by four, the earlier pieces take the extra ones. In desk.txt the
  // literal is split after \xAE because the "f" of "fin" would otherwise be read as another hex
  // digit.
  const ImportCase cases[] = {
      {"UTF-8, sixteen short lines: four pieces of four",
       "tom.txt",
       "Tom gets up\nat seven\nand washes\nhis face.\nHe eats\nbread.\nHe drinks\nmilk.\n"
       "He puts on\nhis coat.\nHe goes\nout.\nThe bus\ntakes him\nto school.\nHe is happy.\n",
       {"Tom gets up", "at seven", "and washes", "his face.",  "\\",           "He eats", "bread.",
        "He drinks",   "milk.",    "\\",         "He puts on", "his coat.",    "He goes", "out.",
        "\\",          "The bus",  "takes him",  "to school.", "He is happy.", "\\"},
       0,
       true},
      {"UTF-8 with a byte-order mark and CR LF, accents kept",
       "ete.txt",
       "\xEF\xBB\xBFUn été\r\nà la mer\r\nça va\r\nNoël\r\n",
       {"Un été", "\\", "à la mer", "\\", "ça va", "\\", "Noël", "\\"},
       0,
       true},
      {"Windows-1252: its accents and its curly apostrophe",
       "win.txt",
       "l\x92\xE9t\xE9\nun\ndeux\ntrois\n",
       {"l'été", "\\", "un", "\\", "deux", "\\", "trois", "\\"},
       1,
       true},
      {"the course's own CP437 file: kept line for line",
       "desk.txt",
       "\x82t\x82\r\n \r\n\r\n\xAE"
       "fin\xAF\r\n\\\r\ndeux\r\n\\\r\n",
       {"été", " ", "", "«fin»", "\\", "deux", "\\"}},
      {"letters CP437 lacks: their nearest letters, counted",
       "oe.txt",
       "Œuf À Ê\n“Oui” – dit-il…\nÇa\nÉté\n",
       {"OEuf A E", "\"Oui\" -", "\\", "dit-il...", "\\", "Ça", "\\", "Été", "\\"},
       7,
       true},
      {"long lines wrapped between words, a long word cut",
       "wrap.txt",
       "The quick brown fox jumps over the lazy dog\nabcdefghijklmnopqrstu\n",
       {"The quick brown", "fox jumps over", "\\", "the lazy dog", "\\", "abcdefghijklmnop", "\\", "qrstu", "\\"},
       0,
       true},
      {"blank lines left out, five lines shared out 2, 1, 1, 1",
       "five.txt",
       "\n  one  \n\ntwo\n\n\nthree\nfour\nfive\n\n",
       {"one", "two", "\\", "three", "\\", "four", "\\", "five", "\\"},
       0,
       true},
      {"lines ended by a lone CR, a DOS end-of-file mark",
       "mac.txt",
       "a\rb\rc\rd\r\x1A",
       {"a", "\\", "b", "\\", "c", "\\", "d", "\\"},
       0,
       true},
      {"more than sixteen lines: the first four pieces kept",
       "long.txt",
       Numbered(20),
       {"line 1", "line 2",  "line 3",  "line 4",  "\\", "line 5",  "line 6",  "line 7",  "line 8",  "\\",
        "line 9", "line 10", "line 11", "line 12", "\\", "line 13", "line 14", "line 15", "line 16", "\\"},
       0,
       true,
       true},
      {"more than four pieces in the course's form: the first four kept",
       "pieces.TXT",
       "a\n\\\nb\n\\\nc\n\\\nd\n\\\ne\n\\\n",
       {"a", "\\", "b", "\\", "c", "\\", "d", "\\"},
       0,
       false,
       true},
  };
  for (const ImportCase& c : cases) {
    // The checks below don't stop the loop, so a failure needs its row's description to be
    // traceable.
    SCOPED_TRACE(c.what);
    const TextImport text = PrepareTextImport(c.fileName, c.bytes);
    EXPECT_FALSE(text.refused) << text.reason;
    EXPECT_EQ(text.lines, Cp437Lines(c.lines));
    EXPECT_EQ(text.replaced, c.replaced);
    EXPECT_EQ(text.laidOut, c.laidOut);
    EXPECT_EQ(text.cut, c.cut);
  }
}

TEST(TextImport, RefusedWithTheReason) {
  const struct {
    std::string fileName;
    // Rows holding zero bytes give their length (16 and 6), since a string built from a bare
    // literal would end at the first zero.
    std::string bytes;
    // Just the beginning of the expected message, so a row need not repeat the details that may
    // follow it.
    const char* reason;
  } cases[] = {
      {"notes.md", "a\nb\nc\nd\n", "ce n'est pas un fichier .TXT"},
      {"notes.txt.bak", "a\nb\nc\nd\n", "ce n'est pas un fichier .TXT"},
      {"beaucouptrop.txt", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"a b.txt", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"..txt", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"texte1.txt", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"CON.txt", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"nul.TXT", "a\nb\nc\nd\n", "le nom doit avoir"},
      {"vide.txt", "", "le fichier est vide"},
      {"blanc.txt", " \r\n\t\r\n\r\n", "le fichier est vide"},
      {"barres.txt", "\\\n\\\n", "le fichier est vide"},
      {"image.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "ce n'est pas un fichier texte"},
      {"seize.txt", std::string("\xFF\xFEH\0i\0", 6), "ce n'est pas un fichier texte"},
      {"court.txt", "Hello\nworld\n", "le texte est trop court"},
      {"gros.txt", std::string(ImportBytesMax + 1, 'a'), "le fichier est trop grand"},
      {"morceau.txt", "a\nb\nc\nd\ne\n\\\n", "le morceau 1 a plus de 4 lignes"},
      {"ligne.txt", "a\n\\\nabcdefghijklmnopq\n\\\n", "la ligne 1 du morceau 2 a plus de 16 caractères"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const TextImport text = PrepareTextImport(c.fileName, c.bytes);
    EXPECT_TRUE(text.refused);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(text.reason.rfind(c.reason, 0), 0u) << text.reason;
    EXPECT_TRUE(text.lines.empty());
  }
}

TEST(TextImport, NamesTakeTheNearestLettersAndComeFromTheLastFolder) {
  // The folder is dropped at a slash here and at a backslash below. Œ isn't in CP437, so the name
  // changes; è and é are, so "élève" stays as typed. Capitals come later, at storing.
  TextImport text = PrepareTextImport("classe/Œuf.txt", "a\nb\nc\nd\n");
  EXPECT_FALSE(text.refused) << text.reason;
  EXPECT_EQ(text.name, Text("OEuf"));
  EXPECT_TRUE(text.nameChanged);
  text = PrepareTextImport("C:\\profs\\élève.TXT", "a\nb\nc\nd\n");
  EXPECT_EQ(text.name, Cp437("élève"));
  EXPECT_FALSE(text.nameChanged);
}

// The chooser's "(o/n)" question, under the list of names, stays above its
// "ESC:retour au menu" box (from y = 183) up to TextsShownWhole names.
TEST(TextImport, TheLimitIsTheMostNamesTheChooserShowsWhole) {
  // Turns a number of names into the column and row, both from 1, where the next name would go: 32
  // names give column 1 of row 9, 33 give column 2 of row 9. The first means row 8 ended full, the
  // second that row 9 has begun, which puts the question lower.
  const auto questionBottom = [](int names) { return ListBottom(names % 4 + 1, names / 4 + 1) + 42 + 8; };
  EXPECT_LE(questionBottom(TextsShownWhole), 183);
  EXPECT_GT(questionBottom(TextsShownWhole + 1), 183);
}

// The result is one string with tabs between the outcome, the name and the message.
std::string Import(const char* name, const std::string& bytes, bool replace = false) {
  return ImportHostFile(HostFile{name, bytes, replace});
}

// The steps share one STEXTE directory and depend on their order: CHAT must exist before it can be
// found again or replaced, and the list is filled last so that it doesn't block the earlier
// imports.
void ImportIntoStexte() {
  const std::string four = "one\ntwo\nthree\nfour\n";
  ReportValue("new", Import("chat.txt", four));
  // The name differs from the first import only in case, yet it must count as the same text.
  ReportValue("again", Import("Chat.TXT", "un\ndeux\ntrois\nquatre\n"));
  ReportValue("replaced", Import("Chat.TXT", "un\ndeux\ntrois\nquatre\n", true));
  ReportValue("refused", Import("a b.txt", four));
  // A directory left at the old fixed work name blocks nothing: each
  // import writes a work file of its own.
  fs::create_directory("STEXTE/IMPORT.TXT.TMP");
  ReportValue("past a planted work name", Import("chien.txt", four));
  // Removed so that the closing search for leftover work files doesn't find this planted
  // directory.
  fs::remove("STEXTE/IMPORT.TXT.TMP");
  // A directory at the text's name: the rename fails, the work file goes.
  fs::create_directory("STEXTE/LOUP.TXT");
  ReportValue("no rename", Import("loup.txt", four));
  // A full list takes no new text, but an existing one may be replaced.
  for (int i = 0; i < TextsShownWhole - 1; ++i)
    WriteFile("STEXTE/T" + std::string(1, char('A' + i % 26)) + std::string(1, char('A' + i / 26)) + ".TXT", "x\r\n");
  // The fillers are named TAA to TZA, then TAB onwards, so none overwrites another; with CHAT and
  // CHIEN they bring the list past its limit.
  ReportValue("full", Import("ours.txt", four));
  ReportValue("full, replaced", Import("chat.txt", four, true));
}

TEST(TextImport, StoredUnderTheCoursesRulesAndNeverHalfWritten) {
  const RunResult run = RunPiece({.seed = Seed::None()}, ImportIntoStexte);
  // Stops here on failure, because the lookups below would throw on a value never reported.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto said = ReportedValues(run);
  EXPECT_EQ(said.at("new"), "imported\tCHAT\timporté comme CHAT ; mis en lignes de 16 caractères et en 4 morceaux");
  EXPECT_EQ(said.at("again"), "exists\tCHAT\t");
  EXPECT_EQ(said.at("replaced"), "replaced\tCHAT\ta remplacé CHAT ; mis en lignes de 16 caractères et en 4 morceaux");
  EXPECT_EQ(said.at("refused").rfind("refused\t", 0), 0u);
  EXPECT_EQ(said.at("past a planted work name").rfind("imported\tCHIEN\t", 0), 0u)
      << said.at("past a planted work name");
  EXPECT_EQ(said.at("no rename"), "refused\tloup\trefusé, le texte n'a pas pu être enregistré");
  EXPECT_EQ(said.at("full").rfind("refused\tours\trefusé, la liste a déjà 32 textes", 0), 0u) << said.at("full");
  EXPECT_EQ(said.at("full, replaced").rfind("replaced\tCHAT\t", 0), 0u);

  const fs::path texts = fs::path(run.dir) / "STEXTE";
  // These are the English lines again: the last replacement, made with the list full, overwrote
  // the French ones.
  EXPECT_EQ(Slurp((texts / "CHAT.TXT").string()), "one\r\n\\\r\ntwo\r\n\\\r\nthree\r\n\\\r\nfour\r\n\\\r\n");
  EXPECT_TRUE(fs::exists(texts / "CHIEN.TXT"));
  EXPECT_TRUE(fs::is_directory(texts / "LOUP.TXT"));
  // Looks for the work name anywhere in the file name, so one with something added before or after
  // it is caught too.
  for (const auto& entry : fs::directory_iterator(texts))
    EXPECT_EQ(entry.path().filename().string().find("IMPORT.TXT.TMP"), std::string::npos)
        << "a work file left behind: " << entry.path();
  EXPECT_FALSE(fs::exists(texts / "OURS.TXT"));
}

}  // namespace
