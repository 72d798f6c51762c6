// The text library: the STEXTE directory and the file chooser.
#pragma once

#include "platform/text.h"

constexpr int TextNameRoom = 200;

// The chooser's table and cursor while it runs (names numbered from 1).
struct TextChooserState {
  Text textNames[TextNameRoom + 1];
  int entryCount = 0;
  int cursorCol = 1;
  int cursorRow = 1;
};
extern TextChooserState TextChooser;

void EnsureTextDirectory();
// mode 1: choose a text to load, 2: a text to delete. LastKey 27: nothing
// chosen; otherwise the learner confirmed the returned name.
Text ChooseTextFile(int mode);
void MoveListCursor(int dCol, int dRow, int count);
Text LoadTextDialog();
Text DeleteTextDialog();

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
