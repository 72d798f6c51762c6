// The course's vocabulary of objects and numbers, with the grammar flags that
// the object lessons build their sentences from.
#include "vocabulary/word_table.h"

#include <iterator>

#include "vocabulary/object_items.h"

WordEntry WordTable[81];
ObjectFlags pictureMode, plural, takesAn, feminine, takesThe;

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
// composed number is joined with one blank, never a hyphen.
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

static_assert(ObjectItemCount + std::size(NumberWords) <= 80, "the word table has 80 entries");

}  // namespace

WordEntry MakeWordEntry(const char* english, const char* englishUpper, const char* french, const char* phonetic) {
  return WordEntry{CutText(Cp437(english), WordTextMax), CutText(Cp437(englishUpper), WordTextMax),
                   CutText(Cp437(french), WordTextMax), CutText(Cp437(phonetic), WordTextMax)};
}

void LoadWordTable(ObjectFlags& pictureModeList, ObjectFlags& pluralList, ObjectFlags& takesAnList,
                   ObjectFlags& feminineList, ObjectFlags& takesTheList, WordEntry (&table)[81]) {
  for (const ObjectItem& item : ObjectItems) {
    table[item.number] = MakeWordEntry(item.english, item.englishUpper, item.french, item.phonetic);
    pictureModeList[item.number] = item.pictureMode;
    pluralList[item.number] = item.plural;
    takesAnList[item.number] = item.takesAn;
    feminineList[item.number] = item.feminine;
    takesTheList[item.number] = item.takesThe;
  }
  for (int k = 0; k < int(std::size(NumberWords)); ++k) {
    const WordSource& source = NumberWords[k];
    table[FirstNumberEntry + k] = MakeWordEntry(source.english, source.englishUpper, source.french, source.phonetic);
  }
}
