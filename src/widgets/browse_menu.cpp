// The browsing menu: entries browsed beside a picture, the lit one redrawn as
// the cursor moves, with no Enter to choose: the lesson acts on each move.
#include "widgets/browse_menu.h"

#include <algorithm>

#include "platform/graph.h"
#include "platform/keyboard.h"

void DrawBrowseMenu(int x, int y, int count, int current, int previous, const MenuItems& items) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  std::size_t longest = 0;
  for (int i = 1; i <= count; ++i) longest = std::max(longest, items.slot[i].size());
  const int w = 8 * static_cast<int>(longest);
  const bool fullDraw = current == 0 && previous == 0;
  if (fullDraw) DrawPanel(x, y, x + w + 20, y + 9 * (count + 1), ColourPaper);
  const int tx = x + 10;
  int ty = y + 5;
  SetColor(ColourHighlight);
  OutTextXY(tx + 10, ty + 5, items.slot[count]);
  ty += 9;
  for (int i = 1; i <= count - 1; ++i, ty += 9) {
    if (!(i == current || i == previous || fullDraw)) continue;
    const Text& item = items.slot[i];
    SetColor(ColourBlack);
    SetFillStyle(SolidFill, i == current ? ColourBackground : ColourPaper);
    Bar(tx - 8, ty + 4, tx + 8 * static_cast<int>(item.size()) + 2, ty + 12);
    // Two-digit entries start one cell to the left so that the names line up.
    if (i <= 9) {
      OutTextXY(tx, ty + 5, item);
      if (!item.empty()) DrawCharAt(tx, ty + 5, ColourHighlight, static_cast<uint8_t>(item[0]));
    } else {
      OutTextXY(tx - 8, ty + 5, item);
      SetColor(ColourHighlight);
      OutTextXY(tx - 8, ty + 5, item.substr(0, 2));
      SetColor(ColourBlack);
    }
  }
}

void MoveBrowseCursor(uint8_t typed, int count, int& current, int& previous) {
  const uint8_t key = MenuDigitKey(typed);  // 8 4 2 6 from a French keyboard's top row too
  if ((key == ScanUp || key == ScanLeft || key == '8' || key == '4') && current != 1) {
    previous = current;
    --current;
  }
  if ((key == ScanRight || key == ScanDown || key == '2' || key == '6') && current != count - 1) {
    previous = current;
    ++current;
  }
}
