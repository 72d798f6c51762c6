// The menu widget: its keys (under the real platform, with key scripts) and
// what it draws.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graph.h"
#include "widgets/widgets.h"
#include "support/test_support.h"

namespace {

int menuSlots = 0;

MenuItems NumberedItems(int n) {
  MenuItems items;
  for (int k = 1; k < n; ++k) SetMenuItem(items, k, std::to_string(k % 10) + " ITEM");
  SetMenuItem(items, n, Text("TITRE"));
  return items;
}

void MenuPiece() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  int choice = RunMenu(160, 10, menuSlots, NumberedItems(menuSlots));
  Report(std::to_string(choice) + ":" + std::to_string(LastKey));
}

struct MenuCase {
  const char* name;
  int n;
  const char* keys;
  int choice;
  int lastKey;
};

// Runs the menu of `c.n` slots on each case's keys: the choice and the key
// that ended it.
template <std::size_t N>
void ExpectMenuCases(const MenuCase (&cases)[N]) {
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    menuSlots = c.n;
    RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = c.keys, .data = SourceDataDir()}, MenuPiece);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.report, std::to_string(c.choice) + ":" + std::to_string(c.lastKey));
  }
}

TEST(RunMenu, KeysMoveTheHighlightAndChoose) {
  const MenuCase cases[] = {
      {"Enter takes item 1", 5, "<Enter>", 1, 13},
      {"Esc picks the last item", 5, "<Esc>", 4, 27},
      {"Esc after moving", 5, "<Down><Down><Esc>", 4, 27},
      {"digit only moves", 5, "3<Enter>", 3, 13},
      {"digit past the last item", 5, "5<Enter>", 1, 13},
      {"digit then arrow", 5, "3<Up><Enter>", 2, 13},
      {"no wrap at the top", 5, "<Up><Left><Enter>", 1, 13},
      {"no wrap at the bottom", 5, "<Down><Down><Down><Down><Right><Enter>", 4, 13},
      {"arrows both ways", 5, "<Right><Down><Left><Enter>", 2, 13},
      {"capitals M and P move down", 5, "MP<Enter>", 3, 13},
      {"capitals H and K move up", 5, "4HK<Enter>", 2, 13},
      {"other keys ignored", 5, "ax<Tab><BS><Home><Enter>", 1, 13},
      // With ten items or more the digit test reaches ":" and ";".
      {"past nine", 12, ":<Enter>", 10, 13},
      {"last of eleven", 12, ";<Enter>", 11, 13},
      {"zero is no item", 12,
       "2"
       "0<Enter>",
       2, 13},
  };
  ExpectMenuCases(cases);
}

TEST(MenuDigitKey, FrenchTopRowGivesTheDigits) {
  const struct {
    uint8_t key, digit;
  } cases[] = {
      {'&', '1'},
      {130, '2'},
      {'"', '3'},
      {'\'', '4'},
      {'(', '5'},
      {'-', '6'},
      {138, '7'},
      {'_', '8'},
      {135, '9'},
      // Everything else is itself: the digits, "a grave" (0 is no item), the
      // capitals that move like arrows, the row's shifted neighbours.
      {'1', '1'},
      {'9', '9'},
      {133, 133},
      {'H', 'H'},
      {')', ')'},
      {'=', '='},
      {'e', 'e'},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuDigitKey(c.key), c.digit) << "key " << int(c.key);
}

TEST(RunMenu, FrenchTopRowChoosesAsTheDigitsDo) {
  const MenuCase cases[] = {
      {"é is 2", 5, "<130><Enter>", 2, 13},
      {"( is 5 in a nine-item menu", 10, "(<Enter>", 5, 13},
      {"ç is 9 in a nine-item menu", 10, "<135><Enter>", 9, 13},
      {"ç past the last item", 5, "<135><Enter>", 1, 13},
      {"& then down", 5, "&<Down><Enter>", 2, 13},
  };
  ExpectMenuCases(cases);
}

TEST(RunMenu, CtrlBreakEndsTheProgram) {
  menuSlots = 5;
  RunResult run =
      RunPiece({.seed = Seed::Fixed(1), .keys = "<Down><Break><Enter>", .data = SourceDataDir()}, MenuPiece);
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.report, "");
  EXPECT_NE(run.out.find("^C"), std::string::npos);
}

// Pixels of the main menu's box, title band and first two item bands, drawn
// over a colour-2 screen.
const std::vector<PixelProbe> MenuProbes = {
    {"box outline", 160, 10, 0},
    {"box inside", 161, 11, 1},
    {"box right-bottom corner", 292, 150, 0},
    {"right of the box", 293, 150, 2},
    {"below the box", 200, 151, 2},
    {"title band outline", 190, 25, 0},
    {"title band inside", 191, 26, 3},
    {"title band outline corner", 260, 40, 0},
    {"title band inside corner", 259, 39, 3},
    {"item 1 band outline (highlighted)", 166, 45, 0},
    {"item 1 band inside (highlighted)", 167, 46, 3},
    {"item 1 band outline corner", 284, 60, 0},
    {"item 1 band inside corner", 283, 59, 3},
    {"item 2 band outline", 170, 65, 0},
    {"item 2 band inside", 171, 66, 1},
    {"box colour left of item 2", 169, 66, 1},
};

void DrawnMenuPiece() {
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 319, 199);
  MenuItems items;
  const char* texts[] = {"1 DICTIONNAIRE", "2 LES PHRASES", "3 LES TEXTES", "4 CONJUGAISON", "5 FIN", "SOMMAIRE"};
  for (int k = 1; k <= 6; ++k) SetMenuItem(items, k, Text(texts[k - 1]));
  DrawMenu(160, 10, 6, 0, 0, items);
  DrawMenu(160, 10, 6, 1, 2, items);
  ReportPixels(MenuProbes);
  // The digit "1" of item 1 (its cell at 170, 50) is drawn again in colour 2
  // over the black text: some colour 2 there, and no black left.
  bool digitColoured = false, digitBlack = false;
  for (int y = 50; y < 58; ++y)
    for (int x = 170; x < 178; ++x) {
      digitColoured = digitColoured || GetPixel(x, y) == 2;
      digitBlack = digitBlack || GetPixel(x, y) == 0;
    }
  ReportValue("digit of item 1 in colour 2", digitColoured);
  ReportValue("digit of item 1 has black", digitBlack);
}

TEST(DrawMenu, BoxAndBandsSitWhereTheGeometrySays) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .data = SourceDataDir()}, DrawnMenuPiece);
  ASSERT_EQ(run.exitCode, 0);
  NamedValues expected = ExpectedPixels(MenuProbes);
  expected.insert(expected.end(), {{"digit of item 1 in colour 2", "1"}, {"digit of item 1 has black", "0"}});
  ExpectReported(run, expected);
}

}  // namespace
