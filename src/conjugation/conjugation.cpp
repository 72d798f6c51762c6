// The conjugation lesson: consultation of the verb tables and the quiz of
// seven verbs of seven lines each.
#include "conjugation/conjugation.h"

#include "conjugation/verb_tables.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "progress/progress.h"
#include "shell/quiz.h"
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
  DrawPanel(100, 6, 200, 18, ColourBackground);
  SetColor(ColourBlack);
  OutTextXY(x, 8, text);
}

int FieldY(int line) { return 40 + 10 * line; }

void WipeField(int line) {
  SetFillStyle(SolidFill, ColourPaper);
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

// The verb being asked and the line of the question.
int quizVerb = 0;
int quizLine = 0;

RightAnswers StartLineQuestion(int n) {
  quizLine = n;
  return ConjugationAnswers(quizVerb, n);
}

AnswerEntry ReadVerbForm() {
  DrawTitlePanel(VerbTitles[quizVerb], 105);
  SetFillStyle(SolidFill, ColourPaper);
  OutTextXY(150, FieldY(quizLine), "......");
  return ReadWordAnswer(150, FieldY(quizLine), 6);
}

void ShowAskedVerbGuide() { DrawGuide(quizVerb); }

void ShowFormRight() {
  DrawTitlePanel("BRAVO", 135);
  Delay(1000);
}

void ShowFormWrong(const AnswerEntry&) {
  DrawTitlePanel("NON", 135);
  Delay(1000);
  WipeField(quizLine);
}

// The form in capitals, whichever was typed.
void ShowFormAnswer(bool givenUp) {
  WipeField(quizLine);
  SetColor(givenUp ? ColourHighlight : ColourBlack);
  OutTextXY(150, FieldY(quizLine), ConjugationAnswers(quizVerb, quizLine).first);
  SetSpokenText(SpokenLine(quizVerb, quizLine));
}

const QuizParts VerbLineParts = {.startQuestion = StartLineQuestion, .readAnswer = ReadVerbForm,
                                 .showTranslation = ShowAskedVerbGuide, .showRight = ShowFormRight,
                                 .showWrong = ShowFormWrong, .showAnswer = ShowFormAnswer};

}  // namespace

RightAnswers ConjugationAnswers(int verb, int line) {
  return {EnglishForm(verb, line, true), EnglishForm(verb, line, false)};
}

// Returns at once on Esc; the lines completed so far are counted.
// Each line is heard after its verdict; as the next line is asked at once,
// F2 says the last line answered until the next verdict.
QuizScore ConjugationQuiz() {
  SetSpokenText("");
  Randomize();
  bool verbUsed[VerbCount + 1] = {};
  QuizScore score;
  for (int round = 1; round <= VerbCount; ++round) {
    ShowBodyPicture();
    DrawVerbBubble();
    ShowLessonHelp();
    SetFillStyle(SolidFill, ColourPaper);
    Bar(1, 164, 172, 172);  // hides "<ENTER> prochain objet" while a verb is asked
    const int verb = DrawUnasked(verbUsed, 1, VerbCount);
    quizVerb = verb;
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetFillStyle(SolidFill, ColourPaper);
    for (int n = 1; n <= PersonCount; ++n) OutTextXY(112, FieldY(n), EnglishPronoun(n));
    AddQuizScore(score, RunQuiz(VerbLineParts, PersonCount));
    if (score.left) return score;
    ShowLessonHelp();
    do {
      WaitKey();
      if (LastKey == KeyEsc) {
        score.left = true;
        return score;
      }
      if (LastKey == KeyTab) DrawGuide(verb);
    } while (LastKey != KeyEnter);
  }
  return score;
}

void ConjugationMenu() {
  LessonScope scope;
  FillVerbMenu();
  int mode;
  do {
    ShowBackdrop();
    mode = LessonModeMenu("CONJUGAISON");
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
      ShowRecordedScore("CONJUGAISON", "INTERROGATION", ConjugationQuiz());
    }
  } while (mode != 3);
}
