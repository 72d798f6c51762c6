// The record's CSV line written and read back, the learner's name rule, and
// the summary the progress screen draws.
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/private/shared.h"
#include "platform/records.h"
#include "support/test_support.h"

namespace {

// Takes quiz records through their CSV line and back, and adds them up into a learner's summary.
// Record() fixes the date, quiz and question count, so a test names just the lesson, mark and
// words it checks. The bad lines in NotRecords are used twice: first each alone, then inside a
// whole file, where ReadProgress must pass over them. The file test points the texts directory at
// a run directory of its own and sets it back at the end.
ProgressRecord Record(const std::string& lesson, int mark, std::vector<std::string> words = {}) {
  ProgressRecord record;
  record.date = "2026-12-25T16:05:09+01:00";
  record.lesson = lesson;
  record.quiz = "INTERROGATION";
  record.questions = 10;
  record.mark = mark;
  record.words = std::move(words);
  return record;
}

}  // namespace

TEST(ProgressCsv, LinesAreWrittenAsASpreadsheetReadsThemAndReadBackTheSame) {
  struct Case {
    const char* name;
    ProgressRecord record;
    std::string line;
  };
  // Mistakes and givenUp differ from each other and from the other numbers, so swapped columns
  // would show in "10;4;2;14".
  ProgressRecord plain = Record("LES ANIMAUX", 14, {"dog", "the cat"});
  plain.mistakes = 4;
  plain.givenUp = 2;
  ProgressRecord named = Record("LES NOMBRES", 20);
  named.learner = "Léa-Zoé 2";
  named.quiz = "DE 1 A 12";
  ProgressRecord awkward = Record("LES TEXTES", 0);
  awkward.quiz = "A;B \"C\"";
  // CR and LF each become a space, hence the two spaces in "ONE  TWO". This record cannot come
  // back with the quiz it went in with.
  ProgressRecord broken = Record("LES TEXTES", 5);
  broken.quiz = "ONE\r\nTWO";
  const Case cases[] = {
      {"words between commas", plain, "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4;2;14;dog, the cat"},
      {"a named learner, no word", named, "2026-12-25T16:05:09+01:00;Léa-Zoé 2;LES NOMBRES;DE 1 A 12;10;0;0;20;"},
      {"a separator and quotes are quoted", awkward,
       "2026-12-25T16:05:09+01:00;;LES TEXTES;\"A;B \"\"C\"\"\";10;0;0;0;"},
      {"a line break never splits the record", broken, "2026-12-25T16:05:09+01:00;;LES TEXTES;ONE  TWO;10;0;0;5;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgressCsvLine(c.record), c.line);
    ProgressRecord back;
    ASSERT_TRUE(ReadProgressCsvLine(c.line, back));
    // The line is compared, not each field: the quiz with the line break comes back changed, yet
    // writing it again must give the same line.
    EXPECT_EQ(ProgressCsvLine(back), c.line);
    EXPECT_EQ(back.words, c.record.words);
    EXPECT_EQ(back.mark, c.record.mark);
  }
}

// A record has nine fields, the last one holding the words, and may end in an empty one. Each
// entry breaks one rule, and both tests below depend on every entry being refused.
const char* const NotRecords[] = {
    "",                                                                 // empty
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4",        // torn by a power cut
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;\"INTERRO",                 // torn inside quotes
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4;2;21;",  // no such mark
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;ten;4;2;14;",
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTER\"ROGATION;10;4;2;14;",  // a stray quote
    "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4;2;14;;",   // a field too many
    ";;LES ANIMAUX;INTERROGATION;10;4;2;14;",                             // no date
};

TEST(ProgressCsv, LinesThatAreNotRecordsAreRefused) {
  for (const char* line : NotRecords) {
    ProgressRecord record;
    EXPECT_FALSE(ReadProgressCsvLine(line, record)) << line;
  }
  // The header opens with the UTF-8 byte order mark, by which a spreadsheet knows that accented
  // names are UTF-8.
  EXPECT_EQ(ProgressHeader().substr(0, 3), "\xEF\xBB\xBF");
}

TEST(LearnerName, OnlyFirstNamesThatCannotMakeAPathAreTaken) {
  // The limit of 20 counts letters, not bytes. The literal with the separate accent is in two
  // pieces because "\x81a" would be read as one longer hex escape.
  const std::pair<const char*, bool> cases[] = {
      {"Léa", true},
      {"Jean-Luc", true},
      {"Anne Marie", true},
      {"Zoé2", true},
      {"François", true},
      {"ABCDEFGHIJKLMNOPQRST", true},    // 20
      {"ABCDEFGHIJKLMNOPQRSTU", false},  // 21
      {"éééééééééééééééééééé", true},    // 20 letters, 40 bytes
      {"", false},
      {" Léa", false},
      {"Léa ", false},
      {"..", false},
      {"a/b", false},
      {"a\\b", false},
      {"Léa.csv", false},
      {"a\tb", false},
      {"Zo\xC3", false},  // cut UTF-8
      {"Le\xCC\x81"
       "a",
       false},           // an accent apart from its letter
      {"Œdipe", false},  // a letter the screen cannot draw
  };
  for (const auto& [name, allowed] : cases) EXPECT_EQ(IsLearnerName(name), allowed) << name;
}

// Just the leading item number goes: "1 DE 1 A 12" keeps its inner numbers. A name without a
// number stays whole, and a trailing space is dropped.
TEST(MenuNames, TheNumberOfAnItemIsNotPartOfItsName) {
  EXPECT_EQ(MenuName("3 LES ANIMAUX"), "LES ANIMAUX");
  EXPECT_EQ(MenuName("1 DE 1 A 12"), "DE 1 A 12");
  EXPECT_EQ(MenuName("CONJUGAISON"), "CONJUGAISON");
  EXPECT_EQ(MenuName("2 CREER "), "CREER");
}

TEST(ProgressSummary, EachLessonKeepsItsCountBestLastAndLastTenMarks) {
  ProgressSummary summary;
  // Thirteen quizzes, marks 0 to 12. With the later 7 that makes 14, of which the last ten are 4
  // to 12 and then 7; the best stays 12.
  for (int mark = 0; mark <= 12; ++mark) AddToSummary(summary, Record("LES ANIMAUX", mark, {"dog"}));
  AddToSummary(summary, Record("LES COULEURS", 18, {"red", "dog"}));
  AddToSummary(summary, Record("LES ANIMAUX", 7, {"cat", "red"}));
  SortWordsToReview(summary);
  ASSERT_EQ(summary.lessons.size(), 2u);
  const LessonProgress& animals = summary.lessons[0];
  EXPECT_EQ(animals.lesson, "LES ANIMAUX");
  EXPECT_EQ(animals.quizzes, 14);
  EXPECT_EQ(animals.last, 7);
  EXPECT_EQ(animals.best, 12);
  ASSERT_EQ(animals.recentCount, 10);
  const std::vector<int> recent(animals.recent, animals.recent + 10);
  EXPECT_EQ(recent, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 7}));
  EXPECT_EQ(summary.lessons[1].recentCount, 1);
  ASSERT_EQ(summary.words.size(), 3u);
  EXPECT_EQ(summary.words[0].english, "dog");
  // Thirteen times from the first lesson and once from LES COULEURS: words are counted across
  // lessons, and the most missed comes first.
  EXPECT_EQ(summary.words[0].times, 14);
  EXPECT_EQ(summary.words[1].english, "red");  // two times
  EXPECT_EQ(summary.words[2].english, "cat");
}

