// A second menu, for browsing: a list of numbered entries (slots 1 to
// count - 1, the title in slot count) in which the entry under the cursor is
// lit, moved one entry at a time; the lesson shows what the entry names at
// each move. RunMenu's menu is the one for choosing.
#pragma once
#include <cstdint>
#include "widgets/widgets.h"

// Draws the whole list when current and previous are both 0; otherwise only
// those two entries, current lit. Entries 10 and on start one cell to the
// left, so that the names line up.
void DrawBrowseMenu(int x, int y, int count, int current, int previous, const MenuItems& items);

// The cursor's move for one key: up, left, "8" and "4" go back one entry,
// right, down, "2" and "6" forward one, stopping at 1 and count - 1.
// previous takes the old entry when the cursor moves.
void MoveBrowseCursor(uint8_t key, int count, int& current, int& previous);
