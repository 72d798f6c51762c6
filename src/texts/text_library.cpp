// The text library: the STEXTE directory, the list of the learner's texts in
// a grid of four columns, the frame moved over it and the confirmation.
#include "texts/text_library.h"

#include <string>

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"

namespace {

// The chooser's table and cursor while it runs (names numbered from 1).
struct TextChooserState {
  // Slot 0 stays unused, so with the extra slot the last name of a full table sits at index
  // TextNameRoom.
  Text textNames[TextNameRoom + 1];
  int entryCount = 0;
  int cursorCol = 1;
  int cursorRow = 1;
};

int NameX(int col) { return (col - 1) * 81 + 7; }
int NameY(int row) { return (row - 1) * 10 + 52; }

// Neighbouring rows share an edge: row 1's frame runs from y 53 to 63 and row 2's starts at 63. A
// frame is erased by drawing it again in the paper colour.
void DrawCursorFrame(int col, int row, int colour) {
  SetColor(colour);
  Rectangle((col - 1) * 81 + 3, (row - 1) * 10 + 53, (col - 1) * 81 + 57, row * 10 + 53);
}

void ClearToColour3() {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
}

// The arrows and the four corner keys, as their scan codes.
bool CursorStep(uint8_t scanCode, int& dCol, int& dRow) {
  switch (scanCode) {
    case ScanUp:
      dCol = 0;
      dRow = -1;
      return true;
    case ScanDown:
      dCol = 0;
      dRow = 1;
      return true;
    case ScanLeft:
      dCol = -1;
      dRow = 0;
      return true;
    case ScanRight:
      dCol = 1;
      dRow = 0;
      return true;
    case ScanHome:
      dCol = -1;
      dRow = -1;
      return true;
    case ScanPgUp:
      dCol = 1;
      dRow = -1;
      return true;
    case ScanEnd:
      dCol = -1;
      dRow = 1;
      return true;
    case ScanPgDn:
      dCol = 1;
      dRow = 1;
      return true;
    // Other keys leave dCol and dRow as they were; the caller moves only on true.
    default: return false;
  }
}

bool IsYesNo(uint8_t key) { return key == 'o' || key == 'O' || key == 'n' || key == 'N'; }

// The old frame is erased while the chooser still holds its place; only then is the new place
// stored and framed. A step of 0, 0 just frames the current name.
void MoveListCursor(TextChooserState& chooser, int dCol, int dRow) {
  DrawCursorFrame(chooser.cursorCol, chooser.cursorRow, ColourPaper);
  const ListCursor to =
      WrapListCursor(ListCursor{chooser.cursorCol, chooser.cursorRow}, dCol, dRow, chooser.entryCount);
  chooser.cursorCol = to.col;
  chooser.cursorRow = to.row;
  DrawCursorFrame(to.col, to.row, ColourBlack);
}

}  // namespace

// With 10 names there are 3 rows, the last holding 2. Down from column 3, row 2 reaches row 3, but
// column 3 is only 2 high, so the cursor goes to row 1. Left from column 1, row 3 reaches column
// 0, which becomes 2, the width of that last row.
ListCursor WrapListCursor(ListCursor from, int dCol, int dRow, int count) {
  if (count < 1) return ListCursor{};
  int rows = count / 4;
  int lastRowCount = count % 4;
  if (lastRowCount != 0) ++rows;
  else lastRowCount = 4;
  ListCursor to{from.col + dCol, from.row + dRow};
  if (rows == 1) {
    // Without this case, a column past the names would have height 0 and an upward move could
    // leave the cursor on row 0.
    to.row = 1;
  } else {
    const int height = to.col > lastRowCount ? rows - 1 : rows;
    if (to.row > height) to.row = 1;
    else if (to.row < 1) to.row = height;
  }
  // Needs the row already wrapped, since only the last row may be shorter than four.
  const int width = to.row < rows ? 4 : lastRowCount;
  if (to.col > width) to.col = 1;
  else if (to.col < 1) to.col = width;
  return to;
}

// The place given is the next free one. Three names leave column 4, row 1 and four leave column 1,
// row 2; both give 63, the lower edge of row 1's frame.
int ListBottom(int listCol, int listRow) { return listCol != 1 ? listRow * 10 + 53 : listRow * 10 + 43; }

Text FreeKilobytes(long long freeBytes) { return Text(std::to_string(freeBytes < 0 ? 0 : freeBytes / 1024)); }

int MakeTextDirectory() {
  SearchRec rec;
  // Only "path not found" means the directory is missing; an empty STEXTE gives another result and
  // is left alone.
  if (FindFirst(Text("STEXTE\\*.*"), FaArchive, rec) != DosPathNotFound) return 0;
  return DosMkDir(Text("STEXTE"));
}

void EnsureTextDirectory() {
  const int made = MakeTextDirectory();
  if (made != 0) RunError(made, "EnsureTextDirectory", Text("STEXTE"));
}

