// The conjugation lesson: consultation of the verb tables and the quiz of
// seven verbs of seven lines each.
#include "conjugation/conjugation.h"

#include "conjugation/verb_tables.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "shell/shell.h"
#include "vocabulary/object_screen.h"

namespace {

MenuItems VerbMenu;
Text VerbTitles[VerbCount + 1];

void FillVerbMenu() {
  SetMenuItems(VerbMenu, {"1 TO BE  ", "2 TO HAVE  ", "3 TO PAINT ", "4 TO FIND ", "5 TO DRINK ", "6 TO EAT ",
                          "7 TO SPEAK ", "8 RETOUR MENU ", " CONJUGAISON "});
  const char* const titles[] = {" TO BE  ", " TO HAVE  ", " TO PAINT ", " TO FIND ",
                                " TO DRINK ", " TO EAT ",   " TO SPEAK "};
  for (int verb = 1; verb <= VerbCount; ++verb) VerbTitles[verb] = titles[verb - 1];
}

void DrawTitlePanel(const Text& text, int x) {
  DrawPanel(100, 6, 200, 18, 1);
  SetColor(0);
  OutTextXY(x, 8, text);
}

int FieldY(int line) { return 40 + 10 * line; }

void WipeField(int line) {
  SetFillStyle(SolidFill, 3);
  Bar(150, FieldY(line), 196, FieldY(line) + 8);
}

void DrawGuide(int verb) {
  if (verb == 1) {
    DrawPhoneticBe();
  } else {
    DrawPhoneticForms(verb);
  }
  DrawFrenchForms(verb);
}

}  // namespace

// Returns at once on Esc; the lines completed so far are counted.
// Each line is heard after its verdict; as the next line is asked at once,
// F2 says the last line answered until the next verdict.
void ConjugationQuiz() {
  SetSpokenText("");
  Randomize();
  bool verbUsed[VerbCount + 1] = {};
  for (int round = 1; round <= VerbCount; ++round) {
    ShowBodyPicture();
    DrawVerbBubble();
    ShowLessonHelp();
    SetFillStyle(SolidFill, 3);
    Bar(1, 164, 172, 172);  // hides "<ENTER> prochain objet" while a verb is asked
    int verb;
    do {
      verb = Random(VerbCount) + 1;
    } while (verbUsed[verb]);
    verbUsed[verb] = true;
    SetColor(0);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetFillStyle(SolidFill, 3);
    for (int n = 1; n <= PersonCount; ++n) OutTextXY(112, FieldY(n), EnglishPronoun(n));
    for (int n = 1; n <= PersonCount; ++n) {
      int wrongTries = 0;
      bool solved = false, givenUp = false;
      Text expectedUpper = EnglishForm(verb, n, true);
      Text expectedLower = EnglishForm(verb, n, false);
      do {
        DrawTitlePanel(VerbTitles[verb], 105);
        SetFillStyle(SolidFill, 3);
        OutTextXY(150, FieldY(n), "......");
        Text typed = ReadWordAnswer(150, FieldY(n), 6);
        if (LastKey == 27) return;
        if (LastKey == 9) DrawGuide(verb);
        if (typed == expectedUpper || typed == expectedLower) {
          solved = true;
        } else if (LastKey != 9) {
          DrawTitlePanel("NON", 135);
          Delay(1000);
          WipeField(n);
          ++wrongTries;
          givenUp = wrongTries > 1;
        }
      } while (!solved && !givenUp);
      if (solved) {
        DrawTitlePanel("BRAVO", 135);
        Delay(1000);
      }
      int colour = 0;
      if (givenUp) {
        colour = 2;
        ++ErrorCount;
      }
      WipeField(n);
      SetColor(colour);
      OutTextXY(150, FieldY(n), expectedUpper);
      SetSpokenText(SpokenLine(verb, n));
      ++QuestionCount;
    }
    ShowLessonHelp();
    do {
      WaitKey();
      if (LastKey == 27) return;
      if (LastKey == 9) DrawGuide(verb);
    } while (LastKey != 13);
  }
}

void ConjugationMenu() {
  LessonScope scope;
  FillVerbMenu();
  int mode;
  do {
    ShowBackdrop();
    mode = LessonModeMenu("CONJUGAISON");
    QuestionCount = 0;
    ErrorCount = 0;
    if (mode == 1) {
      int verb;
      do {
        ShowBackdrop();
        verb = RunMenu(160, 0, 9, VerbMenu);
        if (verb == 1) {
          ShowBeTable();
        } else if (verb >= 2 && verb <= 7) {
          ShowVerbTable(verb);
        }
      } while (verb != 8);
    } else if (mode == 2) {
      ConjugationQuiz();
      if (QuestionCount != 0) ShowScore(ErrorCount, QuestionCount);
    }
  } while (mode != 3);
}
