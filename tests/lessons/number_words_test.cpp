/*
 * Checks the spelling of numbers against words built a second way, from plain lists of units,
 * teens and tens, for 1 to 99 in four forms. A table of worked numbers adds 100, which those lists
 * cannot compose, and further cases pin down an unlisted form letter and the joining of two words.
 * The fixture loads the word table before each test that spells a number; the joining test does
 * without it.
 */
#include "lessons/number_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "vocabulary/word_table.h"

namespace {

class NumberWordsTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadWordTable(); }
};

// The digit itself is the index, so places with no word of their own hold "": units[0], tens[0]
// and tens[1].
struct Spoken {
  const char* units[10];
  const char* teens[10];
  const char* tens[10];
};

// The words as the course writes them, independent of the table layout.
const Spoken English = {
    {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
    {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
    {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"}};
const Spoken French = {
    {"", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"},
    {"dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"},
    {"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante dix", "quatre vingt",
     "quatre vingt dix"}};
const Spoken Phonetic = {{"", "ouane", "tou", "srîi", "fôre", "faïve", "siks", "sèveun", "èïte", "naïne"},
                         {"tèn", "ilèveun", "touèlve", "seurtîine", "fôrtîine", "fiftîine", "sikstîine", "sèveuntîine",
                          "èïtîine", "naïnetîine"},
                         {"", "", "touènti", "seurti", "fôrti", "fifti", "siksti", "sèveunti", "èïti", "naïneti"}};

// Takes 0 to 99 only, since a larger n would index past the ten tens. 42 gives tens[4] and
// units[2], "forty two"; 20 stops after "twenty", with no trailing blank.
std::string Composed(const Spoken& words, int n) {
  int tens = n / 10, units = n % 10;
  if (tens == 0) return words.units[units];
  if (tens == 1) return words.teens[units];
  std::string result = words.tens[tens];
  if (units != 0) result += std::string(" ") + words.units[units];
  return result;
}

// French counts seventy as sixty-ten and ninety as eighty-ten.
std::string ComposedFrench(int n) {
  int tens = n / 10, units = n % 10;
  // The ten is borrowed from the decade below and the rest comes from the teens: 71 is tens[6] and
  // teens[1], "soixante onze"; 90 is tens[8] and teens[0], "quatre vingt dix".
  if (tens == 7 || tens == 9) return std::string(French.tens[tens - 1]) + " " + French.teens[units];
  return Composed(French, n);
}

std::string Upper(std::string text) {
  // Works byte by byte, which suits the unaccented English words it is given. The cast matters
  // because toupper is undefined for negative char values other than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(NumberWordsTest, EveryNumberInEveryForm) {
  for (int n = 1; n <= 99; ++n) {
    SCOPED_TRACE(n);
    // The expected words are UTF-8 literals, so the CP437 result is converted before comparing.
    EXPECT_EQ(ToUtf8(NumberWords(n, 'a')), Composed(English, n));
    EXPECT_EQ(ToUtf8(NumberWords(n, 'A')), Upper(Composed(English, n)));
    EXPECT_EQ(ToUtf8(NumberWords(n, 't')), ComposedFrench(n));
    EXPECT_EQ(ToUtf8(NumberWords(n, 'p')), Composed(Phonetic, n));
  }
}

TEST_F(NumberWordsTest, WorkedNumbers) {
  struct Case {
    int n;
    const char* a;
    const char* A;
    const char* t;
    const char* p;
  };
  // Chosen around the edges of the rules: bare tens, the teens, the French seventies and nineties,
  // and 100. Here the expected text is converted to CP437 instead.
  const Case cases[] = {
      {1, "one", "ONE", "un", "ouane"},
      {10, "ten", "TEN", "dix", "tèn"},
      {15, "fifteen", "FIFTEEN", "quinze", "fiftîine"},
      {20, "twenty", "TWENTY", "vingt", "touènti"},
      {21, "twenty one", "TWENTY ONE", "vingt un", "touènti ouane"},
      {70, "seventy", "SEVENTY", "soixante dix", "sèveunti"},
      {71, "seventy one", "SEVENTY ONE", "soixante onze", "sèveunti ouane"},
      {77, "seventy seven", "SEVENTY SEVEN", "soixante dix-sept", "sèveunti sèveun"},
      {80, "eighty", "EIGHTY", "quatre vingt", "èïti"},
      {90, "ninety", "NINETY", "quatre vingt dix", "naïneti"},
      {97, "ninety seven", "NINETY SEVEN", "quatre vingt dix-sept", "naïneti sèveun"},
      {99, "ninety nine", "NINETY NINE", "quatre vingt dix-neuf", "naïneti naïne"},
      {100, "hundred", "HUNDRED", "cent", "eundrèd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(NumberWords(c.n, 'a'), Cp437(c.a));
    EXPECT_EQ(NumberWords(c.n, 'A'), Cp437(c.A));
    EXPECT_EQ(NumberWords(c.n, 't'), Cp437(c.t));
    EXPECT_EQ(NumberWords(c.n, 'p'), Cp437(c.p));
  }
}

// A letter other than a, A, t or p spells 42 in English capitals, yet yields an empty text for
// 100.
TEST_F(NumberWordsTest, OtherFormLetterGivesCapitals) {
  EXPECT_EQ(NumberWords(42, 'x'), "FORTY TWO");
  EXPECT_EQ(NumberWords(100, 'x'), "");
}

TEST(JoinWordsTest, SingleBlankMeansNoSecondWord) {
  struct Case {
    const char* first;
    const char* second;
    const char* joined;
  };
  // In the last case the 20 letters and the blank leave room for 9 more characters, so the second
  // word ends at "012".
  const Case cases[] = {
      {"twenty", " ", "twenty"},
      {"twenty", "one", "twenty one"},
      {"twenty", "", "twenty "},      // only a single blank stands for "none"
      {"twenty", "  ", "twenty   "},  // two blanks are a word
      {"", "one", " one"},
      {"quatre vingt dix", "dix-neuf", "quatre vingt dix dix-neuf"},
      {"abcdefghijklmnopqrst", "uvwxyz0123456789", "abcdefghijklmnopqrst uvwxyz012"},  // cut to 30
  };
  for (const Case& c : cases) EXPECT_EQ(JoinWords(c.first, c.second), c.joined) << c.first << "|" << c.second;
}

}  // namespace