std::optional<Text> ChooseTextFile(int mode) {
  TextChooserState chooser;
  for (;;) {
    // Each refusal starts a new pass that lists the files again, so the count must restart or
    // names would be added after the old ones.
    chooser.entryCount = 0;
    EnsureTextDirectory();
    if (mode == 2) DrawTextBox(100, 10, ColourPaper, 8, Text("DESTRUCTION D'UN TEXTE"));
    DrawTextBox(100, 187, ColourBackground, 8, Text("ESC:retour au menu"));

    // The free space of the disk that holds STEXTE.
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(7, 30, Cp437("Mémoire libre: "));
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(ColourHighlight);
    OutTextXY(127, 28, FreeKilobytes(DiskFree(0)) + " K");
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(ColourBlack);

    int listCol = 1;
    int listRow = 1;
    OutTextXY(7, 42, Text("Liste des textes:"));
    SearchRec rec;
    int found = FindFirst(Text("STEXTE\\*.TXT"), FaArchive, rec);
    if (found != 0) {
      DrawTextBox(100, 100, ColourPaper, 8,
                  mode == 1 ? Cp437("Il n'y a pas de texte à charger.") : Cp437("Il n'y a pas de texte à détruire."));
      OutTextXY(156, 117, Text("(appuie sur une touche)"));
      WaitKey();
      return std::nullopt;
    }

    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(ColourHighlight);
    // The table holds the first 200 names; further files are not listed.
    while (found == 0 && chooser.entryCount < TextNameRoom) {
      const Text& fileName = rec.name;
      const Text name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : Text();
      ++chooser.entryCount;
      chooser.textNames[chooser.entryCount] = CutText(name, 8);
      OutTextXY(NameX(listCol), NameY(listRow), chooser.textNames[chooser.entryCount]);
      ++listCol;
      if (listCol > 4) {
        ++listRow;
        listCol = 1;
      }
      found = FindNext(rec);
    }

    chooser.cursorCol = 1;
    chooser.cursorRow = 1;
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    // Everything below the list is placed from this value. With 32 names it is 133, which puts the
    // question at y 175 and its cleared bar from 173 to 182.
    const int listBottom = ListBottom(listCol, listRow);
    OutTextXY(7, listBottom + 2, Cp437("Choisis ton texte à l'aide des flèches"));
    OutTextXY(7, listBottom + 12, Text("puis appuie sur ENTER."));
    SetTextStyle(SmallFont, HorizDir, 4);
    MoveListCursor(chooser, 0, 0);

    for (;;) {
      WaitKey();
      if (LastKey == KeyEnter || LastKey == KeyEsc) break;
      if (LastKey == KeyExtended) {
        // An extended key comes as two reads, the second being the scan code. It overwrites
        // LastKey, but the Enter and ESC test runs only after the next WaitKey.
        LastKey = ReadKey();
        int dCol = 0;
        int dRow = 0;
        if (CursorStep(LastKey, dCol, dRow)) MoveListCursor(chooser, dCol, dRow);
      }
    }
    if (LastKey == KeyEsc) return std::nullopt;

    // Row 3, column 2 gives slot 10. The wrapping keeps the cursor on a listed name, so the slot
    // is filled.
    const Text chosen = chooser.textNames[(chooser.cursorRow - 1) * 4 + chooser.cursorCol];
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(ColourHighlight);
    OutTextXY(35, listBottom + 24, chosen);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(ColourBlack);
    SetFillStyle(SolidFill, ColourPaper);
    Bar(7, listBottom + 40, 310, 182);
    OutTextXY(7, listBottom + 42, Text("Est-ce le bon texte ? (o/n)"));
    do {
      WaitKey();
    } while (!IsYesNo(LastKey) && LastKey != KeyEsc);
    if (LastKey == KeyEsc) return std::nullopt;
    if (LastKey == 'o' || LastKey == 'O') return chosen;

    // Refused: the list is read and drawn again, the refused name keeping a
    // frame of its own.
    SetFillStyle(SolidFill, ColourPaper);
    Bar(7, listBottom + 22, 310, 183);
    // Must come before the next pass, which sets the cursor back to column 1, row 1.
    DrawCursorFrame(chooser.cursorCol, chooser.cursorRow, ColourBackground);
  }
}

std::optional<Text> LoadTextDialog() {
  ClearToColour3();
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Drawn once here, whereas the deletion title is drawn by ChooseTextFile on each pass in mode 2.
  DrawTextBox(100, 10, ColourPaper, 8, Text("CHARGEMENT D'UN TEXTE"));
  return ChooseTextFile(1);
}

std::optional<Text> DeleteTextDialog() {
  ClearToColour3();
  SetTextStyle(DefaultFont, HorizDir, 1);
  return ChooseTextFile(2);
}
