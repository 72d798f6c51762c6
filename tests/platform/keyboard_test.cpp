// The keyboard as the course sees it, driven by key scripts through the real
// entry point: when scripted keys are typed, the extended-key sequence,
// typed-ahead keys, Ctrl-Break, a used-up script, pipes and SIGTERM.
#include "platform/keyboard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/dos.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace {

// Runs the operations in LEXITUT_TEST_OPS and reports each result:
// P KeyPressed, R ReadKey, M MenuReadKey, D Delay(250), T the time of day,
// W create ESSAI.TXT and write a line to it (left open).
void Operations() {
  const char* ops = std::getenv("LEXITUT_TEST_OPS");
  for (const char* op = ops; op != nullptr && *op != '\0'; ++op) {
    switch (*op) {
      case 'P': Report(std::to_string(KeyPressed() ? 1 : 0) + " "); break;
      case 'R': Report(std::to_string(ReadKey()) + " "); break;
      case 'M': Report(std::to_string(MenuReadKey()) + " "); break;
      case 'D': Delay(250); break;
      case 'T': {
        int h, m, s, c;
        GetTime(h, m, s, c);
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d ", h, m, s, c);
        Report(text);
        break;
      }
      case 'W': {
        static DosFile file;
        LessonScope scope;
        GetMem(100);
        if (DosCreate(Cp437("essai.txt"), file) == 0) DosWriteLine(file, Cp437("ligne"));
        break;
      }
      default: break;
    }
  }
}

struct KeyCase {
  const char* name;
  const char* keys;
  const char* ops;
  const char* report;
  int exitCode;
  const char* out;  // standard output
  const char* err;  // a piece of standard error
};

const KeyCase kKeyCases[] = {
    // The scan code of an extended key waits in the buffer; the next
    // scripted key is typed only when the program blocks for it.
    {"extended", "<Up>x", "PRPRPR", "0 0 1 72 0 120 ", 0, "", ""},
    {"flush eats nothing", "ab", "PPRPR", "0 0 97 0 98 ", 0, "", ""},
    {"typed ahead", "a<Ahead>b<Ahead><Down>c", "RPRRRPR", "97 1 98 0 80 0 99 ", 0, "", ""},
    {"break reads as 3", "<Break>", "R", "3 ", 0, "", ""},
    // Ctrl-Break given to another read still ends the program at the next
    // menu read.
    {"break acted on later", "<Break>x", "RM", "3 ", 255, "^C\n", ""},
    {"break at a menu read", "a<Break>", "MM", "97 ", 255, "^C\n", ""},
    {"break typed ahead", "x<Ahead><Break>y", "MM", "120 ", 255, "^C\n", ""},
    {"used up", "a", "RR", "97 ", 124, "", "lexitut: key script used up"},
    {"virtual time", "", "TDT", "12:00:00.00 12:00:00.25 ", 0, "", ""},
    {"parse error before the run", "ab\n<Foo>", "R", "", 2, "", "line 2, column 1"},
};

}  // namespace

TEST(Keyboard, ScriptedKeysAsTheCourseReadsThem) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    const RunResult run =
        RunPiece({.seed = Seed::None(), .keys = c.keys, .env = {{"LEXITUT_TEST_OPS", c.ops}}}, Operations);
    EXPECT_EQ(run.report, c.report);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

// A driver on a pipe answers what it sees: the trace says "wait" before the
// program blocks, and the next key is read only then.
TEST(Keyboard, PipeIsReadOnlyWhenTheNextKeyIsNeeded) {
  const std::string dir = MakeRunDir("lexitut-platform");
  const std::string fifo = dir + "/keys.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const StartedRun started =
      StartPiece({.seed = Seed::None(), .keysPath = fifo, .dir = dir, .env = {{"LEXITUT_TEST_OPS", "RR"}}}, Operations);
  std::FILE* driver = std::fopen(fifo.c_str(), "w");
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
  std::fputs("a\n", driver);
  std::fflush(driver);
  ASSERT_TRUE(WaitForText(dir + "/report.txt", "97 "));
  std::fputs("b\n", driver);
  std::fclose(driver);
  const RunResult run = FinishRun(started);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report, "97 98 ");
}

// SIGTERM, SIGINT or SIGHUP while the program sleeps on a key: it ends with
// exit code 0, the file it was writing is complete, the trace is closed; and
// the wait used no CPU to speak of.
TEST(Keyboard, TerminateWhileWaitingEndsCleanly) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::string dir = MakeRunDir("lexitut-platform");
    const std::string fifo = dir + "/keys.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const StartedRun started = StartPiece(
        {.seed = Seed::None(), .keysPath = fifo, .dir = dir, .env = {{"LEXITUT_TEST_OPS", "WR"}}}, Operations);
    std::FILE* driver = std::fopen(fifo.c_str(), "w");  // kept open: no key, no end
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(started.pid, signal);
    const RunResult run = FinishRun(started);
    std::fclose(driver);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Slurp(dir + "/ESSAI.TXT"), "ligne\r\n");
    EXPECT_EQ(TraceLines(run.trace, "\"ev\":\"exit\""), std::vector<std::string>{"{\"ev\":\"exit\",\"code\":0}"});
    EXPECT_LT(run.cpuSeconds, 0.3);
  }
}
