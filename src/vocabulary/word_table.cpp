// The course's vocabulary of objects and numbers, with the grammar flags that
// the object lessons build their sentences from.
#include "vocabulary/word_table.h"

WordEntry WordTable[81];
ObjectFlags pictureMode, plural, takesAn, feminine, takesThe;

namespace {

struct WordSource {
  const char* english;
  const char* englishUpper;
  const char* french;
  const char* phonetic;
};

// Entries 1 to 76, in table order. The capital K of "Kôout" and the blanks
// of "soixante dix" are as the course has always shown them.
const WordSource WordSources[76] = {
    // miscellaneous objects, 1-9
    {"bottle", "BOTTLE", "bouteille", "botteul"},
    {"pencil", "PENCIL", "crayon", "pèncil"},
    {"cake", "CAKE", "gâteau", "keïk"},
    {"television", "TELEVISION", "télévision", "télivijeun"},
    {"tree", "TREE", "arbre", "trîi"},
    {"house", "HOUSE", "maison", "hâouss"},
    {"moon", "MOON", "lune", "moun"},
    {"table", "TABLE", "table", "téïbeul"},
    {"sun", "SUN", "soleil", "soeun"},
    // clothes, 10-23
    {"coat", "COAT", "manteau", "Kôout"},
    {"socks", "SOCKS", "chaussettes", "sokss"},
    {"shirt", "SHIRT", "chemise", "cheurt"},
    {"scarf", "SCARF", "écharpe", "skâaf"},
    {"pullover", "PULLOVER", "pull", "poullovèr"},
    {"hat", "HAT", "chapeau", "at"},
    {"trousers", "TROUSERS", "pantalon", "trâouzeurz"},
    {"jacket", "JACKET", "blouson", "djakitt"},
    {"cap", "CAP", "bonnet", "kap"},
    {"dress", "DRESS", "robe", "drèss"},
    {"glove", "GLOVE", "gant", "gloeuv"},
    {"shoes", "SHOES", "chaussures", "chouz"},
    {"boot", "BOOT", "botte", "bout"},
    {"skirt", "SKIRT", "jupe", "skeurt"},
    // animals, 24-49
    {"dog", "DOG", "chien", "dog"},
    {"cat", "CAT", "chat", "cat"},
    {"fish", "FISH", "poisson", "fich"},
    {"cow", "COW", "vache", "kaou"},
    {"hen", "HEN", "poule", "hèn"},
    {"tortoise", "TORTOISE", "tortue", "tortoïz"},
    {"rabbit", "RABBIT", "lapin", "raebit"},
    {"elephant", "ELEPHANT", "éléphant", "élifeunt"},
    {"snake", "SNAKE", "serpent", "snéïk"},
    {"horse", "HORSE", "cheval", "hôorss"},
    {"duck", "DUCK", "canard", "doeuk"},
    {"frog", "FROG", "grenouille", "frog"},
    {"ostrich", "OSTRICH", "autruche", "ostritch"},
    {"crab", "CRAB", "crabe", "krab"},
    {"goat", "GOAT", "chèvre", "gôout"},
    {"pig", "PIG", "porc", "pig"},
    {"penguin", "PENGUIN", "pingouin", "pènngouine"},
    {"butterfly", "BUTTERFLY", "papillon", "boeuteuflaï"},
    {"monkey", "MONKEY", "singe", "moneki"},
    {"kangaroo", "KANGAROO", "kangourou", "kangeurou"},
    {"hippopotamus", "HIPPOPOTAMUS", "hippopotame", "hipeupoteumeuss"},
    {"zebra", "ZEBRA", "zèbre", "zîibra"},
    {"lion", "LION", "lion", "laïoeun"},
    {"gazelle", "GAZELLE", "gazelle", "gezèl"},
    {"camel", "CAMEL", "chameau", "kameul"},
    {"leopard", "LEOPARD", "léopard", "lépeurd"},
    // number words, 50-76: one to nineteen, then twenty to ninety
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

}  // namespace

WordEntry MakeWordEntry(const char* english, const char* englishUpper, const char* french, const char* phonetic) {
  return WordEntry{CutText(Cp437(english), WordTextMax), CutText(Cp437(englishUpper), WordTextMax),
                   CutText(Cp437(french), WordTextMax), CutText(Cp437(phonetic), WordTextMax)};
}

void LoadWordTable(ObjectFlags& pictureModeList, ObjectFlags& pluralList, ObjectFlags& takesAnList,
                   ObjectFlags& feminineList, ObjectFlags& takesTheList, WordEntry (&table)[81]) {
  for (int entry = 1; entry <= 76; ++entry) {
    const WordSource& source = WordSources[entry - 1];
    table[entry] = MakeWordEntry(source.english, source.englishUpper, source.french, source.phonetic);
  }
  for (int item = 1; item <= 49; ++item) {
    pictureModeList[item] = 1;
    pluralList[item] = 0;
    takesAnList[item] = 0;
    feminineList[item] = 0;
    takesTheList[item] = 0;
  }
  takesTheList[7] = 1;
  takesTheList[9] = 1;
  for (int item = 1; item <= 49; ++item) {
    if (item == 11 || item == 21) pluralList[item] = 1;
    if (item == 31 || item == 36) takesAnList[item] = 1;
    if (item >= 24) pictureModeList[item] = 0;
  }
  // Item 28 ("poule") is not in the list: the course has always said "un poule".
  static const int FeminineItems[] = {1, 4, 6, 7, 8, 12, 13, 19, 22, 23, 27, 29, 35, 36, 38, 47};
  for (int item = 1; item <= 49; ++item)
    for (int feminineItem : FeminineItems)
      if (item == feminineItem) feminineList[item] = 1;
}
