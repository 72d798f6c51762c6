#include "lessons/colours.h"

#include "lessons/lessons.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "shell/shell.h"

WordEntry ColourTable[11];
uint8_t* GuitarImage = nullptr;

namespace {

void SetColourEntry(int n, const char* english, const char* upper, const char* french,
                    const char* phonetic) {
  ColourTable[n] = MakeWordEntry(english, upper, french, phonetic);
}

void SolidFillFrom(int colour, int x, int y) {
  SetFillStyle(SolidFill, colour);
  FloodFill(x, y, 0);
}

void WriteGuitarCaption() {
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(180, 30, "This guitar");
  OutTextXY(180, 45, "is");
}

void ClearAnswerField() {
  SetFillStyle(SolidFill, 3);
  Bar(200, 44, 280, 52);
}

// Waits for Enter or Esc; Tab on the way shows the translation of colour n.
void WaitEnterOrEsc(int n) {
  for (;;) {
    WaitKey();
    if (LastKey == 13 || LastKey == 27) return;
    if (LastKey == 9) ShowColourTranslation(n);
  }
}

}  // namespace

void FillColourTable() {
  SetColourEntry(1, "green", "GREEN", "verte", "grîine");
  SetColourEntry(2, "red", "RED", "rouge", "rède");
  SetColourEntry(3, "yellow", "YELLOW", "jaune", "ièllôou");
  SetColourEntry(4, "orange", "ORANGE", "orange", "orindje");
  SetColourEntry(5, "white", "WHITE", "blanche", "ouaïte");
  SetColourEntry(6, "blue", "BLUE", "bleue", "blou");
  SetColourEntry(7, "purple", "PURPLE", "violette", "peupeull");
  SetColourEntry(8, "black", "BLACK", "noire", "blak");
  SetColourEntry(9, "pink", "PINK", "rose", "pink");
  SetColourEntry(10, "grey", "GREY", "grise", "gréï");
}

int ColourMode(int n) { return n <= 4 ? CGAC0 : CGAC1; }

int DitherColour(int left, int up, int upRight) {
  if (left == 3) return 2;
  if (up == 3) return 2;
  if (upRight == 2) return 2;
  return 3;
}

void DitherGuitar() {
  for (int y = 3; y <= 159; ++y)
    for (int x = 20; x <= 139; ++x)
      if (GetPixel(x, y) == 1)
        PutPixel(x, y, DitherColour(GetPixel(x - 1, y), GetPixel(x, y - 1), GetPixel(x + 1, y - 1)));
}

void PaintGuitar(int n) {
  int mode = ColourMode(n);
  if (GetGraphMode() != mode) RestartGraphics(mode);
  PutImage(0, 0, GuitarImage, NormalPut);
  switch (n) {
    case 1: SolidFillFrom(1, 62, 150); break;  // green
    case 2: SolidFillFrom(2, 62, 150); break;  // red
    case 4:                                    // orange: red and yellow mixed
      SolidFillFrom(1, 62, 150);
      DitherGuitar();
      SolidFillFrom(1, 100, 20);
      break;
    case 6: SolidFillFrom(1, 62, 150); break;  // blue
    case 7: SolidFillFrom(2, 62, 150); break;  // purple
    case 8: SolidFillFrom(0, 62, 150); break;  // black
    case 9:                                    // pink: magenta and white mixed
      SolidFillFrom(1, 62, 150);
      DitherGuitar();
      break;
    case 10:  // grey: white dots on black
      SetFillStyle(InterleaveFill, 3);
      FloodFill(62, 150, 0);
      FloodFill(56, 28, 0);
      break;
    default: break;  // yellow and white: the picture as drawn
  }
}

void ShowGuitarMessage(const Text& text) {
  DrawPanel(100, 140, 210, 160, 1);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(155 - static_cast<int>(static_cast<unsigned>(TextWidth(text)) / 2), 146, text);
}

void ShowColourWord(const Text& text) {
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(200, 45, text);
}

void ShowColourTranslation(int n) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(2);
  OutTextXY(145, 80, "cette guitare");
  OutTextXY(145, 90, " est " + ColourTable[n].french);
  SetColor(0);
  OutTextXY(145, 100, Cp437("[zis guitâr iz"));
  OutTextXY(145, 110, ColourTable[n].phonetic + " ]");
}

void ColourConsultation() {
  for (int n = 1; n <= 10; ++n) {
    PaintGuitar(n);
    WriteGuitarCaption();
    ShowColourWord(ColourTable[n].english + ".");
    SetSpokenText(ColourTable[n].english);
    WaitEnterOrEsc(n);
    if (LastKey == 27) return;
  }
}

void ColourQuiz() {
  Randomize();
  bool asked[11] = {};
  int askedCount = 0;
  for (;;) {
    int n;
    do n = Random(10) + 1;
    while (asked[n]);
    asked[n] = true;
    ++askedCount;
    PaintGuitar(n);
    SetSpokenText("");  // the answer is heard only after the verdict

    int wrongTries = 0;
    bool solved = false;
    bool givenUp = false;
    SetFillStyle(SolidFill, 3);  // also the background of the answer cells
    WriteGuitarCaption();
    while (!solved && !givenUp) {
      ShowColourWord("........?");
      Text typed = ReadWordAnswer(200, 45, 6);
      if (LastKey == 27) return;
      if (LastKey == 9) ShowColourTranslation(n);
      solved = typed == ColourTable[n].english || typed == ColourTable[n].englishUpper;
      if (!solved && LastKey != 9) {
        ShowGuitarMessage("NON");
        ++wrongTries;
        givenUp = wrongTries > 1;
        ClearAnswerField();
      }
    }
    int colour = 0;
    if (solved) {
      ShowGuitarMessage("BRAVO!");
    } else {
      ShowGuitarMessage("UN AUTRE..?");
      ++ErrorCount;
      colour = 2;
    }
    SetTextStyle(DefaultFont, HorizDir, 1);
    ClearAnswerField();
    SetColor(colour);
    OutTextXY(200, 45, ColourTable[n].english + ".");
    SetSpokenText(ColourTable[n].english);
    WaitEnterOrEsc(n);
    ++QuestionCount;
    if (LastKey == 27 || askedCount == 10) return;
  }
}

void ColoursLesson() {
  LessonScope scope;
  GuitarImage = LoadPcxPicture("anglpic\\couleur.pcx");
  FillColourTable();
  int choice;
  do {
    ShowBackdrop();
    choice = LessonModeMenu("LES COULEURS");
    QuestionCount = 0;
    ErrorCount = 0;
    if (choice == 1) ColourConsultation();
    if (choice == 2) {
      ColourQuiz();
      if (QuestionCount != 0) ShowScore(ErrorCount, QuestionCount);
      if (GetGraphMode() != CGAC1) RestartGraphics(CGAC1);
    }
  } while (choice != 3);
  GuitarImage = nullptr;
}
