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

// The half being asked: its six parts (chosen 1) with their rows (order,
// written with each chosen part and read only where chosen is 1), the row
// and the part of the question.
BodyPartFlags quizChosen = {};
BodyPartFlags quizOrder = {};
int quizRow = 0;
int quizPart = 0;

// Draws six different parts at random and lists them, row n for the n-th
// drawn: by name in the first half, by label digit in the second.
void ChooseQuizParts(bool byName) {
  for (int i = 1; i <= 15; ++i) quizChosen[i] = 0;
  int n = 0;
  do {
    int p = Random(15) + 1;
    if (quizChosen[p] != 0) continue;
    quizChosen[p] = 1;
    ++n;
    quizOrder[p] = n;
    if (byName) OutTextXY(35, RowY(n), BodyTable[p].englishUpper);
    else OutTextXY(20, RowY(n), Text(1, static_cast<char>('0' + n)));
  } while (n < 6);
  DrawQuizLabels(quizChosen);
}

void ClearDigitCell(int q) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(20, RowY(q) - 5, 34, RowY(q) + 7);
}

void ClearNameField(int q) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(35, RowY(q) - 5, 147, RowY(q) + 9);
}

// First half: the learner gives the label digit of each listed name.
RightAnswers StartDigitQuestion(int q) {
  int p = 1;
  while (!(quizChosen[p] == 1 && quizOrder[p] == q)) ++p;
  quizRow = q;
  quizPart = p;
  return BodyDigitAnswers(quizChosen, p);
}

// Only the digits of the labels are judged; anything else is asked again.
AnswerEntry ReadLabelDigit() {
  AnswerEntry typed;
  do {
    SetColor(ColourBlack);
    ClearDigitCell(quizRow);
    OutTextXY(20, RowY(quizRow), ".");
    typed = ReadNumberAnswer(20, RowY(quizRow), 1);
  } while (typed.key != KeyEsc && !(!typed.text.empty() && typed.text[0] >= '1' && typed.text[0] <= '6'));
  return typed;
}

void ShowDigitRight() { FlashBodyMessage("bravo"); }

void ShowDigitWrong(const AnswerEntry&) {
  FlashBodyMessage("NON");
  ClearDigitCell(quizRow);
}

// A digit found stays as typed; one given up is written in colour 2.
void ShowDigitAnswer(bool givenUp) {
  if (givenUp) {
    SetColor(ColourHighlight);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(20, RowY(quizRow), BodyDigitAnswers(quizChosen, quizPart).first);
  }
  SetSpokenText(BodyTable[quizPart].english);
}

// No translation, so Tab ends an entry like Enter and is judged like it; the
// next question follows each answer at once.
const QuizParts DigitQuizParts = {.startQuestion = StartDigitQuestion, .readAnswer = ReadLabelDigit,
                                  .showRight = ShowDigitRight, .showWrong = ShowDigitWrong,
                                  .showAnswer = ShowDigitAnswer};

// Second half: the learner types the name, article included, of each label,
// the labels asked in the order of their digits.
RightAnswers StartNameQuestion(int q) {
  int p = 0;
  for (int found = 0; found < q;)
    if (quizChosen[++p] == 1) ++found;
  quizRow = q;
  quizPart = p;
  return BodyNameAnswers(p);
}

AnswerEntry ReadBodyName() {
  SetColor(ColourBlack);
  SetFillStyle(SolidFill, ColourPaper);
  OutTextXY(35, RowY(quizRow), "............?");
  return ReadWordAnswer(35, RowY(quizRow), 14);
}

void ShowNameRight() { FlashBodyMessage("BRAVO"); }

void ShowNameWrong(const AnswerEntry& typed) {
  FlashBodyMessage("NON");
  if (!HasBodyArticle(typed.text)) FlashBodyMessage("N'OUBLIE PAS L'ARTICLE");
  ClearNameField(quizRow);
}

void ShowNameAnswer(bool givenUp) {
  ClearNameField(quizRow);
  SetColor(givenUp ? ColourHighlight : ColourBlack);
  OutTextXY(35, RowY(quizRow), BodyTable[quizPart].englishUpper);
  SetSpokenText(BodyTable[quizPart].english);
}

const QuizParts NameQuizParts = {.startQuestion = StartNameQuestion, .readAnswer = ReadBodyName,
                                 .showRight = ShowNameRight, .showWrong = ShowNameWrong,
                                 .showAnswer = ShowNameAnswer};

}  // namespace

int QuizLabelDigit(const BodyPartFlags& chosen, int p) {
  int digit = 0;
  for (int i = 1; i <= p; ++i)
    if (chosen[i] == 1) ++digit;
  return digit;
}

bool HasBodyArticle(const Text& typed) {
  Text start = typed.substr(0, 4);
  return start == "the " || start == "THE ";
}

void ShowBodyMessage(const Text& text) {
  DrawPanel(1, 175, 177, 195, ColourBackground);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  OutTextXY(91 - static_cast<int>(static_cast<unsigned>(TextWidth(text)) / 2), 181, text);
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
  ChooseQuizParts(true);
  QuizScore score = RunQuiz(DigitQuizParts, 6);
  if (score.left) return score;

  ShowBodyPicture();
  DrawBodyPointers();
  DrawQuizHeading("NOM EXACT");
  SetColor(ColourBlack);
  ChooseQuizParts(false);
  AddQuizScore(score, RunQuiz(NameQuizParts, 6));
  if (!score.left) WaitKey();
  return score;
}
