#include "lessons/body.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"

namespace {

constexpr std::size_t TypedNameMax = 15;

int RowY(int k) { return 70 + 15 * k; }

// Every message stays one second, then its place is wiped.
void FlashBodyMessage(const Text& text) {
  ShowBodyMessage(text);
  Delay(1000);
  Bar(0, 174, 178, 196);
}

void DrawQuizHeading(const char* what) {
  DrawPanel(10, 50, 150, 170, 3);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(25, 10, "ESC sortie");
  OutTextXY(5, 20, "<ENTER> validation");
  OutTextXY(25, 60, "INDIQUE LE ");
  OutTextXY(25, 70, what);
}

// Draws six different parts at random and lists them, row n for the n-th
// drawn: by name in the first half, by label digit in the second.
void ChooseQuizParts(BodyPartFlags& chosen, BodyPartFlags& order, bool byName) {
  for (int i = 1; i <= 15; ++i) chosen[i] = 0;
  int n = 0;
  do {
    int p = Random(15) + 1;
    if (chosen[p] != 0) continue;
    chosen[p] = 1;
    ++n;
    order[p] = n;
    if (byName) OutTextXY(35, RowY(n), BodyTable[p].englishUpper);
    else OutTextXY(20, RowY(n), Text(1, static_cast<char>('0' + n)));
  } while (n < 6);
  DrawQuizLabels(chosen);
}

void ClearDigitCell(int q) {
  SetFillStyle(SolidFill, 3);
  Bar(20, RowY(q) - 5, 34, RowY(q) + 7);
}

void ClearNameField(int q) {
  SetFillStyle(SolidFill, 3);
  Bar(35, RowY(q) - 5, 147, RowY(q) + 9);
}

// First half: the learner gives the label digit of each listed name.
// Returns false when the learner left with Esc.
bool AskLabelDigits(const BodyPartFlags& chosen, const BodyPartFlags& order) {
  for (int q = 1; q <= 6; ++q) {
    int p = 1;
    while (!(chosen[p] == 1 && order[p] == q)) ++p;
    const Text digit(1, static_cast<char>('0' + QuizLabelDigit(chosen, p)));
    int wrongTries = 0;
    bool solved = false;
    bool givenUp = false;
    while (!solved && !givenUp) {
      Text typed;
      // Only the digits of the labels are judged; anything else is asked again.
      do {
        SetColor(0);
        ClearDigitCell(q);
        OutTextXY(20, RowY(q), ".");
        typed = ReadNumberAnswer(20, RowY(q), 1);
      } while (LastKey != 27 && !(!typed.empty() && typed[0] >= '1' && typed[0] <= '6'));
      if (LastKey == 27) return false;
      if (typed == digit) {
        solved = true;
        FlashBodyMessage("bravo");
      } else {
        ++wrongTries;
      }
      givenUp = wrongTries > 1;
      if (!solved) {
        FlashBodyMessage("NON");
        ClearDigitCell(q);
      }
    }
    if (givenUp) {
      SetColor(2);
      SetTextStyle(DefaultFont, HorizDir, 1);
      OutTextXY(20, RowY(q), digit);
      ++ErrorCount;
    }
    SetSpokenText(BodyTable[p].english);
    ++QuestionCount;
  }
  return true;
}

// Second half: the learner types the name, article included, of each label.
bool AskNames(const BodyPartFlags& chosen) {
  int q = 0;
  for (int p = 1; p <= 15 && q < 6; ++p) {
    if (chosen[p] != 1) continue;
    ++q;
    int wrongTries = 0;
    bool solved = false;
    bool givenUp = false;
    while (!solved && !givenUp) {
      SetColor(0);
      SetFillStyle(SolidFill, 3);
      OutTextXY(35, RowY(q), "............?");
      Text typed = CutText(ReadWordAnswer(35, RowY(q), 14), TypedNameMax);
      if (LastKey == 27) return false;
      if (typed == BodyTable[p].englishUpper || typed == BodyTable[p].english) {
        solved = true;
        FlashBodyMessage("BRAVO");
      } else {
        ++wrongTries;
      }
      givenUp = wrongTries > 1;
      if (!solved) {
        FlashBodyMessage("NON");
        if (!HasBodyArticle(typed)) FlashBodyMessage("N'OUBLIE PAS L'ARTICLE");
        ClearNameField(q);
      }
    }
    int colour = 0;
    if (givenUp) {
      ++ErrorCount;
      colour = 2;
    }
    ClearNameField(q);
    SetColor(colour);
    OutTextXY(35, RowY(q), BodyTable[p].englishUpper);
    SetSpokenText(BodyTable[p].english);
    ++QuestionCount;
  }
  return true;
}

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
  DrawPanel(1, 175, 177, 195, 1);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(0);
  OutTextXY(91 - static_cast<int>(static_cast<unsigned>(TextWidth(text)) / 2), 181, text);
  SetFillStyle(SolidFill, 3);
}

// The English is heard after each verdict; as the next question follows at
// once, F2 says the last answer given until the next verdict.
void BodyQuiz() {
  SetSpokenText("");
  Randomize();
  BodyPartFlags chosen = {};
  BodyPartFlags order = {};

  DrawQuizHeading("NUMERO EXACT");
  ChooseQuizParts(chosen, order, true);
  if (!AskLabelDigits(chosen, order)) return;

  ShowBodyPicture();
  DrawBodyPointers();
  DrawQuizHeading("NOM EXACT");
  SetColor(0);
  ChooseQuizParts(chosen, order, false);
  if (!AskNames(chosen)) return;

  WaitKey();
}
