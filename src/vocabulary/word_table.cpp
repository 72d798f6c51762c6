// The course's vocabulary of objects and numbers.
#include "vocabulary/word_table.h"

#include <iterator>

#include "vocabulary/object_items.h"

WordEntry WordTable[WordTableSize + 1];

namespace {

struct WordSource {
  const char* english;
  const char* englishUpper;
  const char* french;
  const char* phonetic;
};

// The number words follow the object items (object_items.def): one to
// nineteen, then twenty to ninety. The blanks (no hyphens) of "soixante
// dix", "quatre vingt" and "quatre vingt dix" are kept on purpose: every
// composed number is joined with one blank, never a hyphen
// (DESIGN-NOTES.md#number-blanks).
const WordSource NumberWords[] = {
    {"one", "ONE", "un", "ouane"},
    {"two", "TWO", "deux", "tou"},
    {"three", "THREE", "trois", "srîi"},
    {"four", "FOUR", "quatre", "fôre"},
    {"five", "FIVE", "cinq", "faïve"},
    {"six", "SIX", "six", "siks"},
    {"seven", "SEVEN", "sept", "sèveun"},
    {"eight", "EIGHT", "huit", "èïte"},
    {"nine", "NINE", "neuf", "naïne"},
    {"ten", "TEN", "dix", "tèn"},
    {"eleven", "ELEVEN", "onze", "ilèveun"},
    {"twelve", "TWELVE", "douze", "touèlve"},
    {"thirteen", "THIRTEEN", "treize", "seurtîine"},
    {"fourteen", "FOURTEEN", "quatorze", "fôrtîine"},
    {"fifteen", "FIFTEEN", "quinze", "fiftîine"},
    {"sixteen", "SIXTEEN", "seize", "sikstîine"},
    {"seventeen", "SEVENTEEN", "dix-sept", "sèveuntîine"},
    {"eighteen", "EIGHTEEN", "dix-huit", "èïtîine"},
    {"nineteen", "NINETEEN", "dix-neuf", "naïnetîine"},
    {"twenty", "TWENTY", "vingt", "touènti"},
    {"thirty", "THIRTY", "trente", "seurti"},
    {"forty", "FORTY", "quarante", "fôrti"},
    {"fifty", "FIFTY", "cinquante", "fifti"},
    {"sixty", "SIXTY", "soixante", "siksti"},
    {"seventy", "SEVENTY", "soixante dix", "sèveunti"},
    {"eighty", "EIGHTY", "quatre vingt", "èïti"},
    {"ninety", "NINETY", "quatre vingt dix", "naïneti"},
};

constexpr int WordTextMax = 20;

static_assert(std::size(NumberWords) == NumberWordCount, "one to nineteen, then twenty to ninety");

}  // namespace

WordEntry MakeWordEntry(const char* english, const char* englishUpper, const char* french, const char* phonetic) {
  return WordEntry{CutText(Cp437(english), WordTextMax), CutText(Cp437(englishUpper), WordTextMax),
                   CutText(Cp437(french), WordTextMax), CutText(Cp437(phonetic), WordTextMax)};
}

WordEntry ItemWords(const ObjectItem& item) {
  return MakeWordEntry(item.english, item.englishUpper, item.french, item.phonetic);
}

void LoadWordTable() {
  for (const ObjectItem& item : ObjectItems) WordTable[item.number] = ItemWords(item);
  for (int k = 0; k < NumberWordCount; ++k) {
    const WordSource& source = NumberWords[k];
    WordTable[FirstNumberEntry + k] =
        MakeWordEntry(source.english, source.englishUpper, source.french, source.phonetic);
  }
}
