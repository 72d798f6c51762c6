// The reordering exercise: the four pieces of a saved text shown shuffled in
// the frames on the left, picked back in their order and rebuilt on the right.
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "shell/shell.h"
#include "texts/text_files.h"
#include "texts/text_library.h"
#include "texts/texts.h"

namespace {

void ShowVerdict(const Text& verdict) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(200, 176, 290, 187);
  SetColor(ColourHighlight);
  OutTextXY(200, 180, verdict);
  SetColor(ColourBlack);
}

}  // namespace

int SelectPiece(const Text (&shownPieces)[PieceCount]) {
  int current = 0;
  int previous = 0;
  DrawPieceFrame(0, ColourHighlight);
  do {
    if (previous != current) {
      DrawPieceFrame(previous, ColourPaper);
      DrawPieceFrame(current, ColourHighlight);
    }
    SetSpokenText(shownPieces[current]);
    // The scan code of an extended key is read as a code of its own, so the
    // letters with the arrows' codes move the marker too.
    LastKey = ReadKey();
    previous = current;
    const uint8_t key = MenuDigitKey(LastKey);  // 8 and 2 from a French keyboard's top row too
    if (key == ScanUp || key == ScanLeft || key == '8') {
      if (current != 0) --current;
    }
    if (key == ScanRight || key == ScanDown || key == '2') {
      if (current != 3) ++current;
    }
  } while (LastKey != KeyEnter && LastKey != KeyEsc);
  DrawPieceFrame(current, ColourPaper);
  return current + 1;
}

void RunReorderExercise() {
  const Text name = LoadTextDialog();
  if (LastKey == KeyEsc) return;
  Randomize();
  // Each of the four pieces is a question; a piece given up is an error.
  int errors = 0;

  TextPieces pieces;
  ReadTextFile(name, pieces);

  int order[PieceCount + 1] = {};
  for (int k = 1; k <= PieceCount; ++k) {
    int f = 0;
    do {
      f = Random(PieceCount) + 1;
    } while (order[f] != 0);
    order[f] = k;
  }

  ShowGenePicture();
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourPaper);
  OutTextXY(180, 191, Cp437("<ENTER> sélection"));

  SetFillStyle(SolidFill, ColourPaper);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  Text shownPieces[PieceCount];
  for (int s = 0; s < PieceCount; ++s) {
    for (int l = 0; l < PieceLines; ++l) {
      const int y = 15 + 40 * s + 10 * l;
      SetColor(ColourBlack);
      Bar(12, y, 140, y + 9);
      OutTextXY(12, y, pieces.line[order[s + 1] - 1][l]);
      shownPieces[s] += " " + pieces.line[order[s + 1] - 1][l];
    }
  }

  DrawPieceFrame(0, ColourHighlight);
  SetSpokenText(shownPieces[0]);
  OutTextXY(180, 50, Text("REMET LE TEXTE"));
  OutTextXY(180, 60, Text("EN ORDRE"));
  OutTextXY(180, 140, Text("\x18\x19") + Cp437(": déplacement"));
  OutTextXY(180, 150, Text(" dans le texte"));
  WaitKey();
  SetFillStyle(SolidFill, ColourPaper);
  Bar(180, 40, 300, 170);

  for (int p = 0; p < PieceCount; ++p) {
    bool solved = false;
    bool givenUp = false;
    int wrongPicks = 0;
    do {
      const int k = SelectPiece(shownPieces);
      // The pick made with Esc is judged like any other.
      if (order[k] == p + 1) {
        solved = true;
        ShowVerdict(Text("BRAVO !"));
      } else {
        ++wrongPicks;
        givenUp = wrongPicks > 1;
        ShowVerdict(Text("REFLECHIS !"));
      }
    } while (LastKey != KeyEsc && !solved && !givenUp);
    if (LastKey == KeyEsc) return;
    if (solved) {
      SetColor(ColourBlack);
    } else {
      SetColor(ColourHighlight);
      ++errors;
    }
    for (int l = 0; l < PieceLines; ++l) OutTextXY(178, 15 + 40 * p + 10 * l, pieces.line[p][l]);
  }
  WaitKey();
  ShowScore(errors, PieceCount);
}
