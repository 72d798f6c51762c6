// What every quiz shares: the typed-answer fields, the lesson submenu and the
// score screen with its mark out of 20.
#include <string>

#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/speech.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"

namespace {

bool EndsEntry(uint8_t key) { return key == KeyEnter || key == KeyEsc || key == KeyTab; }

bool IsDigit(uint8_t key) { return key >= '0' && key <= '9'; }

enum class Field { Word, Number, TextLine };

// A text line is read back line by line, "\" ending a piece: only the keys
// that read back as themselves are stored (no control codes, no "\").
bool IsTextLineKey(uint8_t key) { return key >= 32 && key != 127 && key != '\\'; }

bool Stores(Field field, uint8_t key) {
  switch (field) {
    case Field::Number: return IsDigit(key);
    case Field::TextLine: return !IsDigit(key) && IsTextLineKey(key);
    default: return !IsDigit(key);
  }
}

// One field for the answers: a word field stores every key but the digits,
// a number field only the digits, a text line the word field's printable
// keys but "\". One character per 8-pixel cell; a cell is cleared with the
// caller's fill style (the field's band).
AnswerEntry ReadAnswer(int x, int y, int maxLen, Field field) {
  int count = 0;
  int cx = x;
  Text text;
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  WaitKey();
  // An entry ended before anything was typed is one blank, which no
  // accepted answer equals.
  if (EndsEntry(LastKey)) return {Text(" "), LastKey};
  do {
    if (LastKey == KeyBackspace) {
      if (!text.empty()) {
        cx -= 8;
        Bar(cx, y, cx + 8, y + 8);
        text.pop_back();
        --count;
      }
    } else if (Stores(field, LastKey)) {
      Bar(cx, y, cx + 8, y + 8);
      OutTextXY(cx, y, Text(1, static_cast<char>(LastKey)));
      cx += 8;
      ++count;
      text.push_back(static_cast<char>(LastKey));
    }
    // A full field still reads one more key: Backspace goes on, anything
    // else ends the entry unstored and stays in LastKey for the caller.
    WaitKey();
  } while (!EndsEntry(LastKey) && !(count == maxLen && LastKey != KeyBackspace));
  return {text, LastKey};
}

void CentredScoreLine(int y, const Text& line) { OutTextXY(CentredTextX(150, line), y, line); }

}  // namespace

AnswerEntry ReadWordAnswer(int x, int y, int maxLen) { return ReadAnswer(x, y, maxLen, Field::Word); }

AnswerEntry ReadNumberAnswer(int x, int y, int maxLen) { return ReadAnswer(x, y, maxLen, Field::Number); }

AnswerEntry ReadTextLineAnswer(int x, int y, int maxLen) { return ReadAnswer(x, y, maxLen, Field::TextLine); }

int LessonModeMenu(const Text& title) {
  MenuItems items;
  SetMenuItems(items, {"1 CONSULTATION", "2 INTERROGATION", "3 RETOUR MENU", title});
  return RunMenu(160, 10, 4, items);
}

void RunLessonMenu(const Text& title, const LessonModes& modes) {
  int choice;
  do {
    ShowBackdrop();
    choice = LessonModeMenu(title);
    if (choice == 1) modes.consult();
    if (choice == 2) modes.quiz();
  } while (choice != 3);
}

Text ScoreNumber(int number) { return Text(std::to_string(number)); }

ScoreSheet ScoreLines(int errors, int questions) {
  ScoreSheet sheet;
  if (questions >= 1) {
    int right = questions - errors;
    sheet.counted = true;
    sheet.line1 = "TU AS REPONDU A ";
    sheet.line2 = ScoreNumber(right) + " QUESTION" + (right > 1 ? "S" : "");
    sheet.line3 = "SUR " + ScoreNumber(questions) + " QUESTION" + (questions > 1 ? "S" : "");
    // The division truncates, so the mark leans to the learner's side.
    sheet.mark = 20 - (errors * 20) / questions;
    sheet.line4 = "soit " + ScoreNumber(sheet.mark) + "/20";
  }
  if (sheet.mark > 15) {
    sheet.verdict = "C'EST TRES BIEN";
  } else if (sheet.mark > 10) {
    sheet.verdict = "C'EST BIEN";
  } else {
    sheet.verdict = " ";
  }
  return sheet;
}

void ShowScore(int errors, int questions) {
  DrawScore(errors, questions);
  WaitKeyOrTap();
}

void DrawScore(int errors, int questions) {
  SetSpokenText("");
  if (GetGraphMode() != CGAC1) RestartGraphics(CGAC1);
  SetFillStyle(SolidFill, ColourBackground);
  Bar(0, 0, 320, 200);
  DrawPanel(20, 30, 300, 170, ColourPaper);
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetColor(ColourHighlight);
  ScoreSheet sheet = ScoreLines(errors, questions);
  if (sheet.counted) {
    CentredScoreLine(50, sheet.line1);
    CentredScoreLine(70, sheet.line2);
    CentredScoreLine(90, sheet.line3);
    SetColor(ColourBlack);
    OutTextXY(120, 110, sheet.line4);
  }
  SetColor(ColourBlack);
  CentredScoreLine(130, sheet.verdict);
}
