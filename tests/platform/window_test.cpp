// The SDL window, once, under a virtual display (xvfb-run): a scripted run
// shows the same trace in a window as headless, and a run on the real
// keyboard sleeps while it waits and ends cleanly on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform_run.h"

using namespace platform_test;

namespace {

void Drawing() {
  int driver = CGA, mode = CGAC0;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 3);
  Bar(20, 20, 299, 179);
  OutTextXY(100, 96, "LEXITUT");
  Report(std::to_string(ReadKey()) + " ");
  Delay(300);
  Report(std::to_string(ReadKey()) + " ");
  Report(std::to_string(ReadKey()) + " ");
}

std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, std::size_t(n)) : std::string();
}

bool WaitFor(const std::string& path, const std::string& fragment) {
  for (int i = 0; i < 1000; ++i) {
    if (Slurp(path).find(fragment) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

// Runs the WindowInside tests in a child of this test program under xvfb-run.
TEST(Window, UnderAVirtualDisplay) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const std::string command = "LEXITUT_WINDOW_SMOKE=1 xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                              SelfPath() + "' --gtest_filter='WindowInside.*' >/dev/null 2>&1";
  EXPECT_EQ(system(command.c_str()), 0) << "run by hand: " << command;
}

TEST(Window, WithoutADisplayTheProgramSaysHowToRunHeadless) {
  const std::string dir = MakeTempDir("lexitut-window");
  const std::string command = "cd '" + dir + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u " +
                              "SDL_VIDEODRIVER -u LEXITUT_KEYS '" + LexitutBinary() +
                              "' 2>err.txt";
  const int status = system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string err = Slurp(dir + "/err.txt");
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("LEXITUT_KEYS"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
}

TEST(WindowInside, ScriptedRunInAWindowTracesAsHeadless) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  const PieceRun headless = RunPiece("a<Up>", Drawing);
  const PieceRun window =
      RunPiece("a<Up>", Drawing, {{"LEXITUT_VIDEO", "window"}, {"LEXITUT_SHOTS", "shots"}});
  EXPECT_EQ(window.exitCode, 0) << window.err;
  EXPECT_EQ(window.report, "97 0 72 ");
  EXPECT_EQ(TraceLines(window.trace, "\"ev\":\"text\""), TraceLines(headless.trace, "\"ev\":\"text\""));
  EXPECT_EQ(TraceLines(window.trace, "\"ev\":\"wait\"").size(), 2u);
  EXPECT_EQ(Slurp(window.dir + "/shots/final.png").substr(1, 3), "PNG");
}

TEST(WindowInside, KeyboardRunSleepsInRealTimeAndEndsOnTerminate) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  // SIGHUP too: a window started from a terminal that is then closed.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::string dir = MakeTempDir("lexitut-window");
    const pid_t pid = StartPiece(dir, "", Drawing, {{"LEXITUT_KEYS", ""}});
    ASSERT_TRUE(WaitFor(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    kill(pid, signal);
    const PieceRun run = FinishPiece(dir, pid);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.report, "");
    EXPECT_NE(run.trace.find("{\"ev\":\"exit\",\"code\":0}"), std::string::npos);
    EXPECT_LT(run.cpuSeconds, 0.6);
  }
}
