#include <gtest/gtest.h>

#include "vocabulary/object_screen.h"
#include "vocabulary/word_table.h"

namespace {

TEST(ObjectTranslation, LinesByItemAndKind) {
  LoadWordTable(pictureMode, plural, takesAn, feminine, takesThe, WordTable);
  struct Case {
    int item, kind;
    const char *line1, *line2, *line3, *line4;
  } cases[] = {
      {1, 1, "ceci est", "une bouteille", "[zis iz", "eu botteul]"},
      {7, 1, "ceci est", "la lune", "[zis iz", "zeu moun]"},
      {9, 1, "ceci est", "le soleil", "[zis iz", "zeu soeun]"},
      {31, 2, "cet animal est", "un éléphant", "[zis animaul iz", "eun élifeunt]"},
      {36, 2, "cet animal est", "une autruche", "[zis animaul iz", "eun ostritch]"},
      {28, 2, "cet animal est", "un poule", "[zis animaul iz", "eu hèn]"},
      {11, 3, "ces vêtements sont", "des chaussettes", "[zîize klôouzz âar", " sokss]"},
      {16, 3, "ce vêtement est", "un pantalon", "[zîize klôouzz âar", " trâouzeurz]"},
      {10, 3, "ce vêtement est", "un manteau", "[zis klôouzz iz", "eu Kôout]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Text lines[4];
    ObjectTranslationLines(c.item, c.kind, lines);
    EXPECT_EQ(lines[0], Cp437(c.line1));
    EXPECT_EQ(lines[1], Cp437(c.line2));
    EXPECT_EQ(lines[2], Cp437(c.line3));
    EXPECT_EQ(lines[3], Cp437(c.line4));
  }
}

}  // namespace
