// The steps of ToggleLine, apart from the screen so that the picture tools
// walk exactly the pixels the lesson toggles.
#pragma once

// The pixels a pointer line toggles, in order: x and y each move one pixel
// at a time towards the end (so a slanted line runs diagonally, then
// straight), and the end itself is not visited. A line of no length visits
// its one point. ToggleLine and the picture tools walk the same pixels through
// this one routine.
template <typename Visit>
void WalkPointerLine(int x1, int y1, int x2, int y2, Visit visit) {
  int dx = x2 - x1, dy = y2 - y1;
  int x = x1, y = y1;
  do {
    visit(x, y);
    x += (dx > 0) - (dx < 0);
    dx -= (dx > 0) - (dx < 0);
    y += (dy > 0) - (dy < 0);
    dy -= (dy > 0) - (dy < 0);
  } while (dx != 0 || dy != 0);
}
