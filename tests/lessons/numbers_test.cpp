/*
 * Runs the hundreds-tens-units counter from its start to its target and compares the three-digit
 * strings it shows on the way. CounterSequence is the loop behind the first test; the second calls
 * StepCounter directly to check the box flags it returns. StepCounter changes the digits it is
 * given in place, so one CounterDigits carries the state from pass to pass. The last test stands
 * apart and checks how typed text becomes a value.
 */
#include "lessons/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Shown(const CounterDigits& d) {
  return std::to_string(d.hundreds) + std::to_string(d.tens) + std::to_string(d.units);
}

// What the counter shows before its first pass and after every pass.
std::vector<std::string> CounterSequence(int n) {
  CounterDigits shown = CounterStart(n);
  const CounterDigits target = CounterTarget(n);
  std::vector<std::string> seen{Shown(shown)};
  // One pass always runs before the first comparison, and 50 entries end the loop when the target
  // is not reached.
  do {
    StepCounter(shown, target);
    seen.push_back(Shown(shown));
  } while (Shown(shown) != Shown(target) && seen.size() < 50);
  return seen;
}

TEST(NumberCounterTest, RollsDigitByDigit) {
  using Seq = std::vector<std::string>;
  EXPECT_EQ(CounterSequence(37), (Seq{"199", "089", "079", "069", "059", "049", "038", "037"}));
  EXPECT_EQ(CounterSequence(63), (Seq{"000", "010", "020", "030", "040", "050", "061", "062", "063"}));
  EXPECT_EQ(CounterSequence(50), (Seq{"000", "010", "020", "030", "040", "050"}));
  EXPECT_EQ(CounterSequence(100), (Seq{"099", "189", "179", "169", "159", "149", "139", "129", "119", "108", "107",
                                       "106", "105", "104", "103", "102", "101", "100"}));
  EXPECT_EQ(CounterSequence(1), (Seq{"199", "089", "079", "069", "059", "049", "039", "029", "019", "008", "007", "006",
                                     "005", "004", "003", "002", "001"}));
}

TEST(NumberCounterTest, RedrawsOnlyTheMovedBoxesAndTheUnitsOnceTensStand) {
  CounterDigits shown = CounterStart(37);                                   // 199
  EXPECT_EQ(StepCounter(shown, CounterTarget(37)), HundredsBox | TensBox);  // 089
  // The tens reach their target 3 in this pass, and the units move in the same one, 9 to 8.
  shown = {0, 4, 9};
  EXPECT_EQ(StepCounter(shown, CounterTarget(37)), TensBox | UnitsBox);  // 038
  shown = {0, 4, 0};
  EXPECT_EQ(StepCounter(shown, CounterTarget(50)), TensBox | UnitsBox);  // 050: units redrawn unmoved
  EXPECT_EQ(Shown(shown), "050");
}

TEST(TypedNumberValueTest, ReadsDigitsWithLeadingZeros) {
  struct Case {
    const char* typed;
    int value;
  };
  const Case cases[] = {{"7", 7},   {"007", 7}, {"100", 100}, {"101", 101}, {"0", 0},
                        {"000", 0}, {" ", 0},   {"", 0},      {"999", 999}};
  for (const Case& c : cases) EXPECT_EQ(TypedNumberValue(c.typed), c.value) << '"' << c.typed << '"';
}

}  // namespace