TEST(ProgressSummary, TheLearnersFileIsReadByTheSameRulesAsOneLine) {
  const std::string dir = MakeRunDir("lexitut-progress");
  DosSetTextsDir(dir);
  {
    // The inner block closes the stream, so the whole file is on disk before ReadProgress opens
    // it.
    std::ofstream out(dir + "/PROGRES.CSV", std::ios::binary);
    out << ProgressHeader() << "\r\n";
    // One of these lines ends inside open quotes; it must not swallow the good records that
    // follow.
    for (const char* line : NotRecords) out << line << "\r\n";
    out << "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4;2;14;dog, cat\r\n";
    out << "2026-12-25T16:05:09+01:00;;\"LES \"\"ANIMAUX\"\"\";INTERROGATION;10;4;2;12;dog\r\n";
    // Complete but for its line end, so it is not counted. If it were, records would be 3 and the
    // last mark of LES ANIMAUX 19, not 14.
    out << "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;10;4;2;19;";  // torn: no line end
  }
  ProgressSummary summary = ReadProgress();
  EXPECT_FALSE(summary.notOurs);
  EXPECT_EQ(summary.records, 2);
  ASSERT_EQ(summary.lessons.size(), 2u);
  EXPECT_EQ(summary.lessons[0].last, 14);
  EXPECT_EQ(summary.lessons[1].lesson, "LES \"ANIMAUX\"");
  ASSERT_EQ(summary.words.size(), 2u);
  EXPECT_EQ(summary.words[0].english, "dog");
  EXPECT_EQ(summary.words[0].times, 2);

  // The temporary stream replaces the file and closes at the end of this statement, before the
  // next read. A foreign header sets notOurs and no line is counted.
  std::ofstream(dir + "/PROGRES.CSV", std::ios::binary) << "name,mark\r\nLea,12\r\n";
  summary = ReadProgress();
  EXPECT_TRUE(summary.notOurs);
  EXPECT_EQ(summary.records, 0);
  DosSetTextsDir(".");
  std::filesystem::remove_all(dir);
}
