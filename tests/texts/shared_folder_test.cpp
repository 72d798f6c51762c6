// The learner's texts in a folder others can write into too (a shared
// --texts folder, a second start of the course): what is planted in STEXTE
// never makes the course write outside it or lose a text, two runs writing
// at once keep both texts whole, and a folder that cannot be used says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// One key, then choice 3: the way from the program's start to the learner's texts. A case's own
// keys follow it.
const std::string ToTexts = "x3<Enter>";
const std::string Leave = "<Esc><Esc>";

// The sixteen lines of a whole text whose lines begin with `tag`, as keys
// and as the file the course writes.
struct WholeText {
  std::string keys, file;
};
// The tag tells texts apart, the first letter after it the piece and the second the line: tag
// "essai" runs from "essai aa" to "essai dd". Both forms are built in one loop so that what is
// typed and what is expected on disk cannot drift apart.
WholeText MakeText(const std::string& tag) {
  WholeText text;
  for (int p = 0; p < 4; ++p) {
    for (int l = 0; l < 4; ++l) {
      const std::string line = tag + " " + std::string(1, char('a' + p)) + std::string(1, char('a' + l));
      text.keys += line + "<Enter>";
      text.file += line + "\r\n";
    }
    // The separator goes into `file` alone. It is never typed, so the course has to add it after
    // every fourth line.
    text.file += "\\\r\n";
  }
  return text;
}

// Choice 2, the name, "o" to confirm it, then the sixteen lines. The name may be typed in lower
// case: "essai" is looked for on disk as ESSAI.TXT.
std::string Write(const std::string& name, const WholeText& text) {
  return "2<Enter>" + name + "<Enter>o<Enter>" + text.keys;
}

// "essai" refused once confirmed, then "autre" written.
std::string RefusedThenAutre(const WholeText& autre) {
  // None of essai's lines are typed. Were the name accepted, "autre" and "o" would be taken as the
  // first lines of that text, and AUTRE.TXT would not hold what is expected.
  return "2<Enter>essai<Enter>o<Enter>autre<Enter>o<Enter>" + autre.keys;
}

// symlink_status describes the entry itself. A status that follows the link would describe its
// target, and the answer would be false for a link.
bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

// No typing file is left once the texts are written.
std::vector<std::string> TypingFilesIn(const fs::path& texts) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(texts)) {
    const std::string name = entry.path().filename().string();
    // The dot after TMP matters: entries planted at plain SAISIE.TXT.TMP stay in the folder and
    // must not count as leftovers. Searching with rfind from position 0 matches at the start of
    // the name alone.
    if (name.rfind("SAISIE.TXT.TMP.", 0) == 0) found.push_back(name);
  }
  return found;
}

// One case of the planted entries: `plant` runs before the course starts, `keys` go between
// ToTexts and Leave, and `check` looks at the folders after the run has ended.
struct Planted {
  const char* name;
  // Plants entries in `texts` (the run's STEXTE); `outside` is a folder
  // beside it that no run may write into.
  std::function<void(const fs::path& texts, const fs::path& outside)> plant;
  std::string keys;
  std::function<void(const RunResult& run, const fs::path& texts, const fs::path& outside)> check;
};

