#include "lessons/body_quiz.h"

#include "lessons/body.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"

namespace {

int RowY(int k) { return 70 + 15 * k; }

// Every message stays one second, then its place is wiped.
void FlashBodyMessage(const Text& text) {
  ShowBodyMessage(text);
  Delay(1000);
  Bar(0, 174, 178, 196);
}

void DrawQuizHeading(const char* what) {
  DrawPanel(10, 50, 150, 170, ColourPaper);
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(25, 10, "ESC sortie");
  OutTextXY(5, 20, "<ENTER> validation");
  OutTextXY(25, 60, "INDIQUE LE ");
  OutTextXY(25, 70, what);
}

void ClearDigitCell(int q) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(20, RowY(q) - 5, 34, RowY(q) + 7);
}

void ClearNameField(int q) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(35, RowY(q) - 5, 147, RowY(q) + 9);
}

// A half of the quiz: its six parts (chosen) with their rows (order, 1..6
// for the chosen parts), the row and the part of the question.
struct BodyHalf : Quiz {
  BodyPartFlags chosen = {};
  int order[BodyPartCount + 1] = {};
  int row = 0;
  int part = 0;

  // Draws six different parts at random and lists them, row n for the n-th
  // drawn: by name in the first half, by label digit in the second.
  void ChooseParts(bool byName) {
    for (int n = 1; n <= 6; ++n) {
      const int p = DrawUnasked(chosen, 1, BodyPartCount);
      order[p] = n;
      if (byName) OutTextXY(35, RowY(n), BodyTable[p].englishUpper);
      else OutTextXY(20, RowY(n), Text(1, static_cast<char>('0' + n)));
    }
    DrawQuizLabels(chosen);
  }
};

// First half: the learner gives the label digit of each listed name. No
// translation, so Tab ends an entry like Enter and is judged like it; the
// next question follows each answer at once.
struct BodyDigitQuestions final : BodyHalf {
  RightAnswers StartQuestion(int q) override {
    int p = 1;
    while (!(chosen[p] && order[p] == q)) ++p;
    row = q;
    part = p;
    return BodyDigitAnswers(chosen, p);
  }

  // Only the digits of the labels are judged; anything else is asked again.
  AnswerEntry ReadAnswer() override {
    AnswerEntry typed;
    do {
      SetColor(ColourBlack);
      ClearDigitCell(row);
      OutTextXY(20, RowY(row), ".");
      typed = ReadNumberAnswer(20, RowY(row), 1);
    } while (typed.key != KeyEsc && !(!typed.text.empty() && typed.text[0] >= '1' && typed.text[0] <= '6'));
    return typed;
  }

  void ShowRight() override { FlashBodyMessage("bravo"); }

  void ShowWrong(const AnswerEntry&) override {
    FlashBodyMessage("NON");
    ClearDigitCell(row);
  }

  // A digit found stays as typed; one given up is written in colour 2.
  void ShowAnswer(bool givenUp) override {
    if (givenUp) {
      SetColor(ColourHighlight);
      SetTextStyle(DefaultFont, HorizDir, 1);
      OutTextXY(20, RowY(row), BodyDigitAnswers(chosen, part).first);
    }
    SetSpokenText(BodyTable[part].english);
  }
};

// Second half: the learner types the name, article included, of each label,
// the labels asked in the order of their digits.
struct BodyNameQuestions final : BodyHalf {
  RightAnswers StartQuestion(int q) override {
    int p = 0;
    for (int found = 0; found < q;)
      if (chosen[++p]) ++found;
    row = q;
    part = p;
    return BodyNameAnswers(p);
  }

  AnswerEntry ReadAnswer() override {
    SetColor(ColourBlack);
    SetFillStyle(SolidFill, ColourPaper);
    OutTextXY(35, RowY(row), "............?");
    return ReadWordAnswer(35, RowY(row), 14);
  }

  void ShowRight() override { FlashBodyMessage("BRAVO"); }

  void ShowWrong(const AnswerEntry& typed) override {
    FlashBodyMessage("NON");
    if (!HasBodyArticle(typed.text)) FlashBodyMessage("N'OUBLIE PAS L'ARTICLE");
    ClearNameField(row);
  }

  void ShowAnswer(bool givenUp) override {
    ClearNameField(row);
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    OutTextXY(35, RowY(row), BodyTable[part].englishUpper);
    SetSpokenText(BodyTable[part].english);
  }
};

}  // namespace

int QuizLabelDigit(const BodyPartFlags& chosen, int p) {
  int digit = 0;
  for (int i = 1; i <= p; ++i)
    if (chosen[i]) ++digit;
  return digit;
}

bool HasBodyArticle(const Text& typed) {
  Text start = typed.substr(0, 4);
  return start == "the " || start == "THE ";
}

void ShowBodyMessage(const Text& text) {
  ShowPanelMessage(1, 175, 177, 195, ColourBackground, 91, 181, text);
  SetFillStyle(SolidFill, ColourPaper);
}

RightAnswers BodyDigitAnswers(const BodyPartFlags& chosen, int p) {
  const Text digit(1, static_cast<char>('0' + QuizLabelDigit(chosen, p)));
  return {digit, digit};
}

RightAnswers BodyNameAnswers(int p) { return {BodyTable[p].englishUpper, BodyTable[p].english}; }

// The English is heard after each verdict; as the next question follows at
// once, F2 says the last answer given until the next verdict.
QuizScore BodyQuiz() {
  SetSpokenText("");
  Randomize();
  DrawQuizHeading("NUMERO EXACT");
  BodyDigitQuestions digits;
  digits.ChooseParts(true);
  QuizScore score = RunQuiz(digits, 6);
  if (score.left) return score;

  ShowBodyPicture();
  DrawBodyPointers();
  DrawQuizHeading("NOM EXACT");
  SetColor(ColourBlack);
  BodyNameQuestions names;
  names.ChooseParts(false);
  AddQuizScore(score, RunQuiz(names, 6));
  if (!score.left) WaitKey();
  return score;
}
