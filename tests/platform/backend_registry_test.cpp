// Backends are found by name: one defined here, in the tests alone, is
// chosen with LEXITUT_VIDEO and runs the course's real start-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/private/backend.h"
#include "support/harness.h"
#include "support/piece.h"
#include "support/test_support.h"

namespace {

// Shows nothing and counts what the platform hands it, reporting the count
// to the piece through a file, as a backend of a real host would show it.
int presented = 0;
uint32_t lastPaletteBlack = 0xFFFFFFFF;

class Probe final : public Backend {
 public:
  void Present(const uint8_t*, const uint32_t palette[4]) override {
    ++presented;
    lastPaletteBlack = palette[0];
  }
  HostEvent WaitEvent(int) override { return HostEvent{}; }
  HostEvent PollEvent() override { return HostEvent{}; }
  void Close() override {}
};

std::unique_ptr<Backend> MakeProbe(const BackendOptions&, std::string&) { return std::make_unique<Probe>(); }

const BackendRegistration registered{"test-probe", BackendRole::Other, &MakeProbe};

TEST(BackendRegistry, ATestBackendIsChosenByNameAndShownOnlyWhatChanged) {
  const RunResult run =
      RunPiece(RunSetup{.seed = Seed::Fixed(1), .keys = "abc", .env = {{"LEXITUT_VIDEO", "test-probe"}}}, [] {
        int driver = 1, mode = 0;
        InitGraph(driver, mode, "");
        ReadKey();  // the first frame goes out before the wait
        const int afterFirst = presented;
        ReadKey();  // nothing drawn since: nothing more to show
        const int unchanged = presented;
        PutPixel(10, 10, 3);
        ReadKey();  // a pixel changed: shown again
        const int changed = presented;
        ReportValue("first", afterFirst);
        ReportValue("unchanged", unchanged);
        ReportValue("changed", changed);
        ReportValue("black", static_cast<int>(lastPaletteBlack));
      });
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ExpectReported(run, {{"first", "1"}, {"unchanged", "1"}, {"changed", "2"}, {"black", "0"}});
}

TEST(BackendRegistry, AnUnknownNameIsRefusedWithTheNamesThereAre) {
  const RunResult run =
      RunLexitut(RunSetup{.seed = Seed::None(), .keys = "", .env = {{"LEXITUT_VIDEO", "nowhere"}}}, {});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("LEXITUT_VIDEO=nowhere"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("headless"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("window"), std::string::npos) << run.err;
}

TEST(BackendRegistry, PixelOrdersShareOneTurningOfThePalette) {
  static uint8_t indices[ScreenWidth * ScreenHeight] = {};
  indices[0] = 1;
  indices[1] = 2;
  indices[2] = 7;  // only the low two bits count
  const uint32_t palette[4] = {0x000000, 0x112233, 0x445566, 0xAABBCC};
  static uint8_t rgb[ScreenWidth * ScreenHeight * 3];
  static uint8_t rgba[ScreenWidth * ScreenHeight * 4];
  static uint32_t argb[ScreenWidth * ScreenHeight];
  PaletteToPixels(indices, palette, PixelOrder::Rgb, rgb);
  PaletteToPixels(indices, palette, PixelOrder::Rgba, rgba);
  PaletteToPixels(indices, palette, PixelOrder::Argb32, argb);
  const struct {
    int pixel;
    uint32_t colour;
  } cases[] = {{0, 0x112233}, {1, 0x445566}, {2, 0xAABBCC}, {3, 0x000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixel);
    const uint8_t r = c.colour >> 16, g = c.colour >> 8, b = c.colour;
    EXPECT_EQ(rgb[c.pixel * 3], r);
    EXPECT_EQ(rgb[c.pixel * 3 + 1], g);
    EXPECT_EQ(rgb[c.pixel * 3 + 2], b);
    EXPECT_EQ(rgba[c.pixel * 4], r);
    EXPECT_EQ(rgba[c.pixel * 4 + 1], g);
    EXPECT_EQ(rgba[c.pixel * 4 + 2], b);
    EXPECT_EQ(rgba[c.pixel * 4 + 3], 255);
    EXPECT_EQ(argb[c.pixel], 0xFF000000u | c.colour);
  }
}

}  // namespace
