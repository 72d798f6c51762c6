// The record file on the host: one whole synced line per record, a torn
// line closed and skipped, a file that is not ours never written, two runs
// appending at once; the learners' folders; the clock's stamp.
#include "platform/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/private/shared.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string Header = "date;note";

// Each test runs in a fresh folder of its own, which is both the texts folder and the root under
// which the learners' folders are made. Lines reads the record file back through ReadRecordLines,
// so a test can compare the raw bytes with what a reader gets.
class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeRunDir("lexitut-records");
    DosSetTextsDir(dir_);
    std::string fault;
    // A fatal failure here makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(LearnersStart(nullptr, false, dir_, "", fault));
  }
  // The texts folder is shared by the whole process, so it is pointed away from dir_ before that
  // folder is deleted.
  void TearDown() override {
    LearnersStop();
    DosSetTextsDir(".");
    fs::remove_all(dir_);
  }
  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }
  // The callback captures nothing, so the vector reaches it through the context pointer. Each line
  // is copied into a string of its own, as the view need not outlive the call.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    ReadRecordLines(
        "PROGRES.CSV",
        [](std::string_view line, void* context) {
          static_cast<std::vector<std::string>*>(context)->emplace_back(line);
          return true;
        },
        &lines);
    return lines;
  }
  std::string dir_;
};

}  // namespace

TEST_F(Records, ANewFileGetsItsHeaderOnceThenWholeLines) {
  EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "a;1"), RecordWrite::Written);
  EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "b;2"), RecordWrite::Written);
  EXPECT_EQ(Slurp(PathOf("PROGRES.CSV")), "date;note\r\na;1\r\nb;2\r\n");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"date;note", "a;1", "b;2"}));
  // Only the bits for other users are checked; owner and group bits may be anything.
  EXPECT_EQ(fs::status(PathOf("PROGRES.CSV")).permissions() & fs::perms::others_all, fs::perms::none);
}

TEST_F(Records, ALineTornByAPowerCutIsSkippedThenClosedBeforeTheNext) {
  // The last record has no line end, so the reader leaves it out. The append must first end it
  // with CR LF, or the new record would run on as "b;c;3".
  WriteFile(PathOf("PROGRES.CSV"), "date;note\r\na;1\r\nb;");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"date;note", "a;1"}));
  EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "c;3"), RecordWrite::Written);
  EXPECT_EQ(Slurp(PathOf("PROGRES.CSV")), "date;note\r\na;1\r\nb;\r\nc;3\r\n");
}

TEST_F(Records, AFileThatIsNotOursIsNeverWrittenInto) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path, const std::string& dir);
  };
  // The binary case gives its length, 10, because a plain C string would stop at the first zero
  // byte, after 8.
  const Case cases[] = {
      {"another header", [](const std::string& p, const std::string&) { WriteFile(p, "name,mark\r\n"); }},
      {"binary",
       [](const std::string& p, const std::string&) { WriteFile(p, std::string("\x89PNG\r\n\x1a\n\0\0", 10)); }},
      {"over 16 MiB",
       [](const std::string& p, const std::string&) {
         WriteFile(p, "date;note\r\n");
         // Growing the file pads it with zeros to one byte over the limit; its header is right, so
         // the header is no ground for refusal.
         fs::resize_file(p, RecordFileLimit + 1);
       }},
      {"a link",
       [](const std::string& p, const std::string& dir) {
         // The target has the right header, so an append that followed the link would find a file
         // it could accept.
         WriteFile(dir + "/elsewhere", "date;note\r\n");
         fs::create_symlink(dir + "/elsewhere", p);
       }},
      {"a directory", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
      {"a FIFO", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("PROGRES.CSV");
    fs::remove_all(path);
    // Removing the link leaves its target in place, so the target goes separately.
    fs::remove_all(PathOf("elsewhere"));
    c.make(path, dir_);
    // symlink_status does not follow links, so a link counts as not regular and its target is
    // compared on its own. The test also keeps Slurp off the FIFO, where opening to read would
    // wait for a writer.
    const bool regular = fs::is_regular_file(fs::symlink_status(path));
    const std::string before = regular ? Slurp(path) : "";
    const std::string elsewhere = fs::exists(PathOf("elsewhere")) ? Slurp(PathOf("elsewhere")) : "";
    EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "a;1"), RecordWrite::NotOurs);
    if (regular) {
      EXPECT_TRUE(Slurp(path) == before);
    }
    if (!elsewhere.empty()) {
      EXPECT_EQ(Slurp(PathOf("elsewhere")), elsewhere);
    }
  }
}

