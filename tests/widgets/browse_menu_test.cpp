/*
 * Checks how one key press moves the browsing cursor, by calling MoveBrowseCursor directly on a
 * table of keys and positions, without a screen or key script.
 */
#include "widgets/browse_menu.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowseMenuCursor, MovesOneEntryAndStopsAtTheEnds) {
  struct Case {
    uint8_t key;
    int current;
    int current_after;
    int previous_after;  // 99: unchanged
  };
  const Case cases[] = {
      {72, 5, 4, 5},  {75, 5, 4, 5},   {'8', 5, 4, 5},   {'4', 5, 4, 5},     // back
      {77, 5, 6, 5},  {80, 5, 6, 5},   {'2', 5, 6, 5},   {'6', 5, 6, 5},     // forward
      {72, 1, 1, 99}, {'4', 1, 1, 99}, {80, 15, 15, 99}, {'6', 15, 15, 99},  // the ends
      {'_', 5, 4, 5}, {'\'', 5, 4, 5}, {130, 5, 6, 5},   {'-', 5, 6, 5},     // a French keyboard's 8 4 2 6
      {0, 5, 5, 99},  {'5', 5, 5, 99}, {'(', 5, 5, 99},  {13, 5, 5, 99},    {'H' + 32, 5, 5, 99},  // others do nothing
  };
  for (const Case& c : cases) {
    int current = c.current;
    // 99 is no reachable entry, so finding it afterwards proves that previous was not written.
    int previous = 99;
    // With 16 passed, 15 is the last reachable entry: key 80 at 15 leaves both values alone.
    MoveBrowseCursor(c.key, 16, current, previous);
    EXPECT_EQ(current, c.current_after) << "key " << int(c.key) << " at " << c.current;
    EXPECT_EQ(previous, c.previous_after) << "key " << int(c.key) << " at " << c.current;
  }
}

}  // namespace