// Each case gets a run directory of its own, with STEXTE inside the working folder and `outside`
// beside it. The cases share two checks: essaiWhole where the text must be written in spite of the
// entry, refusedOnceThenAutre where its name must be refused.
TEST(SharedTextsFolder, PlantedEntriesNeverLeadTheCourseAstray) {
  const WholeText essai = MakeText("essai");
  const WholeText autre = MakeText("autre");
  // Exactly one refusal means that essai was turned down and autre taken at the first try.
  const auto refusedOnceThenAutre = [autre](const RunResult& run, const fs::path& texts, const fs::path&) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Refused when the name is confirmed: not one line was typed for it.
    EXPECT_EQ(TraceLines(run.trace, "\"text\":\"NOM INVALIDE\"").size(), 1u);
    EXPECT_EQ(Slurp((texts / "AUTRE.TXT").string()), autre.file);
  };
  // For cases where the text must be written. The check reads victim.txt back, so a case that uses
  // it has to plant that file. The name new.txt is the target of the dangling link: if it exists,
  // the course wrote through the link.
  const auto essaiWhole = [essai](const RunResult& run, const fs::path& texts, const fs::path& outside) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(IsLink(texts / "ESSAI.TXT"));
    EXPECT_EQ(Slurp((texts / "ESSAI.TXT").string()), essai.file);
    EXPECT_EQ(Slurp((outside / "victim.txt").string()), "precious\n");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
  };
  const auto victim = [](const fs::path& outside) { WriteFile(outside / "victim.txt", "precious\n"); };

  const Planted cases[] = {
      {"a link at the typing file's name",
       [victim](const fs::path& texts, const fs::path& outside) {
         victim(outside);
         fs::create_symlink(outside / "victim.txt", texts / "SAISIE.TXT.TMP");
       },
       Write("essai", essai), essaiWhole},
      {"a dangling link at the typing file's name",
       [victim](const fs::path& texts, const fs::path& outside) {
         victim(outside);
         // The target does not exist yet. A plain open that creates its file would follow the link
         // and make new.txt outside the folder.
         fs::create_symlink(outside / "new.txt", texts / "SAISIE.TXT.TMP");
       },
       Write("essai", essai), essaiWhole},
      {"a folder at the typing file's name",
       [victim](const fs::path& texts, const fs::path& outside) {
         victim(outside);
         fs::create_directory(texts / "SAISIE.TXT.TMP");
       },
       Write("essai", essai), essaiWhole},
      {"a FIFO at the typing file's name",
       [victim](const fs::path& texts, const fs::path& outside) {
         victim(outside);
         // Opening a FIFO for writing waits for a reader, and there is none here: a run that did
         // so would hang until its time limit. ASSERT_EQ returns from the function it stands in,
         // which is why `plant` gives no value.
         ASSERT_EQ(mkfifo((texts / "SAISIE.TXT.TMP").c_str(), 0666), 0);
       },
       Write("essai", essai), essaiWhole},
      {"a link at the text's name is neither listed nor written through",
       [victim](const fs::path& texts, const fs::path& outside) {
         victim(outside);
         fs::create_symlink(outside / "victim.txt", texts / "ESSAI.TXT");
       },
       "1<Enter><Enter>" + RefusedThenAutre(autre),
       [refusedOnceThenAutre](const RunResult& run, const fs::path& texts, const fs::path& outside) {
         refusedOnceThenAutre(run, texts, outside);
         // Choice 1 is made before the refusal, so the trace covers the list as well: the link
         // must not appear there under its text name.
         EXPECT_TRUE(TraceLines(run.trace, "\"text\":\"ESSAI\"").empty());
         // The link still stands, so the refusal neither replaced nor removed it; victim.txt below
         // shows that nothing went through it either.
         EXPECT_TRUE(IsLink(texts / "ESSAI.TXT"));
         EXPECT_EQ(Slurp((outside / "victim.txt").string()), "precious\n");
       }},
      {"a folder at the text's name",
       [](const fs::path& texts, const fs::path&) { fs::create_directory(texts / "ESSAI.TXT"); },
       RefusedThenAutre(autre),
       [refusedOnceThenAutre](const RunResult& run, const fs::path& texts, const fs::path& outside) {
         refusedOnceThenAutre(run, texts, outside);
         // A file cannot be renamed over a folder, so a refusal that came after the typing would
         // cost the learner sixteen lines.
         EXPECT_TRUE(fs::is_directory(texts / "ESSAI.TXT"));
       }},
      {"a FIFO at the text's name",
       [](const fs::path& texts, const fs::path&) { ASSERT_EQ(mkfifo((texts / "ESSAI.TXT").c_str(), 0666), 0); },
       RefusedThenAutre(autre),
       [refusedOnceThenAutre](const RunResult& run, const fs::path& texts, const fs::path& outside) {
         refusedOnceThenAutre(run, texts, outside);
         // A rename would replace a FIFO without an error; finding it still there shows that no
         // text took its place.
         EXPECT_TRUE(fs::is_fifo(texts / "ESSAI.TXT"));
       }},
      {"case twins of the folder: the text written is the one listed and loaded",
       [](const fs::path& texts, const fs::path&) { fs::create_directory(texts.parent_path() / "stexte"); },
       Write("essai", essai) + "1<Enter><Enter>o<Enter>x<Esc>",
       [essai](const RunResult& run, const fs::path& texts, const fs::path&) {
         EXPECT_EQ(run.exitCode, 0) << run.err;
         EXPECT_EQ(TraceLines(run.trace, "\"text\":\"ESSAI\"").size(), 2u);     // listed, then chosen
         EXPECT_EQ(TraceLines(run.trace, "\"text\":\"essai aa\"").size(), 1u);  // loaded
         EXPECT_EQ(Slurp((texts / "ESSAI.TXT").string()), essai.file);
         // On a host that tells case apart, STEXTE and stexte are two folders. Writing, listing
         // and loading must settle on the same one, and the empty twin shows that it was STEXTE.
         EXPECT_TRUE(fs::is_empty(texts.parent_path() / "stexte"));
       }},
      {"a host name holding \"\\\" is not listed, so nothing is erased through it",
       [](const fs::path& texts, const fs::path&) {
         // On the host the backslash is an ordinary character, so this is one file in STEXTE. In
         // the course's paths it separates folders, and the same name would mean B.TXT in the
         // folder A, the file planted next.
         WriteFile(texts / "A\\B.TXT", "planted\r\n");
         WriteFile(texts / "A" / "B.TXT", "hidden\r\n");
       },
       "3<Enter><Enter>o",
       [](const RunResult& run, const fs::path& texts, const fs::path&) {
         EXPECT_EQ(run.exitCode, 0) << run.err;
         // The trace is JSON, which writes a backslash twice: the search is for A\\B where the
         // host name is A\B.
         EXPECT_TRUE(TraceLines(run.trace, "A\\\\B").empty());
         EXPECT_EQ(Slurp((texts / "A" / "B.TXT").string()), "hidden\r\n");
         EXPECT_TRUE(fs::exists(texts / "A\\B.TXT"));
       }},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = MakeRunDir("lexitut-planted");
    const fs::path work = dir / "work", texts = work / "STEXTE", outside = dir / "outside";
    fs::create_directories(texts);
    fs::create_directories(outside);
    c.plant(texts, outside);
    const RunResult run = RunLexitut({.seed = Seed::Fixed(1),
                                      .keys = ToTexts + c.keys + Leave + "\n",
                                      .workDir = work.string(),
                                      .data = SourceDataDir(),
                                      .timeoutSeconds = 60});
    c.check(run, texts, outside);
    // Holds for every case, also where a name was refused before the text was written.
    EXPECT_EQ(TypingFilesIn(texts), std::vector<std::string>{});
    if (HasFailure()) KeepRunDirs();
  }
}

