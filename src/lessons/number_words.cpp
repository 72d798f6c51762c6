#include "lessons/number_words.h"

#include "platform/graph.h"
#include "widgets/widgets.h"
#include "vocabulary/word_table.h"

namespace {

constexpr std::size_t NumberTextMax = 30;

// The word table keeps one to nine from FirstNumberEntry on, then the ten
// rows of ten to nineteen, then the eight of twenty to ninety.
const WordEntry& UnitRow(int d) { return WordTable[FirstNumberEntry - 1 + d]; }
const WordEntry& TeenRow(int d) { return WordTable[FirstNumberEntry + 9 + d]; }
const WordEntry& TensRow(int t) { return WordTable[FirstNumberEntry + 17 + t]; }

const Text& Field(const WordEntry& row, char form) {
  switch (form) {
    case 'a': return row.english;
    case 't': return row.french;
    case 'p': return row.phonetic;
    default: return row.englishUpper;
  }
}

Text HundredWord(char form) {
  switch (form) {
    case 'a': return "hundred";
    case 'A': return "HUNDRED";
    case 't': return "cent";
    case 'p': return Cp437("eundrèd");
    default: return "";
  }
}

}  // namespace

Text JoinWords(const Text& first, const Text& second) {
  if (second == " ") return CutText(first, NumberTextMax);
  return CutText(first + " " + second, NumberTextMax);
}

Text NumberWords(int n, char form) {
  if (n == 100) return HundredWord(form);
  int tens = n / 10;
  int units = n % 10;
  if (tens == 0) return CutText(Field(UnitRow(units), form), NumberTextMax);
  if (tens == 1) return CutText(Field(TeenRow(units), form), NumberTextMax);
  // French says seventy as sixty-ten and ninety as eighty-ten: the tens row
  // below, then ten to nineteen.
  if ((tens == 7 || tens == 9) && form == 't') return JoinWords(TensRow(tens - 1).french, TeenRow(units).french);
  if (units == 0) return CutText(Field(TensRow(tens), form), NumberTextMax);
  return JoinWords(Field(TensRow(tens), form), Field(UnitRow(units), form));
}

void ShowNumberTranslation(int n) {
  DrawPanel(0, 154, 200, 178, ColourBackground);
  DrawPanel(0, 178, 200, 198, ColourBackground);
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(10, 160, "ce nombre est");
  OutTextXY(10, 168, NumberWords(n, 't'));
  OutTextXY(10, 180, "zis neumbeur iz");
  OutTextXY(10, 188, NumberWords(n, 'p'));
}
