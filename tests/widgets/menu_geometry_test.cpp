// The menu's geometry: where each text and its band go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/widgets.h"

namespace {

// Fills the slots from 1 in the order given, so the caller must list the title last, in slot n.
MenuItems Items(std::initializer_list<const char*> texts) {
  MenuItems items;
  int k = 1;
  for (const char* text : texts) SetMenuItem(items, k++, Text(text));
  return items;
}

// One text of a menu and the band edges expected for it. n counts the title as well as the items,
// and x is the left edge of the box.
struct GeometryCase {
  const char* name;
  MenuItems items;
  int n;
  int x;
  int width;        // W
  int slot;         // text measured
  int left, right;  // left(L), right(L)
};

// Characters are 8 pixels wide and the longest text starts 10 pixels inside the box. For the main
// title, W is 14 * 8 = 112 and the text takes 8 * 8 = 64, so left is 160 + 10 + (112 - 64) / 2 =
// 194 and right is 194 + 64 + 2 = 260.
TEST(MenuGeometry, TextsAreCentredOnTheLongestText) {
  MenuItems main = Items({"1 DICTIONNAIRE", "2 LES PHRASES", "3 LES TEXTES", "4 CONJUGAISON", "5 FIN", "SOMMAIRE"});
  MenuItems dictionary = Items({"1 LES COULEURS", "2 LES NOMBRES", "3 LES ANIMAUX", "4 LES VETEMENTS", "5 LE CORPS",
                                "6 DIVERS", "7 RETOUR MENU", "DICTIONNAIRE"});
  // The title is measured too; slots past n are not.
  MenuItems longTitle = Items({"1 A", "2 B", "UN TITRE BIEN LONG", "9 IGNORE PAR LE MENU"});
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
  // The width follows the stored text, 20 * 8 = 160; the uncut 24 characters would give 192.
  EXPECT_EQ(MenuTextWidth(2, items), 160);
}

// A tap chooses an item on the row around its band, across the box inside
// its outline, and types the item's digit and Enter; the title is no target.
TEST(MenuGeometry, TapTargetsAreTheItemsRows) {
  // Rows are 20 pixels high and the first starts 33 below the top of the box: with y = 10, item 1
  // covers 43 to 62 and item 5 starts at 43 + 4 * 20 = 123.
  const MenuItems main =
      Items({"1 DICTIONNAIRE", "2 LES PHRASES", "3 LES TEXTES", "4 CONJUGAISON", "5 FIN", "SOMMAIRE"});
  MenuItems conjugation;
  for (int k = 1; k <= 8; ++k) SetMenuItem(conjugation, k, std::to_string(k) + " VERBE");
  SetMenuItem(conjugation, 9, Text("CONJUGAISON"));
  struct {
    const char* name;
    // A reference member keeps the temporary menu of the last case alive as long as the array, but
    // only because the cases are built by brace initialization of an aggregate. Giving the struct
    // a constructor would leave that reference dangling.
    const MenuItems& items;
    int x, y, n, count, item;
    TapTarget target;
  } cases[] = {
      {"main menu, first item", main, 160, 10, 6, 5, 1, {161, 43, 291, 62, '1', 13}},
      {"main menu, last item, above the box's foot", main, 160, 10, 6, 5, 5, {161, 123, 291, 142, '5', 13}},
      {"conjugation menu at the top, last item", conjugation, 160, 0, 9, 8, 8, {161, 173, 267, 192, '8', 13}},
      {"a one-item menu", Items({"1 A", "T"}), 0, 0, 2, 1, 1, {1, 33, 43, 52, '1', 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TapTarget targets[29];
    ASSERT_EQ(MenuTapTargets(c.x, c.y, c.n, c.items, targets), c.count);
    // Targets are stored from index 0 while items count from 1.
    const TapTarget& t = targets[c.item - 1];
    // Comparing the fields as int vectors shows all six values together on a failure, with the
    // keys as numbers.
    EXPECT_EQ(std::vector<int>({t.x1, t.y1, t.x2, t.y2, t.key, t.thenKey}),
              std::vector<int>({c.target.x1, c.target.y1, c.target.x2, c.target.y2, c.target.key, c.target.thenKey}));
    // The first item has no row above it to compare with.
    if (c.item > 1) {
      EXPECT_EQ(targets[c.item - 2].y2 + 1, t.y1) << "rows touch, never overlap";
    }
  }
}

}  // namespace
