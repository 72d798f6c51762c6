// The score screen as drawn: palette 1, lines centred on x 150, the mark at
// 120, 110, and one key waited for.
#include <gtest/gtest.h>

#include "platform/graph.h"
#include "shell/shell.h"
#include "support/test_support.h"

namespace {

void ScorePiece() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  RegisterBGIfont(TriplexFont);
  ShowScore(3, 10);
  // The widths the lines were centred with, for the check below.
  SetTextStyle(TriplexFont, HorizDir, 1);
  Report(std::to_string(TextWidth(Text("TU AS REPONDU A "))) + " " + std::to_string(TextWidth(Text("7 QUESTIONS"))) +
               " " + std::to_string(TextWidth(Text("SUR 10 QUESTIONS"))) + " " +
               std::to_string(TextWidth(Text("C'EST BIEN"))) + " mode " + std::to_string(GetGraphMode()) + " key " +
               std::to_string(LastKey) + " pixels " + std::to_string(GetPixel(5, 5)) + std::to_string(GetPixel(20, 30)) +
               std::to_string(GetPixel(21, 31)) + std::to_string(GetPixel(300, 170)));
}

std::string TextLine(int x, int y, int colour, const char* text) {
  return "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"colour\":" + std::to_string(colour) +
         ",\"font\":1,\"size\":1,\"text\":\"" + text + "\"";
}

TEST(ShowScore, LinesCentredOnTheirColumnInPaletteOne) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = "<Ahead>ab", .data = SourceDataDir()}, ScorePiece);
  ASSERT_EQ(run.exitCode, 0);
  int w1 = 0, w2 = 0, w3 = 0, wv = 0;
  char rest[100] = {};
  ASSERT_EQ(std::sscanf(run.report.c_str(), "%d %d %d %d %99[^\n]", &w1, &w2, &w3, &wv, rest), 5);
  // The key typed ahead is dropped; the fresh one ends the screen. Light
  // cyan screen, a black outline, white inside it, a black corner.
  EXPECT_STREQ(rest, "mode 1 key 98 pixels 1030");
  const std::string expected[] = {
      "\"ev\":\"init\",\"mode\":1",
      TextLine(150 - w1 / 2, 50, 2, "TU AS REPONDU A "),
      TextLine(150 - w2 / 2, 70, 2, "7 QUESTIONS"),
      TextLine(150 - w3 / 2, 90, 2, "SUR 10 QUESTIONS"),
      TextLine(120, 110, 0, "soit 14/20"),
      TextLine(150 - wv / 2, 130, 0, "C'EST BIEN"),
      "\"ev\":\"wait\"",
  };
  std::size_t at = run.trace.find("\"mode\":0");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& line : expected) {
    at = run.trace.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << run.trace;
  }
}

}  // namespace
