// The trace of a scripted run and its screenshots.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/private/shared.h"
#include "platform/keyboard.h"
#include "platform/dos.h"
#include "platform/text.h"
#include "support/test_support.h"

// Plays a small program from a key script and compares what it leaves behind: the trace, event by
// event, and single pixels of its PNG shots. Scene is the program, RunPiece runs it with the given
// keys, and PngPixel samples the shots. JSON quoting is checked by itself first.
TEST(Trace, JsonStringsAreQuotedAndEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"SOMMAIRE", "\"SOMMAIRE\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"gâteau", "\"gâteau\""},
      {std::string("\n\t\x01", 3), "\"\\n\\t\\u0001\""},
      {"", "\"\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json);
}

namespace {

// Draws the same bar in two modes, so its colour differs between the shots by the palette alone.
// With the keys "a<Up>" the second ReadKey takes just the 0 that starts <Up>; the scan code stays
// unread.
void Scene() {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 9, 9);
  OutTextXY(10, 20, Cp437("é\"\\"));
  DosFile file;
  DosOpenRead(Cp437("anglpic\\absent.pcx"), file);
  ReadKey();
  Delay(1000);
  mode = CGAC0;
  InitGraph(driver, mode, "");
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 9, 9);
  ReadKey();
}

// The colour of pixel (x, y) of a PNG as 0xRRGGBB; -1 if it is not 320 x 200.
long PngPixel(const std::string& path, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return -1;
  // Must stand between the two reads: it asks for three bytes a pixel, whatever the file holds,
  // and PNG_IMAGE_SIZE counts with it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return -1;
  // The index below has the width 320 built in: pixel (9, 9) starts at byte (9 * 320 + 9) * 3 =
  // 8667.
  if (image.width != 320 || image.height != 200) return -1;
  const png_byte* p = &pixels[(std::size_t(y) * 320 + std::size_t(x)) * 3];
  return long(p[0]) << 16 | long(p[1]) << 8 | long(p[2]);
}

}  // namespace

TEST(Trace, ScriptedRunWritesEventsAndShotsInOrder) {
  const RunResult run = RunPiece({.seed = Seed::None(), .keys = "a<Up>", .shots = "shots"}, Scene);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.trace,
            "{\"ev\":\"init\",\"mode\":1}\n"
            "{\"ev\":\"text\",\"x\":10,\"y\":20,\"colour\":3,\"font\":0,\"size\":1,"
            "\"text\":\"é\\\"\\\\\"}\n"
            "{\"ev\":\"file\",\"op\":\"open\",\"path\":\"anglpic\\\\absent.pcx\"}\n"
            "{\"ev\":\"wait\",\"shot\":\"0001.png\"}\n"
            "{\"ev\":\"key\",\"code\":97}\n"
            "{\"ev\":\"delay\",\"ms\":1000}\n"
            "{\"ev\":\"init\",\"mode\":0}\n"
            "{\"ev\":\"wait\",\"shot\":\"0002.png\"}\n"
            "{\"ev\":\"key\",\"code\":0}\n"
            "{\"ev\":\"exit\",\"code\":0}\n");
  // Real palette colours: light magenta in mode 1, light red in mode 0.
  EXPECT_EQ(PngPixel(run.dir + "/shots/0001.png", 0, 0), 0xFF55FF);
  // Bar includes its far corner, so column 9 is its last and column 10 is background already.
  EXPECT_EQ(PngPixel(run.dir + "/shots/0001.png", 10, 0), 0x000000);
  EXPECT_EQ(PngPixel(run.dir + "/shots/0002.png", 9, 9), 0xFF5555);
  EXPECT_EQ(PngPixel(run.dir + "/shots/final.png", 9, 9), 0xFF5555);
}

TEST(Trace, WithoutShotsTheWaitNamesNone) {
  const RunResult run = RunPiece({.seed = Seed::None()}, Scene);
  // No keys at all: the first ReadKey ends the run with 124, so the second is not reached and
  // there is a single wait.
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_EQ(TraceLines(run.trace, "wait"), std::vector<std::string>{"{\"ev\":\"wait\"}"});
  EXPECT_EQ(TraceLines(run.trace, "\"ev\":\"exit\""), std::vector<std::string>{"{\"ev\":\"exit\",\"code\":124}"});
}
