// The score screen's texts and its mark out of 20.
#include <gtest/gtest.h>

#include "widgets/widgets.h"

namespace {

// The first line is left out because it is the same for every case.
struct ScoreCase {
  int questions, errors;
  const char* line2;
  const char* line3;
  const char* line4;
  const char* verdict;
};

TEST(ScoreLines, WorkedFiguresAndVerdictThresholds) {
  // The marks are 20 times the right answers over the questions, rounded up: 2 of 3 gives 13.33
  // and so 14, 100 of 120 gives 16.67 and so 17. QUESTION takes its S from two upwards, so 0 and 1
  // stay singular.
  const ScoreCase cases[] = {
      {10, 3, "7 QUESTIONS", "SUR 10 QUESTIONS", "soit 14/20", "C'EST BIEN"},
      {3, 1, "2 QUESTIONS", "SUR 3 QUESTIONS", "soit 14/20", "C'EST BIEN"},  // 14, not 13
      {2, 1, "1 QUESTION", "SUR 2 QUESTIONS", "soit 10/20", " "},
      {1, 0, "1 QUESTION", "SUR 1 QUESTION", "soit 20/20", "C'EST TRES BIEN"},
      {1, 1, "0 QUESTION", "SUR 1 QUESTION", "soit 0/20", " "},
      // The verdict thresholds: above 15, above 10.
      {20, 4, "16 QUESTIONS", "SUR 20 QUESTIONS", "soit 16/20", "C'EST TRES BIEN"},
      {20, 5, "15 QUESTIONS", "SUR 20 QUESTIONS", "soit 15/20", "C'EST BIEN"},
      {20, 9, "11 QUESTIONS", "SUR 20 QUESTIONS", "soit 11/20", "C'EST BIEN"},
      {20, 10, "10 QUESTIONS", "SUR 20 QUESTIONS", "soit 10/20", " "},
      // Counts of 100 or more keep every digit.
      {120, 20, "100 QUESTIONS", "SUR 120 QUESTIONS", "soit 17/20", "C'EST TRES BIEN"},
      {99, 0, "99 QUESTIONS", "SUR 99 QUESTIONS", "soit 20/20", "C'EST TRES BIEN"},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.errors << " errors out of " << c.questions);
    // The errors come first here, the other way round from the fields of ScoreCase.
    ScoreSheet sheet = ScoreLines(c.errors, c.questions);
    EXPECT_TRUE(sheet.counted);
    EXPECT_EQ(sheet.line1, "TU AS REPONDU A ");
    EXPECT_EQ(sheet.line2, c.line2);
    EXPECT_EQ(sheet.line3, c.line3);
    EXPECT_EQ(sheet.line4, c.line4);
    EXPECT_EQ(sheet.verdict, c.verdict);
  }
}

TEST(ScoreLines, NoQuestionWritesOnlyABlankVerdict) {
  // With no questions there is nothing to divide by: the mark stays 0 and counted tells this apart
  // from a real 0/20. The verdict is one space, not an empty string.
  ScoreSheet sheet = ScoreLines(0, 0);
  EXPECT_FALSE(sheet.counted);
  EXPECT_EQ(sheet.mark, 0);
  EXPECT_EQ(sheet.line2, "");
  EXPECT_EQ(sheet.verdict, " ");
}

}  // namespace
