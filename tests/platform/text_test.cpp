// CP437 <-> UTF-8: the one bridge between the course's texts and the host.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, LettersAndSymbolsOfTheCourse) {
  struct Case {
    const char* utf8;
    int code;
  };
  const Case cases[] = {
      {"A", 65},  {"~", 126}, {"é", 130}, {"è", 138}, {"ê", 136},      {"ë", 137}, {"à", 133}, {"â", 131},
      {"ç", 135}, {"î", 140}, {"ï", 139}, {"ô", 147}, {"ù", 151},      {"û", 150}, {"ü", 129}, {"É", 144},
      {"Ç", 128}, {"↑", 24},  {"↓", 25},  {"→", 26},  {"←", 27},       {"☺", 1},   {"⌂", 127}, {"░", 176},
      {"█", 219}, {"α", 224}, {"ß", 225}, {"²", 253}, {"\u00A0", 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437(c.utf8), Text(1, char(c.code))) << c.utf8;
    EXPECT_EQ(ToUtf8(Text(1, char(c.code))), c.utf8) << c.code;
  }
  EXPECT_EQ(Cp437("gâteau"), "g\x83teau");
  EXPECT_EQ(Cp437(std::string("Mémoire libre: ")), "M\x82moire libre: ");
}

TEST(Cp437, EveryCodeSurvivesTheRoundTrip) {
  for (int code = 0; code < 256; ++code) {
    const Text text(1, char(code));
    EXPECT_EQ(Cp437(ToUtf8(text)), text) << code;
    EXPECT_EQ(Cp437Code(Cp437ToUnicode(static_cast<unsigned char>(code))), code) << code;
  }
  // Line breaks and tabs stay controls in UTF-8, so messages keep their layout.
  EXPECT_EQ(ToUtf8("a\tb\r\n"), "a\tb\r\n");
}

TEST(Cp437, CharactersWithoutACodeAndBrokenUtf8AreDropped) {
  EXPECT_EQ(Cp437Code(U'À'), -1);
  EXPECT_EQ(Cp437Code(U'œ'), -1);
  EXPECT_EQ(Cp437("Œuvre À"), "uvre ");
  EXPECT_EQ(Cp437("a\xC3"), "a");              // sequence cut at the end
  EXPECT_EQ(Cp437("a\xC3z"), "az");            // continuation missing
  EXPECT_EQ(Cp437("a\x82z\xFF"), "az");        // stray bytes
  EXPECT_EQ(Cp437("\xF0\x9F\x98\x80!"), "!");  // outside the BMP
  EXPECT_EQ(Cp437(static_cast<const char*>(nullptr)), "");
}

TEST(CutText, KeepsAtMostTheMaximum) {
  EXPECT_EQ(CutText("1 DICTIONNAIRE", 20), "1 DICTIONNAIRE");
  EXPECT_EQ(CutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(CutText("ABC", 3), "ABC");
  EXPECT_EQ(CutText("ABC", 0), "");
}

}  // namespace
