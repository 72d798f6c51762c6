/*
 * Shows a guitar in one of ten colours and teaches or asks the English word for it. ColoursLesson
 * loads the picture and fills the word table before the menu runs, because the consultation and
 * the quiz both read them as shared globals. A colour travels as its number, which picks the table
 * row, the graphics mode and the fill in PaintGuitar. The consultation walks through the numbers
 * in order, while the quiz draws them through ColourQuestions, whose steps RunQuiz calls.
 */
#include "lessons/colours.h"

#include "lessons/lessons.h"
#include "pictures/pictures.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "progress/progress.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"

WordEntry ColourTable[ColourCount + 1];
uint8_t* GuitarImage = nullptr;

namespace {

void SetColourEntry(int n, const char* english, const char* upper, const char* french, const char* phonetic) {
  ColourTable[n] = MakeWordEntry(english, upper, french, phonetic);
}

// The fill spreads from (x, y) until it meets black, so the starting point must lie inside a
// closed black outline.
void SolidFillFrom(int colour, int x, int y) {
  SetFillStyle(SolidFill, colour);
  FloodFill(x, y, ColourBlack);
}

void WriteGuitarCaption() {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(180, 30, "This guitar");
  OutTextXY(180, 45, "is");
}

// Wipes the word drawn at (200, 45). Characters of the default font are 8 by 8, so the bar has
// room for ten, enough for the nine of "........?".
void ClearAnswerField() {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(200, 44, 280, 52);
}

// Waits for Enter or Esc and gives the key; Tab on the way shows the
// translation of colour n.
uint8_t WaitEnterOrEsc(int n) {
  for (;;) {
    WaitKey();
    if (LastKey == KeyEnter || LastKey == KeyEsc) return LastKey;
    if (LastKey == KeyTab) ShowColourTranslation(n);
  }
}

}  // namespace

// The row numbers are tied to ColourMode and to the cases of PaintGuitar, so rows cannot be
// reordered here alone. The French words are feminine to agree with "cette guitare".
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

// Take the top row of an area under a black outline: the first pixel becomes paper, the second
// sees paper on its left and becomes highlight, the third becomes paper again. One row down, a
// pixel under paper becomes highlight. The upper right test settles a row that starts further left
// than the one above, since diagonal neighbours on a checkerboard share a colour.
int DitherColour(int left, int up, int upRight) {
  if (left == ColourPaper) return ColourHighlight;
  if (up == ColourPaper) return ColourHighlight;
  if (upRight == ColourHighlight) return ColourHighlight;
  return ColourPaper;
}

// The scan has to run downwards and from left to right, because DitherColour relies on the left
// and upper neighbours being converted already. Pixels of other colours, such as the black
// outline, stay untouched.
void DitherGuitar() {
  for (int y = 3; y <= 159; ++y)
    for (int x = 20; x <= 139; ++x)
      if (GetPixel(x, y) == ColourBackground)
        PutPixel(x, y, DitherColour(GetPixel(x - 1, y), GetPixel(x, y - 1), GetPixel(x + 1, y - 1)));
}

void PaintGuitar(int n) {
  int mode = ColourMode(n);
  if (GetGraphMode() != mode) RestartGraphics(mode);
  // A fresh copy of the picture removes the previous colour, so the fills below start from the
  // outline as drawn.
  PutImage(0, 0, GuitarImage, NormalPut);
  switch (n) {
    case 1: SolidFillFrom(ColourBackground, 62, 150); break;  // green
    case 2: SolidFillFrom(ColourHighlight, 62, 150); break;   // red
    case 4:                                                   // orange: red and yellow mixed
      SolidFillFrom(ColourBackground, 62, 150);
      DitherGuitar();
      // Filled after the dithering to stay solid: (100, 20) lies inside the scanned rectangle and
      // would otherwise be mixed too.
      SolidFillFrom(ColourBackground, 100, 20);
      break;
    case 6: SolidFillFrom(ColourBackground, 62, 150); break;  // blue
    case 7: SolidFillFrom(ColourHighlight, 62, 150); break;   // purple
    case 8: SolidFillFrom(ColourBlack, 62, 150); break;       // black
    case 9:                                                   // pink: magenta and white mixed
      SolidFillFrom(ColourBackground, 62, 150);
      DitherGuitar();
      break;
    case 10:  // grey: white dots on black
      SetFillStyle(InterleaveFill, ColourPaper);
      FloodFill(62, 150, ColourBlack);
      FloodFill(56, 28, ColourBlack);
      break;
    default: break;  // yellow and white: the picture as drawn
  }
}

