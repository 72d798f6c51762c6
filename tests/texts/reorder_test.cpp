// The reordering exercise through the question loop: its score and the
// pieces given up, read back from a run of the exercise itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "support/test_support.h"
#include "texts/reorder.h"

namespace {

namespace fs = std::filesystem;

const char* const PieceLinesOfText[4][4] = {
    {"Tom gets up", "at seven", "and washes his", "face."},
    {"He eats bread", "and drinks", "a cup of milk.", ""},
    {"Then he puts on", "his coat and", "his shoes.", "He goes out."},
    {"The bus takes", "him to school.", "He is very happy", "there."},
};

// A piece's lines as the exercise lists a piece given up.
std::string PieceAsShown(int p) {
  std::string text;
  for (const char* line : PieceLinesOfText[p]) text += std::string(" ") + line;
  return text;
}

void ReorderPiece() {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  const QuizScore score = RunReorderExercise();
  ReportValue("errors", score.errors);
  ReportValue("questions", score.questions);
  ReportValue("left", score.left ? 1 : 0);
  std::string givenUp;
  for (const Text& piece : score.givenUp) givenUp += "[" + piece + "]";
  ReportValue("givenUp", givenUp);
}

// Enter on the first frame for every pick: the piece that frame shows is
// found at once, each of the other three given up after its second pick.
TEST(ReorderExercise, PiecesGivenUpComeBackInTheTextsOrder) {
  const std::string dir = MakeRunDir("lexitut-reorder");
  fs::create_directories(fs::path(dir) / "STEXTE");
  {
    std::ofstream text(fs::path(dir) / "STEXTE" / "ESSAI.TXT", std::ios::binary);
    for (int p = 0; p < 4; ++p) {
      for (const char* line : PieceLinesOfText[p]) text << line << "\r\n";
      text << "\\\r\n";
    }
  }
  const RunResult run = RunPiece({.seed = Seed::Fixed(1),
                                  .keys = "<Enter>o \n<Enter><Enter><Enter><Enter><Enter><Enter><Enter> \n",
                                  .dir = dir,
                                  .data = SourceDataDir()},
                                 ReorderPiece);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto values = ReportedValues(run);
  EXPECT_EQ(values.at("errors"), "3");
  EXPECT_EQ(values.at("questions"), "4");
  EXPECT_EQ(values.at("left"), "0");
  // The three pieces the first frame does not show, in the text's order.
  std::vector<std::string> allButOne;
  for (int shown = 0; shown < 4; ++shown) {
    std::string list;
    for (int p = 0; p < 4; ++p)
      if (p != shown) list += "[" + PieceAsShown(p) + "]";
    allButOne.push_back(list);
  }
  EXPECT_NE(std::find(allButOne.begin(), allButOne.end(), values.at("givenUp")), allButOne.end())
      << values.at("givenUp");
}

}  // namespace
