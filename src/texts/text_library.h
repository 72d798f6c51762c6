// The text library: the STEXTE directory and the file chooser.
#pragma once

#include <optional>

#include "platform/text.h"

constexpr int TextNameRoom = 200;

void EnsureTextDirectory();
// The same without the run-time error: 0, or the DOS error of making it.
int MakeTextDirectory();
// mode 1: choose a text to load, 2: a text to delete. The name the learner
// confirmed, or nothing when the learner left or there is no text.
std::optional<Text> ChooseTextFile(int mode);
std::optional<Text> LoadTextDialog();
std::optional<Text> DeleteTextDialog();

// The cursor's place after a move on a grid of `count` names four to a row:
// the row wraps within the height of the column reached, then the column
// within the width of the row reached.
struct ListCursor {
  int col = 1;
  int row = 1;
};
ListCursor WrapListCursor(ListCursor from, int dCol, int dRow, int count);
// The y under the list where the instructions start, from the grid place
// after listing.
int ListBottom(int listCol, int listRow);
// Free kilobytes as the chooser writes them (0 when the size is unknown).
Text FreeKilobytes(long long freeBytes);