TEST_F(Records, ARecordThatCannotBeWrittenIsToldAndTheRunGoesOn) {
  // No folder can be made below a regular file, whatever rights the test runs with.
  WriteFile(PathOf("plain"), "a file where a folder should be");
  DosSetTextsDir(PathOf("plain/texts"));
  EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "a;1"), RecordWrite::Failed);
  EXPECT_EQ(AppendRecordLine("PROGRES.CSV", Header, "b;2"), RecordWrite::Failed);
  EXPECT_FALSE(ReadRecordLines(
      "PROGRES.CSV", [](std::string_view, void*) { return true; }, nullptr));
}

TEST_F(Records, TwoRunsAppendingAtOnceNeverMixOrLoseALine) {
  constexpr int PerRun = 300;
  pid_t children[2];
  for (int run = 0; run < 2; ++run) {
    children[run] = fork();
    ASSERT_GE(children[run], 0);
    if (children[run] == 0) {
      // Each run pads with its own letter, so a line mixed from both would show.
      const std::string padding(200, static_cast<char>('a' + run));
      for (int k = 0; k < PerRun; ++k)
        AppendRecordLine("PROGRES.CSV", Header, std::to_string(run) + ";" + std::to_string(k) + ";" + padding);
      // _exit keeps the child out of TearDown, which would delete the folder under the other run.
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<std::string> lines = Lines();
  // One header and 2 * 300 records make 601 lines; a second header or a lost record changes the
  // count.
  ASSERT_EQ(lines.size(), 1u + 2 * PerRun);
  EXPECT_EQ(lines[0], Header);
  // The runs may interleave freely, but each run's own numbers must rise by one from 0: "0;0",
  // "1;0", "0;1" is fine.
  int next[2] = {0, 0};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int run = lines[i][0] - '0';
    // This must stop the test before run is used as an index into next.
    ASSERT_TRUE(run == 0 || run == 1) << lines[i];
    EXPECT_EQ(lines[i], std::to_string(run) + ";" + std::to_string(next[run]) + ";" +
                            std::string(200, static_cast<char>('a' + run)));
    ++next[run];
  }
}

TEST_F(Records, EachNamedLearnerHasAFolderOfTheirOwn) {
  EXPECT_EQ(LearnerName(), "");
  ASSERT_TRUE(ChooseLearner("Léa"));
  EXPECT_EQ(DosTextsDir(), dir_ + "/eleves/Léa");
  EXPECT_TRUE(fs::is_directory(dir_ + "/eleves/Léa"));
  AppendRecordLine("PROGRES.CSV", Header, "a;1");
  EXPECT_TRUE(fs::exists(dir_ + "/eleves/Léa/PROGRES.CSV"));
  EXPECT_FALSE(fs::exists(PathOf("PROGRES.CSV")));
  // The same learner whatever the letter case of the name typed.
  ASSERT_TRUE(ChooseLearner("LéA"));
  // The spelling that made the folder stays, so no second folder appears in the list below.
  EXPECT_EQ(LearnerName(), "Léa");
  ASSERT_TRUE(ChooseLearner("Tom"));
  EXPECT_EQ(KnownLearners(), (std::vector<std::string>{"Léa", "Tom"}));
  ASSERT_TRUE(ChooseLearner(""));
  EXPECT_EQ(DosTextsDir(), dir_);
  EXPECT_FALSE(ChooseLearner("../x"));
  // A refused name leaves the earlier choice standing, here no learner.
  EXPECT_EQ(LearnerName(), "");
}

TEST_F(Records, ALinkPlantedInPlaceOfALearnersFolderIsRefused) {
  // This folder lies outside dir_, so TearDown does not remove it and the test must.
  const std::string outside = MakeRunDir("lexitut-outside");
  fs::create_directories(dir_ + "/eleves");
  fs::create_directory_symlink(outside, dir_ + "/eleves/Tom");
  EXPECT_FALSE(ChooseLearner("Tom"));
  EXPECT_EQ(DosTextsDir(), dir_);
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_EQ(KnownLearners(), std::vector<std::string>{});
  // The learners' folder itself a link: nothing is made through it.
  fs::remove_all(dir_ + "/eleves");
  fs::create_directory_symlink(outside, dir_ + "/eleves");
  EXPECT_FALSE(ChooseLearner("Léa"));
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove_all(outside);
}

TEST(ClockStamp, IsoTimeWithItsUtcOffsetAndAFixedDayInScriptedRuns) {
  const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  KeyboardStart(nullptr, nullptr, true);
  // Noon in milliseconds plus 5000 gives the 12:00:05 expected below.
  SetVirtualClockForTest(12LL * 3600 * 1000 + 5000);
  EXPECT_EQ(ClockStamp(), "2000-01-01T12:00:05+00:00");
  KeyboardStart(nullptr, nullptr, false);
  // The host's time and offset vary, so only the shape of the stamp is checked.
  EXPECT_TRUE(std::regex_match(ClockStamp(), iso)) << ClockStamp();
  KeyboardStop();
}
