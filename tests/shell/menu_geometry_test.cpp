// The menu's geometry: where each text and its band go.
#include <gtest/gtest.h>

#include "shell/shell.h"

namespace {

// Checks where a menu's texts and bands fall, from the slots a menu stores. Items() fills the
// slots from 1, as the menu counts them, with the title last. MenuTextWidth takes the longest of
// the first n slots, and the left and right edges are worked out from that width and the text's
// own length.
MenuItems Items(std::initializer_list<const char*> texts) {
  MenuItems items;
  int k = 1;
  for (const char* text : texts) SetMenuItem(items, k++, Text(text));
  return items;
}

struct GeometryCase {
  const char* name;
  MenuItems items;
  int n;
  int x;
  int width;        // W
  int slot;         // text measured
  int left, right;  // left(L), right(L)
};

TEST(MenuGeometry, TextsAreCentredOnTheLongestText) {
  MenuItems main = Items({"1 DICTIONNAIRE", "2 LES PHRASES", "3 LES TEXTES", "4 CONJUGAISON", "5 FIN", "SOMMAIRE"});
  MenuItems dictionary = Items({"1 LES COULEURS", "2 LES NOMBRES", "3 LES ANIMAUX", "4 LES VETEMENTS", "5 LE CORPS",
                                "6 DIVERS", "7 RETOUR MENU", "DICTIONNAIRE"});
  // The title is measured too; slots past n are not.
  MenuItems longTitle = Items({"1 A", "2 B", "UN TITRE BIEN LONG", "9 IGNORE PAR LE MENU"});
  // A character is 8 pixels wide. SOMMAIRE has 8, so 64 pixels in a width of 112: left is 160 + 10
  // + (112 - 64) / 2 = 194, and right is 194 + 64 + 2 = 260.
  const GeometryCase cases[] = {
      {"main title", main, 6, 160, 112, 6, 194, 260},
      {"main longest item", main, 6, 160, 112, 1, 170, 284},
      {"main odd item", main, 6, 160, 112, 2, 174, 280},
      {"main short item", main, 6, 160, 112, 5, 206, 248},
      {"dictionary title", dictionary, 8, 160, 120, 8, 182, 280},
      {"dictionary longest", dictionary, 8, 160, 120, 4, 170, 292},
      {"long title", longTitle, 3, 0, 144, 1, 10 + 60, 10 + 84 + 2},
      {"long title itself", longTitle, 3, 0, 144, 3, 10, 156},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    int width = MenuTextWidth(c.n, c.items);
    EXPECT_EQ(width, c.width);
    int length = static_cast<int>(c.items.slot[c.slot].size());
    EXPECT_EQ(MenuTextLeft(c.x, width, length), c.left);
    EXPECT_EQ(MenuTextRight(c.x, width, length), c.right);
  }
}

TEST(MenuGeometry, StoredTextsAreCutToTwentyCharacters) {
  MenuItems items;
  SetMenuItem(items, 1, Text("123456789012345678901234"));
  SetMenuItem(items, 2, Text("TITRE"));
  EXPECT_EQ(items.slot[1], "12345678901234567890");
  // 20 characters of 8 pixels; the uncut text would give 192.
  EXPECT_EQ(MenuTextWidth(2, items), 160);
}

}  // namespace