void ShowGuitarMessage(const Text& text) { ShowPanelMessage(100, 140, 210, 160, ColourBackground, 155, 146, text); }

void ShowColourWord(const Text& text) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(200, 45, text);
}

void ShowColourTranslation(int n) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourHighlight);
  OutTextXY(145, 80, "cette guitare");
  OutTextXY(145, 90, " est " + ColourTable[n].french);
  SetColor(ColourBlack);
  OutTextXY(145, 100, Cp437("[zis guitâr iz"));
  OutTextXY(145, 110, ColourTable[n].phonetic + " ]");
}

void ColourConsultation() {
  for (int n = 1; n <= ColourCount; ++n) {
    PaintGuitar(n);
    WriteGuitarCaption();
    ShowColourWord(ColourTable[n].english + ".");
    SetSpokenText(ColourTable[n].english);
    if (WaitEnterOrEsc(n) == KeyEsc) return;
  }
}

namespace {

// One run of the quiz: the colours asked so far and the current one.
struct ColourQuestions final : Quiz {
  bool asked[ColourCount + 1] = {};
  int colour = 0;

  RightAnswers StartQuestion(int) override {
    colour = DrawUnasked(asked, 1, ColourCount);
    PaintGuitar(colour);
    SetSpokenText("");                     // the answer is heard only after the verdict
    SetFillStyle(SolidFill, ColourPaper);  // also the background of the answer cells
    WriteGuitarCaption();
    return ColourQuizAnswers(colour);
  }

  AnswerEntry ReadAnswer() override {
    ShowColourWord("........?");
    // The 6 equals the length of the longest words in the table, such as "orange" and "yellow".
    return ReadWordAnswer(200, 45, 6);
  }

  bool ShowTranslation() override {
    ShowColourTranslation(colour);
    return true;
  }

  void ShowRight() override { ShowGuitarMessage("BRAVO!"); }

  void ShowWrong(const AnswerEntry&) override {
    ShowGuitarMessage("NON");
    // Comes after the message, so that the fill style is back on paper for the next try.
    ClearAnswerField();
  }

  void ShowAnswer(bool givenUp) override {
    if (givenUp) ShowGuitarMessage("UN AUTRE..?");
    SetTextStyle(DefaultFont, HorizDir, 1);
    ClearAnswerField();
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    OutTextXY(200, 45, ColourTable[colour].english + ".");
    SetSpokenText(ColourTable[colour].english);
  }

  bool AfterAnswer(bool) override { return WaitEnterOrEsc(colour) != KeyEsc; }
};

}  // namespace

RightAnswers ColourQuizAnswers(int n) { return {ColourTable[n].english, ColourTable[n].englishUpper}; }

QuizScore ColourQuiz() {
  Randomize();
  ColourQuestions quiz;
  // There are as many questions as colours, so a full run can ask every colour once without a
  // repeat.
  return RunQuiz(quiz, ColourCount);
}

void ColoursLesson() {
  LessonScope scope;
  GuitarImage = LoadPcxPicture("anglpic\\couleur.pcx");
  FillColourTable();
  const auto quiz = [] {
    ShowRecordedScore("LES COULEURS", "INTERROGATION", ColourQuiz());
    // The quiz can end on one of colours 1 to 4, which are shown in CGAC0.
    if (GetGraphMode() != CGAC1) RestartGraphics(CGAC1);
  };
  RunLessonMenu("LES COULEURS", {.consult = ColourConsultation, .quiz = quiz});
  GuitarImage = nullptr;
}
