// The SDL window, once, under a virtual display (xvfb-run): a scripted run
// shows the same trace in a window as headless, whichever way it draws; the
// window shows the right pixels; a frame is shown only when the screen
// changed; and a run on the real keyboard sleeps while it waits and ends
// cleanly on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/private/window_screen.h"
#include "support/test_support.h"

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

// Every palette index in stripes, single pixels and a diagonal, so that
// both the sharp blocks and the smoothed edges show; the screen and its
// palette are left in screen.bin for the test to compare with.
void Pattern() {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  for (int x = 0; x < ScreenWidth; ++x)
    for (int y = 0; y < 40; ++y) PutPixel(x, y, (x / 3 + y / 5) & 3);
  for (int i = 0; i < 150; ++i) PutPixel(10 + i * 2, 50 + i, 3);
  for (int x = 0; x < ScreenWidth; x += 7) PutPixel(x, 199, 2);
  SetFillStyle(SolidFill, 1);
  Bar(200, 60, 300, 180);
  OutTextXY(100, 96, "LEXITUT");
  if (std::FILE* out = std::fopen("screen.bin", "wb")) {
    std::fwrite(FrameBuffer(), 1, ScreenWidth * ScreenHeight, out);
    for (int i = 0; i < 4; ++i) {
      const uint32_t colour = PaletteColour(GetGraphMode(), i);
      std::fwrite(&colour, sizeof colour, 1, out);
    }
    std::fclose(out);
  }
  ReadKey();
}

// Frames: a blank screen, the same screen in another palette, two waits and
// a Delay with nothing new, then one pixel.
void Frames() {
  int driver = CGA, mode = CGAC0;
  InitGraph(driver, mode, "");
  ReadKey();
  mode = CGAC1;
  InitGraph(driver, mode, "");
  ReadKey();
  ReadKey();
  Delay(50);
  PutPixel(5, 5, 3);
  ReadKey();
}

// The window's pixels as 0xRRGGBB, dumped by xwd. Its header is 25 big-endian
// words; the pixels follow the colour map, 32 bits each on a 24-bit display,
// in the byte order the header gives.
bool WindowShot(const std::string& dir, int& width, int& height, std::vector<uint32_t>& pixels) {
  const std::string command = "cd '" + dir + "' && xwd -silent -name lexitut -out shot.xwd 2>/dev/null";
  if (system(command.c_str()) != 0) return false;
  const std::string xwd = Slurp(dir + "/shot.xwd");
  if (xwd.size() < 100) return false;
  auto word = [&](std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(xwd.data() + at * 4);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  };
  const uint32_t headerSize = word(0), format = word(2), depth = word(3), byteOrder = word(7), bitsPerPixel = word(11),
                 bytesPerLine = word(12), red = word(14), green = word(15), blue = word(16), colours = word(19);
  width = int(word(4));
  height = int(word(5));
  if (format != 2 || depth != 24 || bitsPerPixel != 32 || red != 0xFF0000 || green != 0xFF00 || blue != 0xFF)
    return false;
  const std::size_t start = headerSize + colours * 12;
  if (xwd.size() < start + std::size_t(height) * bytesPerLine) return false;
  pixels.resize(std::size_t(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(xwd.data() + start + y * bytesPerLine + x * 4);
      const uint32_t value = byteOrder == 0 ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                                            : uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
      pixels[std::size_t(y * width + x)] = value & 0xFFFFFF;
    }
  }
  return true;
}

// Pixels that differ by more than `tolerance` on a channel.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance) {
  int count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > tolerance) {
        ++count;
        break;
      }
  return count + int(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, std::size_t(n)) : std::string();
}

}  // namespace

// Runs the WindowInside tests in a child of this test program under xvfb-run.
TEST(Window, UnderAVirtualDisplay) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const std::string command = "LEXITUT_WINDOW_SMOKE=1 xvfb-run -a -s '-screen 0 1280x1024x24' '" + SelfPath() +
                              "' --gtest_filter='WindowInside.*' >/dev/null 2>&1";
  EXPECT_EQ(system(command.c_str()), 0) << "run by hand: " << command;
}

