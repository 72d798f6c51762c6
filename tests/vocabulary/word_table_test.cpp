#include <gtest/gtest.h>

#include <cctype>

#include "vocabulary/object_items.h"
#include "vocabulary/word_table.h"

namespace {

void Load() { LoadWordTable(pictureMode, plural, takesAn, feminine, takesThe, WordTable); }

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
      {56, "seven", "SEVEN", "sept", "sèveun"},
      {74, "seventy", "SEVENTY", "soixante dix", "sèveunti"},
      {76, "ninety", "NINETY", "quatre vingt dix", "naïneti"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(WordTable[c.entry].english, Cp437(c.english));
    EXPECT_EQ(WordTable[c.entry].englishUpper, Cp437(c.upper));
    EXPECT_EQ(WordTable[c.entry].french, Cp437(c.french));
    EXPECT_EQ(WordTable[c.entry].phonetic, Cp437(c.phonetic));
  }
  EXPECT_EQ(WordTable[3].french[1], '\x83');  // â in code page 437
}

TEST(WordTable, CapitalsFieldIsEnglishInCapitalsAndNothingReachesTheLimit) {
  Load();
  for (int entry = 1; entry <= 76; ++entry) {
    Text upper = WordTable[entry].english;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(WordTable[entry].englishUpper, upper) << entry;
    for (const Text* t : {&WordTable[entry].english, &WordTable[entry].french, &WordTable[entry].phonetic})
      EXPECT_LE(t->size(), 16u) << entry;
  }
}

TEST(WordTable, FlagsAndReloadGiveTheSameContent) {
  for (int item = 1; item <= ObjectItemCount; ++item)
    pictureMode[item] = plural[item] = takesAn[item] = feminine[item] = takesThe[item] = 7;
  Load();
  for (int item = 1; item <= ObjectItemCount; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(pictureMode[item], item <= 23 ? 1 : 0);
    EXPECT_EQ(plural[item], item == 11 || item == 21 ? 1 : 0);
    EXPECT_EQ(takesAn[item], item == 31 || item == 36 ? 1 : 0);
    EXPECT_EQ(takesThe[item], item == 7 || item == 9 ? 1 : 0);
  }
  int feminineItems[] = {1, 4, 6, 7, 8, 12, 13, 19, 22, 23, 27, 29, 35, 36, 38, 47};
  int count = 0;
  for (int item = 1; item <= ObjectItemCount; ++item) count += feminine[item];
  EXPECT_EQ(count, 16);
  for (int item : feminineItems) EXPECT_EQ(feminine[item], 1) << item;
  EXPECT_EQ(feminine[28], 0);  // "poule" keeps the masculine article
  EXPECT_EQ(feminine[16] + plural[16] + takesAn[16] + takesThe[16], 0);
}

}  // namespace
