// The score screen as drawn: palette 1, lines centred on x 150, the mark at
// 120, 110, and one key waited for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "widgets/widgets.h"
#include "support/test_support.h"

namespace {

// (20, 30) and (21, 31) are diagonal neighbours, so together they pin the outline's corner and
// show that it is one pixel thick there.
const std::vector<PixelProbe> ScoreProbes = {{"light cyan screen", 5, 5, 1},
                                             {"black outline", 20, 30, 0},
                                             {"white inside it", 21, 31, 3},
                                             {"black corner", 300, 170, 0}};

// The piece starts in CGAC0 while the test expects mode 1 at the end, so ShowScore itself has to
// make the change. The figures are 3 errors out of 10 questions.
void ScorePiece() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  RegisterBGIfont(TriplexFont);
  ShowScore(3, 10);
  // The widths the lines were centred with, for the check below.
  SetTextStyle(TriplexFont, HorizDir, 1);
  for (const char* line : {"TU AS REPONDU A ", "7 QUESTIONS", "SUR 10 QUESTIONS", "C'EST BIEN"})
    ReportValue(std::string("width of ") + line, TextWidth(Text(line)));
  ReportValue("palette", GetGraphMode());
  ReportValue("key", LastKey);
  ReportPixels(ScoreProbes);
}

// The trace is searched as raw text, so the field order and the missing spaces must match its
// entries exactly. The text goes in without escaping.
std::string TextLine(int x, int y, int colour, const char* text) {
  return "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"colour\":" + std::to_string(colour) +
         ",\"font\":1,\"size\":1,\"text\":\"" + text + "\"";
}

TEST(ShowScore, LinesCentredOnTheirColumnInPaletteOne) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = "<Ahead>ab", .data = SourceDataDir()}, ScorePiece);
  ASSERT_EQ(run.exitCode, 0);
  // The key typed ahead is dropped; the fresh one ends the screen.
  ExpectReported(run, {{"palette", "1"}, {"key", "98"}});
  ExpectReported(run, ExpectedPixels(ScoreProbes));
  std::map<std::string, std::string> values = ReportedValues(run);
  // A width that was not reported reads as an empty string, which atoi turns into 0; the line
  // would then be expected at x 150.
  auto width = [&](const std::string& line) { return std::atoi(values["width of " + line].c_str()); };
  const int w1 = width("TU AS REPONDU A "), w2 = width("7 QUESTIONS"), w3 = width("SUR 10 QUESTIONS"),
            wv = width("C'EST BIEN");
  const std::string expected[] = {
      "\"ev\":\"init\",\"mode\":1",
      TextLine(150 - w1 / 2, 50, 2, "TU AS REPONDU A "),
      TextLine(150 - w2 / 2, 70, 2, "7 QUESTIONS"),
      TextLine(150 - w3 / 2, 90, 2, "SUR 10 QUESTIONS"),
      TextLine(120, 110, 0, "soit 14/20"),
      TextLine(150 - wv / 2, 130, 0, "C'EST BIEN"),
      "\"ev\":\"wait\"",
  };
  // Starting from the first mode 0 entry means the change to mode 1 has to come after it.
  std::size_t at = run.trace.find("\"mode\":0");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& line : expected) {
    // Each search starts from the previous match, which enforces the order while letting other
    // entries lie between.
    at = run.trace.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << run.trace;
  }
}

}  // namespace
