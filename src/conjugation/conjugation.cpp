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
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "widgets/lesson_screen.h"

namespace {

MenuItems VerbMenu;
Text VerbTitles[VerbCount + 1];

void FillVerbMenu() {
  SetMenuItems(VerbMenu, {"1 TO BE  ", "2 TO HAVE  ", "3 TO PAINT ", "4 TO FIND ", "5 TO DRINK ", "6 TO EAT ",
                          "7 TO SPEAK ", "8 RETOUR MENU ", " CONJUGAISON "});
  const char* const titles[] = {" TO BE  ",   " TO HAVE  ", " TO PAINT ", " TO FIND ",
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

// The lines of one verb, asked in turn: the verb and the line of the question.
struct VerbLineQuestions final : Quiz {
  explicit VerbLineQuestions(int askedVerb) : verb(askedVerb) {}

  int verb;
  int line = 0;

  RightAnswers StartQuestion(int n) override {
    line = n;
    return ConjugationAnswers(verb, n);
  }

  AnswerEntry ReadAnswer() override {
    DrawTitlePanel(VerbTitles[verb], 105);
    SetFillStyle(SolidFill, ColourPaper);
    OutTextXY(150, FieldY(line), "......");
    return ReadWordAnswer(150, FieldY(line), 6);
  }

  bool ShowTranslation() override {
    DrawVerbGuide(verb);
    return true;
  }

  void ShowRight() override {
    DrawTitlePanel("BRAVO", 135);
    Delay(1000);
  }

  void ShowWrong(const AnswerEntry&) override {
    DrawTitlePanel("NON", 135);
    Delay(1000);
    WipeField(line);
  }

  // The form in capitals, whichever was typed.
  void ShowAnswer(bool givenUp) override {
    WipeField(line);
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    OutTextXY(150, FieldY(line), ConjugationAnswers(verb, line).first);
    SetSpokenText(SpokenLine(verb, line));
  }
};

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
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetFillStyle(SolidFill, ColourPaper);
    for (int n = 1; n <= PersonCount; ++n) OutTextXY(112, FieldY(n), EnglishPronoun(n));
    VerbLineQuestions lines(verb);
    AddQuizScore(score, RunQuiz(lines, PersonCount));
    if (score.left) return score;
    ShowLessonHelp();
    do {
      WaitKey();
      if (LastKey == KeyEsc) {
        score.left = true;
        return score;
      }
      if (LastKey == KeyTab) DrawVerbGuide(verb);
    } while (LastKey != KeyEnter);
  }
  return score;
}

void ConjugationMenu() {
  LessonScope scope;
  FillVerbMenu();
  // The consultation is a menu of the verbs, each showing its table.
  const auto consult = [] {
    int verb;
    do {
      ShowBackdrop();
      verb = RunMenu(160, 0, 9, VerbMenu);
      if (verb >= 1 && verb <= VerbCount) ShowVerbTable(verb);
    } while (verb != 8);
  };
  RunLessonMenu("CONJUGAISON", {.consult = consult,
                                .quiz = [] { ShowRecordedScore("CONJUGAISON", "INTERROGATION", ConjugationQuiz()); }});
}
