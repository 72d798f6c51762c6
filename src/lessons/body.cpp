/*
 * Runs the body lesson from one constant table, whose index is the part number shared by words,
 * labels and menu entries. LoadBodyLabels runs once from ProgramMain; FillBodyTable runs on each
 * entry to the lesson, before the consultation or the quiz can read the words. Both activities
 * draw over a fresh body picture with its pointer lines, and the quiz reuses the label drawing and
 * the word table kept here.
 */
#include "lessons/body.h"

#include <string>

#include "lessons/body_pointers.h"
#include "lessons/body_quiz.h"
#include "lessons/lessons.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "widgets/browse_menu.h"

BodyWords BodyTable;
BodyLabel BodyLabels[BodyPartCount + 1];
MenuItems BodyMenuItems;

namespace {

// The menu entry spells out its own number, while the label's number comes from the index, so
// moving a row means rewriting its menu text too.
struct BodyPart {
  const char* upper;
  const char* lower;
  const char* french;
  const char* phonetic;
  const char* menuEntry;
  int16_t labelX, labelY;
};

// "la tête " keeps its trailing blank and "l' épaule" the blank after the
// apostrophe: the translations are shown exactly as written.
const BodyPart BodyParts[BodyPartCount + 1] = {
    {},
    {"THE HEAD", "the head", "la tête ", "zi hèd", "1 THE HEAD", 160, 10},
    {"THE HAIR", "the hair", "les cheveux", "zi hèeur", "2 THE HAIR", 300, 30},
    {"THE EAR", "the ear", "l'oreille", "zi îeur", "3 THE EAR", 300, 48},
    {"THE NOSE", "the nose", "le nez", "zeu nôouz", "4 THE NOSE", 300, 60},
    {"THE EYE", "the eye", "l'oeil", "zi aïe", "5 THE EYE", 210, 50},
    {"THE MOUTH", "the mouth", "la bouche", "zeu mâous", "6 THE MOUTH", 210, 70},
    {"THE NECK", "the neck", "le cou", "zeu nèk", "7 THE NECK", 295, 70},
    {"THE SHOULDER", "the shoulder", "l' épaule", "zeu chôouldeur", "8 THE SHOULDER", 295, 82},
    {"THE ARM", "the arm", "le bras", "zi ârm", "9 THE ARM", 200, 90},
    {"THE HAND", "the hand", "la main", "zi hènd", "10 THE HAND", 180, 120},
    {"THE FINGER", "the finger", "le doigt", "zeu finngueur", "11 THE FINGER", 200, 130},
    {"THE LEG", "the leg", "la jambe", "zeu lèg", "12 THE LEG", 304, 150},
    {"THE KNEE", "the knee", "le genou", "zeu nîi", "13 THE KNEE", 275, 150},
    {"THE THIGH", "the thigh", "la cuisse", "zeu taaï", "14 THE THIGH", 217, 140},
    {"THE FOOT", "the foot", "le pied", "zeu fout", "15 THE FOOT", 180, 180},
};

}  // namespace

void LoadBodyLabels() {
  for (int i = 1; i <= BodyPartCount; ++i) {
    BodyLabels[i].x = BodyParts[i].labelX;
    BodyLabels[i].y = BodyParts[i].labelY;
    BodyLabels[i].text = std::to_string(i);
  }
}

void FillBodyTable() {
  for (int i = 1; i <= BodyPartCount; ++i) {
    const BodyPart& part = BodyParts[i];
    // The small-letter name is passed first, although the table lists the capitals first.
    BodyTable[i] = MakeWordEntry(part.lower, part.upper, part.french, part.phonetic);
    SetMenuItem(BodyMenuItems, i, BodyParts[i].menuEntry);
  }
  // The title takes the slot after the fifteen names, which is why BodyLesson passes a count of
  // 16.
  SetMenuItem(BodyMenuItems, 16, "LE CORPS");
}

void DrawBodyLabel(BodyLabel label, bool lit) {
  SetFillStyle(SolidFill, lit ? ColourBackground : ColourHighlight);
  // Eight pixels a character plus a margin of one: label "10" at 180,120 gets a bar from 179,119
  // to 196,128. The bar covers the label's earlier state, so nothing has to be wiped first.
  Bar(label.x - 1, label.y - 1, label.x + 8 * static_cast<int>(label.text.size()), label.y + 8);
  SetColor(lit ? ColourBlack : ColourPaper);
  OutTextXY(label.x, label.y, label.text);
}

