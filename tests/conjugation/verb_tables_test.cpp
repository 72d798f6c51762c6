#include <gtest/gtest.h>

#include "conjugation/verb_tables.h"

namespace {

TEST(VerbTables, JoinFormCutsToSevenCharacters) {
  EXPECT_EQ(JoinForm("HA", "VE"), "HAVE");
  EXPECT_EQ(JoinForm("SPEAK", "S"), "SPEAKS");
  EXPECT_EQ(JoinForm("ABCDEF", "GH"), "ABCDEFG");
  EXPECT_EQ(JoinForm("", ""), "");
}

TEST(VerbTables, EnglishFormsOfEveryVerb) {
  // verb, capitals of lines 1..7
  const char* expected[8][7] = {
      {},
      {"AM", "ARE", "IS", "IS", "ARE", "ARE", "ARE"},
      {"HAVE", "HAVE", "HAS", "HAS", "HAVE", "HAVE", "HAVE"},
      {"PAINT", "PAINT", "PAINTS", "PAINTS", "PAINT", "PAINT", "PAINT"},
      {"FIND", "FIND", "FINDS", "FINDS", "FIND", "FIND", "FIND"},
      {"DRINK", "DRINK", "DRINKS", "DRINKS", "DRINK", "DRINK", "DRINK"},
      {"EAT", "EAT", "EATS", "EATS", "EAT", "EAT", "EAT"},
      {"SPEAK", "SPEAK", "SPEAKS", "SPEAKS", "SPEAK", "SPEAK", "SPEAK"},
  };
  for (int verb = 1; verb <= 7; ++verb)
    for (int line = 1; line <= 7; ++line) {
      SCOPED_TRACE(testing::Message() << "verb " << verb << " line " << line);
      Text upper = expected[verb][line - 1];
      Text lower = upper;
      for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
      EXPECT_EQ(EnglishForm(verb, line, true), upper);
      EXPECT_EQ(EnglishForm(verb, line, false), lower);
    }
  EXPECT_EQ(EnglishLine(1, 1), "I AM");
  EXPECT_EQ(EnglishLine(2, 3), "HE HAS");
  EXPECT_EQ(EnglishLine(7, 7), "THEY SPEAK");
}

TEST(VerbTables, PronunciationGuide) {
  const char* expected[8][7] = {
      {},
      {"aï am", "iou âar", "i iz", "chi iz", "oui âar", "iou âar", "zèï âar"},
      {"aï hâv", "iou hâv", "i hâz", "chi hâz", "oui hâv", "iou hâv", "zèï hâv"},
      {"aï pèïnt", "iou pèïnt", "i pèïntss", "chi pèïntss", "oui pèïnt", "iou pèïnt", "zèï pèïnt"},
      {"aï faïnd", "iou faïnd", "i faïndss", "chi faïndss", "oui faïnd", "iou faïnd", "zèï faïnd"},
      {"aï drîink", "iou drîink", "i drîinkss", "chi drîinkss", "oui drîink", "iou drîink", "zèï drîink"},
      {"aï îit", "iou îit", "i îitss", "chi îitss", "oui îit", "iou îit", "zèï îite"},
      {"aï spîik", "iou spîik", "i spîikss", "chi spîikss", "oui spîik", "iou spîik", "zèï spîik"},
  };
  for (int verb = 1; verb <= 7; ++verb)
    for (int line = 1; line <= 7; ++line)
      EXPECT_EQ(PhoneticLine(verb, line), Cp437(expected[verb][line - 1])) << verb << "/" << line;
}

TEST(VerbTables, FrenchForms) {
  const char* expected[8][7] = {
      {},
      {"je suis", "tu es", "il est", "elle est", "nous sommes", "vous êtes", "ils/elles sont"},
      {"j' ai", "tu as", "il a", "elle a", "nous avons", "vous avez", "ils/elles ont"},
      {"je peins", "tu peins", "il peint", "elle peint", "nous peignons", "vous peignez", "ils/elles peignent"},
      {"je trouve", "tu trouves", "il trouve", "elle trouve", "nous trouvons", "vous trouvez", "ils/elles trouvent"},
      {"je bois", "tu bois", "il boit", "elle boit", "nous buvons", "vous buvez", "ils/elles boient"},
      {"je mange", "tu manges", "il mange", "elle mange", "nous mangeons", "vous mangez", "ils/elles mangent"},
      {"je parle", "tu parles", "il parle", "elle parle", "nous parlons", "vous parlez", "ils/elles parlent"},
  };
  for (int verb = 1; verb <= 7; ++verb)
    for (int line = 1; line <= 7; ++line)
      EXPECT_EQ(FrenchLine(verb, line), Cp437(expected[verb][line - 1])) << verb << "/" << line;
}

}  // namespace