TEST(Window, WithoutADisplayTheProgramSaysHowToRunHeadless) {
  const RunResult run = RunLexitut({.seed = Seed::None(), .env = WithoutDisplay()});
  EXPECT_EQ(run.exitCode, 1);  // not a signal's 128 + N
  const std::string& err = run.err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("LEXITUT_KEYS"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
}

TEST(WindowInside, ScriptedRunInAWindowTracesAsHeadless) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  const RunResult headless = RunPiece({.seed = Seed::None(), .keys = "a<Up>"}, Drawing);
  // Our own scaling (no graphics device here), then SDL's OpenGL renderer.
  for (const char* renderer : {"", "opengl"}) {
    SCOPED_TRACE(std::string("renderer: ") + renderer);
    const RunResult window = RunPiece({.seed = Seed::None(),
                                       .keys = "a<Up>",
                                       .shots = "shots",
                                       .env = {{"LEXITUT_VIDEO", "window"}, {"SDL_RENDER_DRIVER", renderer}}},
                                      Drawing);
    EXPECT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(window.report, "97 0 72 ");
    EXPECT_EQ(TraceLines(window.trace, "\"ev\":\"text\""), TraceLines(headless.trace, "\"ev\":\"text\""));
    EXPECT_EQ(TraceLines(window.trace, "\"ev\":\"wait\"").size(), 2u);
    EXPECT_EQ(Slurp(window.dir + "/shots/final.png").substr(1, 3), "PNG");
  }
  EXPECT_TRUE(TraceLines(headless.trace, "\"ev\":\"frame\"").empty());
}

TEST(WindowInside, AFrameIsShownOnlyWhenTheScreenChanged) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  for (const char* renderer : {"", "opengl"}) {
    SCOPED_TRACE(std::string("renderer: ") + renderer);
    const RunResult run = RunPiece(
        {.seed = Seed::None(), .keys = "abcd", .env = {{"LEXITUT_VIDEO", "window"}, {"SDL_RENDER_DRIVER", renderer}}},
        Frames);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string order;
    for (const std::string& line : TraceLines(run.trace, "\"ev\":\"")) {
      if (line.find("\"ev\":\"frame\"") != std::string::npos) order += "F";
      if (line.find("\"ev\":\"wait\"") != std::string::npos) order += "w";
      if (line.find("\"ev\":\"delay\"") != std::string::npos) order += "d";
    }
    EXPECT_EQ(order, "FwFwwdFw");
  }
}

TEST(WindowInside, TheWindowShowsTheScreenScaledAndCentred) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  if (system("command -v xwd >/dev/null && command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xwd or xdotool";
  // Our own scaling gives the very pixels worked out here; OpenGL's
  // filtering rounds its own way, so it is allowed a little.
  for (auto [renderer, tolerance] : {std::pair{"", 0}, {"opengl", 8}}) {
    SCOPED_TRACE(std::string("renderer: ") + renderer);
    const std::string dir = MakeRunDir("lexitut-window");
    const StartedRun started = StartPiece(
        {.seed = Seed::None(), .dir = dir, .env = {{"LEXITUT_KEYS", ""}, {"SDL_RENDER_DRIVER", renderer}}}, Pattern);
    ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
    const std::string saved = Slurp(dir + "/screen.bin");
    ASSERT_EQ(saved.size(), std::size_t(ScreenWidth * ScreenHeight + 16));
    uint32_t palette[4];
    std::memcpy(palette, saved.data() + ScreenWidth * ScreenHeight, sizeof palette);
    // The window shows the frame once it is mapped and exposed (or
    // resized): a few tries. Returns the count of wrong pixels, -1 for no shot.
    int width = 0, height = 0;
    auto wrongPixels = [&](int wantWidth, int wantHeight) {
      int wrong = -1;
      std::vector<uint32_t> shot;
      for (int attempt = 0; attempt < 50 && wrong != 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!WindowShot(dir, width, height, shot) || width != wantWidth || height != wantHeight) continue;
        wrong = Differing(shot, ScaleScreen(reinterpret_cast<const uint8_t*>(saved.data()), palette, width, height),
                          tolerance);
      }
      return wrong;
    };
    // The largest 4:3 window that fits the 1280 x 1024 display; then made
    // wider than 4:3, with black at both sides.
    EXPECT_EQ(wrongPixels(1264, 948), 0) << width << "x" << height << ", kept in " << dir;
    EXPECT_EQ(system("xdotool search --name '^lexitut' windowsize --sync 900 500 >/dev/null 2>&1"), 0);
    EXPECT_EQ(wrongPixels(900, 500), 0) << width << "x" << height << ", kept in " << dir;
    kill(started.pid, SIGTERM);
    const RunResult run = FinishRun(started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
}

TEST(WindowInside, KeyboardRunSleepsInRealTimeAndEndsOnTerminate) {
  if (std::getenv("LEXITUT_WINDOW_SMOKE") == nullptr) GTEST_SKIP() << "runs under Window.*";
  // SIGHUP too: a window started from a terminal that is then closed.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::string dir = MakeRunDir("lexitut-window");
    const StartedRun started = StartPiece({.seed = Seed::None(), .dir = dir, .env = {{"LEXITUT_KEYS", ""}}}, Drawing);
    ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    kill(started.pid, signal);
    const RunResult run = FinishRun(started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.report, "");
    EXPECT_NE(run.trace.find("{\"ev\":\"exit\",\"code\":0}"), std::string::npos);
    EXPECT_LT(run.cpuSeconds, 0.6);
  }
}