// A run driven on a FIFO: each line sent is taken, then the program waits.
struct Driven {
  std::string dir, trace;
  // Opened by Start and closed by Finish; -1 before Start.
  int keys = -1;
  StartedRun started;
  // Total over the whole run, as Send compares it with all the key events in the trace.
  int codesSent = 0;

  void Start(const std::string& workDir) {
    dir = MakeRunDir("lexitut-twice");
    const std::string fifo = dir + "/keys";
    trace = dir + "/trace.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // On Linux, opening a FIFO for both reading and writing returns at once. A write-only open
    // would wait for a reader, and the program that reads it is started after this.
    keys = open(fifo.c_str(), O_RDWR);  // keeps the pipe open for the program
    ASSERT_GE(keys, 0);
    started = StartLexitut({.seed = Seed::Fixed(1),
                            .keysPath = fifo,
                            .dir = dir,
                            .workDir = workDir,
                            .data = SourceDataDir(),
                            .timeoutSeconds = 60});
  }
  // `codes`: how many key codes the line gives; `settle`: wait until the
  // run has taken them and waits for more.
  void Send(const std::string& line, int codes, bool settle = true) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(keys, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    codesSent += codes;
    if (!settle) return;
    // At most 4000 sleeps of 2 ms, about 8 seconds, before the line counts as not taken.
    for (int tries = 0; tries < 4000; ++tries) {
      const std::string now = Slurp(trace);
      const std::vector<std::string> lines = Lines(now);
      // Both conditions are needed. The count shows that every code was taken, and a last line
      // that is a wait shows that the work the keys set off is over. They are read from one copy
      // of the trace, and the empty test guards back().
      if (static_cast<int>(TraceLines(now, "\"ev\":\"key\"").size()) == codesSent && !lines.empty() &&
          lines.back().find("\"ev\":\"wait\"") != std::string::npos)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the run did not take: " << line;
  }
  // A line of letters, then Enter.
  void Type(const std::string& letters) { Send(letters + "<Enter>", static_cast<int>(letters.size()) + 1); }
  // Call it once, after the last Send: the descriptor is closed here, and then the run's result is
  // collected.
  RunResult Finish() {
    close(keys);
    return FinishRun(started);
  }
};

TEST(SharedTextsFolder, TwoRunsWritingTwoTextsAtOnceKeepBothWhole) {
  const fs::path work = MakeRunDir("lexitut-shared");
  const WholeText first = MakeText("first"), second = MakeText("second");
  Driven a, b;
  // The same working folder for both, so they share STEXTE, while Start gives each run its own
  // FIFO and trace.
  a.Start(work.string());
  b.Start(work.string());
  for (Driven* run : {&a, &b}) {
    run->Send("x", 1);
    run->Type("3");
    run->Type("2");
  }
  // Both names are confirmed before either text gets a line, so the two texts are under way at the
  // same time.
  a.Type("essai");
  a.Type("o");
  b.Type("autre");
  b.Type("o");
  // The lines of the two texts, typed in turns.
  for (int p = 0; p < 4; ++p) {
    for (int l = 0; l < 4; ++l) {
      const std::string tail = " " + std::string(1, char('a' + p)) + std::string(1, char('a' + l));
      // Type returns once the run has settled, so the order is strict: "first aa", "second aa",
      // "first ab" and so on. If the runs shared one typing file, their lines would mix.
      a.Type("first" + tail);
      b.Type("second" + tail);
    }
  }
  // No settling here: these keys end the run, so the wait event that Send looks for would not
  // come.
  a.Send("<Esc><Esc>", 2, false);
  b.Send("<Esc><Esc>", 2, false);
  const RunResult endA = a.Finish(), endB = b.Finish();
  EXPECT_EQ(endA.exitCode, 0) << endA.err;
  EXPECT_EQ(endB.exitCode, 0) << endB.err;
  EXPECT_EQ(Slurp((work / "STEXTE/ESSAI.TXT").string()), first.file);
  EXPECT_EQ(Slurp((work / "STEXTE/AUTRE.TXT").string()), second.file);
  EXPECT_EQ(TypingFilesIn(work / "STEXTE"), std::vector<std::string>{});
}

// The text is on the disk before it takes its name, and the folder's entry
// after: a power cut leaves the old text or the new one.
TEST(SharedTextsFolder, ATextIsSyncedBeforeAndAfterItTakesItsName) {
  if (access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  const fs::path dir = MakeRunDir("lexitut-sync");
  const std::string log = (dir / "calls.txt").string();
  // strace is the program run, and the course's binary is the last of its arguments. The -f option
  // follows child processes and threads too, and -o puts the calls in a file, apart from the run's
  // error output.
  const RunResult run =
      RunProgram("/usr/bin/strace",
                 {.seed = Seed::Fixed(1),
                  .keys = ToTexts + Write("essai", MakeText("sync")) + Leave + "\n",
                  .dir = dir.string(),
                  .data = SourceDataDir(),
                  // A leak checker cannot work under a tracer.
                  .env = {{"ASAN_OPTIONS", "detect_leaks=0"}},
                  .timeoutSeconds = 60},
                 {"-f", "-qq", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", "-o", log, LexitutBinary()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> calls = Lines(Slurp(log));
  // The list's size stands for "not found". The loop goes on after a match, so the last rename
  // that names ESSAI.TXT counts.
  std::size_t renamed = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].find("rename") != std::string::npos && calls[i].find("ESSAI.TXT") != std::string::npos) renamed = i;
  ASSERT_LT(renamed, calls.size()) << Slurp(log);
  // Looks for a successful fsync from `from` up to but not including `to`. The text "fsync(" does
  // not occur in "fdatasync(", so such a call is traced but does not count.
  const auto synced = [&calls](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (calls[i].find("fsync(") != std::string::npos && calls[i].find("= 0") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(synced(0, renamed)) << Slurp(log);
  // Starts after the rename itself; if that is the last call, the range is empty and the check
  // fails.
  EXPECT_TRUE(synced(renamed + 1, calls.size())) << Slurp(log);
}

struct UnusableFolder {
  const char* name;
  // Builds the obstacle inside the run directory and returns the path that goes through it.
  std::function<std::string(const fs::path& dir)> prepare;  // gives LEXITUT_TEXTS
  int exitCode;
  const char* reason;  // in the report on standard error
};

TEST(SharedTextsFolder, ATextsFolderThatCannotBeUsedSaysWhy) {
  const UnusableFolder cases[] = {
      {"a file where a folder on the way should be",
       [](const fs::path& dir) {
         WriteFile(dir / "plain", "");
         return (dir / "plain" / "cours").string();
       },
       3, "(not a folder: "},
      {"a file named STEXTE",
       [](const fs::path& dir) {
         WriteFile(dir / "cours" / "STEXTE", "");
         return (dir / "cours").string();
       },
       5, "(not a folder: "},
      {"a folder the learner may not write in",
       [](const fs::path& dir) {
         fs::create_directories(dir / "locked");
         // Read and execute without write: the folder can be entered and listed, but "cours"
         // cannot be made in it.
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return (dir / "locked" / "cours").string();
       },
       5, "(permission denied: "},
  };
  for (const UnusableFolder& c : cases) {
    SCOPED_TRACE(c.name);
    // Root is not held back by permission bits, so the locked folder would be usable and the case
    // would fail. The case is recognised by its reason text.
    if (geteuid() == 0 && std::string(c.reason).find("permission") != std::string::npos) continue;
    const fs::path dir = MakeRunDir("lexitut-unusable");
    const std::string texts = c.prepare(dir);
    const RunResult run = RunLexitut({.seed = Seed::Fixed(1),
                                      .keys = ToTexts + "1<Enter>\n",
                                      .data = SourceDataDir(),
                                      .texts = texts,
                                      .timeoutSeconds = 60});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find("at EnsureTextDirectory"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // Gives the locked folder its write bit back, without which its contents could not be removed.
    // The walk changes a folder when it reaches it, before going into it.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

}  // namespace
