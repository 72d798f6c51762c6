// The sentence exercise's records and the rules of its layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "texts/sentences.h"

namespace {

TEST(SentenceRecords, FileLinesGoToTheirRecordAndField) {
  // The tables are global and outlive a test, so what another test stored must go first.
  ClearSentenceTables();
  for (int k = 1; k <= 46; ++k) StoreSentenceLine(k, Text("L") + std::to_string(k));
  EXPECT_EQ(SentenceTables.before[1], Text("L1"));
  EXPECT_EQ(SentenceTables.answer[1], Text("L2"));
  EXPECT_EQ(SentenceTables.altAnswer[1], Text("L3"));
  EXPECT_EQ(SentenceTables.after[1], Text("L4"));
  EXPECT_EQ(SentenceTables.translation[1], Text("L5"));
  EXPECT_EQ(SentenceTables.before[2], Text("L6"));
  EXPECT_EQ(SentenceTables.translation[9], Text("L45"));
  // The 46th line belongs to no record of the exercise.
  EXPECT_EQ(SentenceTables.before[10], Text());

  StoreSentenceLine(3, Text(300, 'x'));
  EXPECT_EQ(SentenceTables.altAnswer[1], Text(255, 'x'));
}

TEST(SentenceLayout, WordListRowsAndGaps) {
  // Element 0 is unused, as slots count from 1. Three slots share a row, rows are 12 apart, and a
  // word takes 8 per letter plus a gap of 30: slot 2 stands at 30 + 4 * 8 + 30 = 92.
  const int lengths[10] = {0, 4, 5, 3, 12, 1, 6, 2, 2, 2};
  struct Place {
    int k, x, y;
  };
  const Place places[] = {{1, 30, 35},  {2, 92, 35}, {3, 162, 35}, {4, 30, 47}, {5, 156, 47},
                          {6, 194, 47}, {7, 30, 59}, {8, 76, 59},  {9, 122, 59}};
  for (const Place& p : places) {
    const WordPlace got = WordListPlace(lengths, p.k);
    EXPECT_EQ(got.x, p.x) << "slot " << p.k;
    EXPECT_EQ(got.y, p.y) << "slot " << p.k;
  }
}

TEST(SentenceLayout, TheSixTableAndSnakeCases) {
  ClearSentenceTables();
  SentenceTables.before[1] = "I get up at";
  SentenceTables.answer[1] = "six";
  SentenceTables.after[1] = "o'clock.";
  SentenceTables.translation[1] = "Je me leve a six heures.";  // 24 characters
  SentenceTables.before[2] = "The";
  SentenceTables.answer[2] = "snake";
  SentenceTables.after[2] = "has no legs";
  SentenceTables.answer[3] = "table";
  SentenceTables.translation[3] = "short";
  SentenceTables.answer[4] = "Six";
  SentenceTables.translation[4] = Text(41, 'x');

  EXPECT_EQ(SentenceLine(1), Text("I get up at ..........o'clock."));
  EXPECT_EQ(BlankCells(SentenceTables.answer[1]), 10);
  EXPECT_EQ(AnswerLetters(SentenceTables.answer[1]), 9);
  EXPECT_EQ(SentenceLine(2), Text("The ............has no legs"));
  // The full stop is added when missing; "o'clock." has one and stays as it is.
  EXPECT_EQ(SentenceEnding(2), Text("has no legs."));
  EXPECT_EQ(SentenceEnding(1), Text("o'clock."));
  // Only the exact "six" is short.
  EXPECT_EQ(BlankCells(SentenceTables.answer[4]), 12);
  EXPECT_EQ(AnswerLetters(SentenceTables.answer[4]), 12);

  // Centred on 320 at 8 per character: (320 - 24 * 8) / 2 = 64.
  EXPECT_EQ(TranslationLeft(1), 64);
  // Centring these 5 characters would give 140; the record whose answer is "table" starts at the
  // left edge instead.
  EXPECT_EQ(TranslationLeft(3), 0);
  EXPECT_EQ(TranslationLeft(4), -4);  // truncated toward zero: (320 - 328) / 2
}

TEST(SentenceOrder, ShuffleIsAPermutation) {
  for (int round = 0; round < 20; ++round) {
    int order[10];
    ShuffleSentenceOrder(order);
    EXPECT_EQ(order[0], 0);
    // Once sorted, slots 1 to 9 must read 1 to 9, so a lost or repeated sentence shows whatever
    // the shuffle gave.
    std::sort(order + 1, order + 10);
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(order[s], s);
  }
}

}  // namespace
