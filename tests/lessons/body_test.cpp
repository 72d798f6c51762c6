/*
 * Checks the body quiz's label numbering and its article test on plain values, then spot-checks
 * the global label, word and menu tables once LoadBodyLabels and FillBodyTable have filled them.
 */
#include "lessons/body_quiz.h"

#include <gtest/gtest.h>

#include "lessons/lessons.h"

namespace {

TEST(BodyQuizTest, LabelDigitsFollowPartNumbers) {
  // The digit is the part's rank among the chosen ones, counted from 1: part 6 comes after 2 and
  // 5, so it gets 3.
  BodyPartFlags chosen = {};
  for (int p : {2, 5, 6, 9, 13, 15}) chosen[p] = true;
  EXPECT_EQ(QuizLabelDigit(chosen, 2), 1);
  EXPECT_EQ(QuizLabelDigit(chosen, 6), 3);
  EXPECT_EQ(QuizLabelDigit(chosen, 13), 5);
  EXPECT_EQ(QuizLabelDigit(chosen, 15), 6);
}

// The blank after the article belongs to the match, so a bare "the" fails, and so does the
// mixed-case "The ".
TEST(BodyQuizTest, ArticleIsExact) {
  EXPECT_TRUE(HasBodyArticle("the head"));
  EXPECT_TRUE(HasBodyArticle("THE HEAD"));
  EXPECT_TRUE(HasBodyArticle("THE "));
  EXPECT_FALSE(HasBodyArticle("The head"));
  EXPECT_FALSE(HasBodyArticle("head"));
  EXPECT_FALSE(HasBodyArticle("the"));
  EXPECT_FALSE(HasBodyArticle(" "));
}

TEST(BodyTablesTest, LabelsAndNamesAsTheLessonShowsThem) {
  LoadBodyLabels();
  FillBodyTable();
  EXPECT_EQ(BodyLabels[1].x, 160);
  EXPECT_EQ(BodyLabels[1].y, 10);
  EXPECT_EQ(BodyLabels[15].text, "15");
  EXPECT_EQ(BodyLabels[12].x, 304);
  EXPECT_EQ(BodyTable[1].french, Cp437("la tête "));
  EXPECT_EQ(BodyTable[8].french, Cp437("l' épaule"));
  EXPECT_EQ(BodyTable[8].phonetic, Cp437("zeu chôouldeur"));
  EXPECT_EQ(BodyTable[8].englishUpper, "THE SHOULDER");
  EXPECT_EQ(BodyTable[8].english, "the shoulder");
  EXPECT_EQ(BodyMenuItems.slot[10], "10 THE HAND");
  EXPECT_EQ(BodyMenuItems.slot[16], "LE CORPS");
  for (int i = 1; i <= 15; ++i) EXPECT_LE(BodyTable[i].englishUpper.size(), 12u) << i;  // fits the 14-letter field
}

}  // namespace