void DrawAllBodyLabels() {
  for (int i = 1; i <= BodyPartCount; ++i) {
    DrawBodyLabel(BodyLabels[i], false);
  }
}

// Digits follow the part numbers, not the order of the draw: parts 12, 3 and 7 get 3, 1 and 2.
// QuizLabelDigit counts the same way, and the two must agree for answers to match the screen.
void DrawQuizLabels(const BodyPartFlags& chosen) {
  int n = 0;
  for (int i = 1; i <= BodyPartCount && n < 6; ++i) {
    if (!chosen[i]) continue;
    ++n;
    // A copy, so that the quiz digit does not replace the part's own number in BodyLabels.
    BodyLabel label = BodyLabels[i];
    label.text = Text(1, static_cast<char>('0' + n));
    DrawBodyLabel(label, false);
  }
}

// The lines are toggled, not simply painted, so each caller first draws a fresh picture and calls
// this once on it.
void DrawBodyPointers() {
  SetColor(ColourBlack);
  for (const PointerLine& line : PointerLines) ToggleLine(line.x1, line.y1, line.x2, line.y2);
}

void ShowBodyHelp() {
  SetColor(ColourBlack);
  DrawPanel(5, 157, 170, 200, ColourHighlight);
  OutTextXY(10, 159, "TAB:traduction");
  OutTextXY(20, 167, " /prononciation");
  OutTextXY(10, 175, "ESC:sortie");
  OutTextXY(10, 183, Cp437("flèches: se déplacer"));
  OutTextXY(10, 191, " dans menu");
}

// The area also encloses both translation panels, so this one wipe serves for the help and the
// translation.
void ClearBodyHelp() {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(5, 155, 170, 200);
}

void ShowBodyTranslation(int i, const BodyWords& table) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawPanel(15, 156, 158, 173, ColourBackground);
  DrawPanel(15, 173, 158, 195, ColourBackground);
  OutTextXY(20, 160, table[i].french);
  OutTextXY(20, 180, table[i].phonetic);
}

void BodyConsultation(int x, int y, int count, const MenuItems& items, const BodyWords& table) {
  DrawBrowseMenu(x, y, count, 0, 0, items);
  int current = 1;
  int previous = 2;
  int shown = 0;  // the entry whose label is lit
  bool pending = false;
  ClearBodyHelp();
  ShowBodyHelp();
  do {
    if (current != shown) {
      DrawBrowseMenu(x, y, count, current, previous, items);
      // On the first pass no label is lit yet and shown is 0, which has no label to put out.
      if (shown != 0) DrawBodyLabel(BodyLabels[shown], false);
    }
    DrawBodyLabel(BodyLabels[current], true);
    SetSpokenText(table[current].english);
    if (!pending) LastKey = ReadKey();
    pending = false;
    // Noted before the cursor moves; taken afterwards, it would equal current on the next pass and
    // the menu would not be redrawn.
    shown = current;
    MoveBrowseCursor(LastKey, count, current, previous);
    if (LastKey == KeyTab) {
      ClearBodyHelp();
      ShowBodyTranslation(current, table);
      // The translation stays up until the next key, which is then acted on.
      LastKey = ReadKey();
      // The key already read is kept for the next pass, which skips ReadKey: an arrow typed over
      // the translation moves the cursor at once. Esc ends the loop here without another pass.
      pending = true;
      ClearBodyHelp();
      ShowBodyHelp();
    }
  } while (LastKey != KeyEsc);
}

void BodyLesson() {
  LessonScope scope;
  FillBodyTable();
  // Both the consultation and the quiz start on the body with its pointers.
  const auto consult = [] {
    ShowBodyPicture();
    DrawBodyPointers();
    DrawAllBodyLabels();
    BodyConsultation(10, 1, 16, BodyMenuItems, BodyTable);
  };
  // The fifteen labels are left out, since the quiz puts its own digits 1 to 6 at the same places.
  // BodyQuiz starts its first half on this picture and redraws it for the second.
  const auto quiz = [] {
    ShowBodyPicture();
    DrawBodyPointers();
    ShowQuizScore(BodyQuiz());
  };
  RunLessonMenu("LE CORPS", {.consult = consult, .quiz = quiz});
}
