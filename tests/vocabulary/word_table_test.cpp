/*
 * Checks the vocabulary data itself: sampled entries field by field, then two rules over the whole
 * word table, then the grammar flags and picture modes of items 1 to 49. The tests that read
 * WordTable load it first, while the item test reads ObjectItems without that load. Expected texts
 * go through Cp437 because the stored ones are in that code page.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "vocabulary/object_items.h"
#include "vocabulary/word_table.h"

namespace {

void Load() { LoadWordTable(); }

TEST(WordTable, EntriesAsStored) {
  Load();
  struct Case {
    int entry;
    const char *english, *upper, *french, *phonetic;
  } cases[] = {
      {1, "bottle", "BOTTLE", "bouteille", "botteul"},
      {3, "cake", "CAKE", "gâteau", "keïk"},
      {10, "coat", "COAT", "manteau", "Kôout"},
      {44, "hippopotamus", "HIPPOPOTAMUS", "hippopotame", "hipeupoteumeuss"},
      {49, "leopard", "LEOPARD", "léopard", "lépeurd"},
      {FirstNumberEntry + 6, "seven", "SEVEN", "sept", "sèveun"},
      {FirstNumberEntry + 24, "seventy", "SEVENTY", "soixante dix", "sèveunti"},
      {WordTableSize, "ninety", "NINETY", "quatre vingt dix", "naïneti"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(WordTable[c.entry].english, Cp437(c.english));
    EXPECT_EQ(WordTable[c.entry].englishUpper, Cp437(c.upper));
    EXPECT_EQ(WordTable[c.entry].french, Cp437(c.french));
    EXPECT_EQ(WordTable[c.entry].phonetic, Cp437(c.phonetic));
  }
  // The comparisons above convert the expected text with Cp437. This one pins the stored byte, so
  // an error shared by the table and the converter would still show.
  EXPECT_EQ(WordTable[3].french[1], '\x83');  // â in code page 437
}

TEST(WordTable, CapitalsFieldIsEnglishInCapitalsAndNothingReachesTheLimit) {
  Load();
  for (int entry = 1; entry <= WordTableSize; ++entry) {
    Text upper = WordTable[entry].english;
    // toupper is undefined for most negative values, so a char above 127 has to become unsigned
    // first.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(WordTable[entry].englishUpper, upper) << entry;
    // englishUpper is left out because the check above already makes it as long as english.
    for (const Text* t : {&WordTable[entry].english, &WordTable[entry].french, &WordTable[entry].phonetic})
      EXPECT_LE(t->size(), 16u) << entry;
  }
}

TEST(ObjectItems, GrammarFlagsAndModes) {
  // the course's first three themes, items 1 to 49
  auto flagged = [](int ObjectItem::*flag) {
    // Numbers are gathered in table order, so the expected lists also depend on the order of
    // ObjectItems.
    std::vector<int> items;
    for (const ObjectItem& item : ObjectItems)
      if (item.number <= 49 && item.*flag == 1) items.push_back(item.number);
    return items;
  };
  EXPECT_EQ(flagged(&ObjectItem::plural), (std::vector<int>{11, 21}));
  EXPECT_EQ(flagged(&ObjectItem::takesAn), (std::vector<int>{31, 36}));
  EXPECT_EQ(flagged(&ObjectItem::takesThe), (std::vector<int>{7, 9}));
  EXPECT_EQ(flagged(&ObjectItem::englishPlural), (std::vector<int>{16}));  // "trousers", "un pantalon"
  // "poule" (28) keeps the masculine article
  EXPECT_EQ(flagged(&ObjectItem::feminine),
            (std::vector<int>{1, 4, 6, 7, 8, 12, 13, 19, 22, 23, 27, 29, 35, 36, 38, 47}));
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(ObjectItemNumbered(n).pictureMode, n <= 23 ? 1 : 0) << n;
}

}  // namespace
