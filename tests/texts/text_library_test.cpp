// The chooser's grid: the cursor's wrapping, the place of the instructions
// and the free space figure.
#include "texts/text_library.h"

#include <gtest/gtest.h>

namespace {

struct MoveCase {
  int count;
  int col, row;    // from
  int dCol, dRow;  // the key
  int toCol, toRow;
  const char* what;
};

TEST(ListCursor, WrapsWithinTheNames) {
  const MoveCase cases[] = {
      // One text: every key leaves the frame on it.
      {1, 1, 1, -1, 0, 1, 1, "1: Left"},
      {1, 1, 1, 1, 0, 1, 1, "1: Right"},
      {1, 1, 1, 0, -1, 1, 1, "1: Up"},
      {1, 1, 1, 0, 1, 1, 1, "1: Down"},
      {1, 1, 1, -1, -1, 1, 1, "1: Home"},
      {1, 1, 1, 1, -1, 1, 1, "1: PgUp"},
      {1, 1, 1, -1, 1, 1, 1, "1: End"},
      {1, 1, 1, 1, 1, 1, 1, "1: PgDn"},
      // Three texts on one row.
      {3, 3, 1, 1, -1, 1, 1, "3: PgUp from the third"},
      {3, 3, 1, 1, 0, 1, 1, "3: Right from the third"},
      {3, 1, 1, -1, 0, 3, 1, "3: Left from the first"},
      {3, 2, 1, 0, 1, 2, 1, "3: Down stays on the row"},
      {3, 1, 1, -1, 1, 3, 1, "3: End from the first"},
      // Five texts: a full row and one name on the second.
      {5, 2, 1, 0, 1, 2, 1, "5: Down from the second (its column has one row)"},
      {5, 1, 2, 1, 0, 2, 1, "5: Right from the fifth goes to the second"},
      {5, 1, 2, -1, 0, 1, 2, "5: Left from the fifth stays"},
      {5, 1, 1, 0, 1, 1, 2, "5: Down from the first to the fifth"},
      {5, 1, 2, 0, 1, 1, 1, "5: Down from the fifth wraps to the first"},
      {5, 1, 1, 0, -1, 1, 2, "5: Up from the first to the fifth"},
      {5, 3, 1, 0, -1, 3, 1, "5: Up in a one-row column"},
      {5, 4, 1, 1, 0, 1, 1, "5: Right off the full row"},
      {5, 1, 1, -1, 0, 4, 1, "5: Left off the full row"},
      {5, 4, 1, 1, 1, 1, 1, "5: PgDn from the fourth"},
      {5, 1, 2, -1, -1, 4, 1, "5: Home from the fifth"},
      {5, 1, 1, -1, 1, 1, 2, "5: End from the first"},
      // Eight texts: two full rows.
      {8, 4, 2, 0, 1, 4, 1, "8: Down off the bottom"},
      {8, 4, 2, 1, 0, 1, 1, "8: Right from the last name to row 1 of column 1"},
      {8, 1, 1, 0, -1, 1, 2, "8: Up off the top"},
  };
  for (const MoveCase& c : cases) {
    const ListCursor to = WrapListCursor(ListCursor{c.col, c.row}, c.dCol, c.dRow, c.count);
    EXPECT_EQ(to.col, c.toCol) << c.what;
    EXPECT_EQ(to.row, c.toRow) << c.what;
  }
}

TEST(ListCursor, NeverLeavesTheNames) {
  // From every name and with every key, the frame lands on a name.
  for (int count = 1; count <= 13; ++count) {
    for (int k = 1; k <= count; ++k) {
      for (int dCol = -1; dCol <= 1; ++dCol) {
        for (int dRow = -1; dRow <= 1; ++dRow) {
          const ListCursor to = WrapListCursor(ListCursor{(k - 1) % 4 + 1, (k - 1) / 4 + 1}, dCol, dRow, count);
          const int index = (to.row - 1) * 4 + to.col;
          EXPECT_TRUE(to.col >= 1 && to.col <= 4 && index >= 1 && index <= count)
              << count << " names, from " << k << " by " << dCol << "," << dRow;
        }
      }
    }
  }
}

TEST(TextList, InstructionsPlaceAndFreeSpace) {
  EXPECT_EQ(ListBottom(2, 1), 63);  // one name: a partly filled row
  EXPECT_EQ(ListBottom(1, 2), 63);  // four names: the listing ended on a full row
  EXPECT_EQ(ListBottom(2, 2), 73);  // five names
  EXPECT_EQ(FreeKilobytes(1023), Text("0"));
  EXPECT_EQ(FreeKilobytes(1024 * 360 + 1000), Text("360"));
  EXPECT_EQ(FreeKilobytes(-1), Text("0"));
  EXPECT_EQ(FreeKilobytes(5LL * 1024 * 1024 * 1024 * 1024), Text("5368709120"));
}

}  // namespace
