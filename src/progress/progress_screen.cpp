// "MES PROGRÈS", the screen F4 opens from anywhere: the learner's lessons
// with their marks, the words to review, and the change of learner. The
// platform keeps and gives back the screen it is drawn over.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/records.h"
#include "progress/progress.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "vocabulary/word_table.h"

namespace {

// The screen in the ground colour with one paper panel, ready for black
// text in the 8x8 font.
void PanelOnGround(int x1, int y1, int x2, int y2) {
  SetFillStyle(SolidFill, ColourBackground);
  Bar(0, 0, 319, 199);
  DrawPanel(x1, y1, x2, y2, ColourPaper);
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

constexpr int LessonRows = 9;
constexpr int WordRows = 5;
constexpr int WordColumns = 2;

// The capitals with a grave accent are not in the screen's code page: the
// letter is written plain and its accent drawn above it.
void GraveAccent(int x, int y) {
  PutPixel(x + 3, y - 3, ColourBlack);
  PutPixel(x + 4, y - 2, ColourBlack);
}

void WriteAt(int x, int y, const Text& text) { OutTextXY(x, y, text); }

// A count right-aligned so that its last digit ends at `right`.
void WriteNumber(int right, int y, int number) {
  const Text digits = ScoreNumber(number);
  WriteAt(right - 8 * static_cast<int>(digits.size()), y, digits);
}

std::string FrenchOf(const std::string& english) {
  for (int i = 1; i <= WordTableSize; ++i) {
    if (WordTable[i].english.empty()) continue;
    if (ToUtf8(WordTable[i].english) == english || ToUtf8(WordTable[i].englishUpper) == english)
      return ToUtf8(WordTable[i].french);
  }
  return "";
}

void DrawTitle() {
  PanelOnGround(0, 0, 319, 13);
  WriteAt(8, 4, "MES PROGRES");
  GraveAccent(8 + 8 * 9, 4);
  const Text name = CutText(Cp437(LearnerName()), 20);
  if (!name.empty()) WriteAt(312 - 8 * static_cast<int>(name.size()), 4, name);
}

void DrawLessons(const ProgressSummary& summary) {
  DrawPanel(0, 16, 319, 124, ColourPaper);
  SetColor(ColourBlack);
  if (summary.notOurs) {
    WriteAt(8, 60, Cp437("PROGRES.CSV n'est pas un fichier"));
    WriteAt(8, 70, Cp437("de notes : il est laissé tel quel."));
    return;
  }
  if (summary.lessons.empty()) {
    WriteAt(8, 64, Cp437("Rien encore : à toi de jouer !"));
    return;
  }
  WriteAt(4, 20, Cp437("LEÇON"));
  WriteAt(116, 20, "FOIS");
  WriteAt(160, 20, "DER");
  WriteAt(192, 20, "MEI");
  WriteAt(228, 20, "10 NOTES");
  SetColor(ColourBlack);
  Line(2, 30, 317, 30);
  // The lessons practised last come first when there are more than fit.
  const std::size_t count = summary.lessons.size();
  const std::size_t shown = std::min<std::size_t>(count, LessonRows);
  for (std::size_t row = 0; row < shown; ++row) {
    const LessonProgress& lesson = summary.lessons[row];
    const int y = 33 + 10 * static_cast<int>(row);
    SetColor(ColourBlack);
    WriteAt(4, y, CutText(Cp437(lesson.lesson), 13));
    WriteNumber(148, y, std::min(lesson.quizzes, 9999));
    WriteNumber(176, y, lesson.last);
    WriteNumber(208, y, lesson.best);
    // Each mark a bar out of 20, 8 pixels high for 20/20, on a base line.
    SetFillStyle(SolidFill, ColourHighlight);
    for (int k = 0; k < lesson.recentCount; ++k) {
      const int x = 228 + 9 * k;
      const int height = lesson.recent[k] * 8 / 20;
      if (height > 0) Bar(x, y + 8 - height, x + 6, y + 7);
    }
    SetColor(ColourBlack);
    Line(228, y + 8, 228 + 9 * 10 - 3, y + 8);
  }
}

void DrawWords(const ProgressSummary& summary) {
  DrawPanel(0, 127, 319, 185, ColourPaper);
  SetColor(ColourBlack);
  WriteAt(8, 131, "MOTS A REVOIR");
  GraveAccent(8 + 8 * 5, 131);
  if (summary.words.empty()) {
    WriteAt(8, 150, Cp437(summary.lessons.empty() ? "-" : "Aucun : bravo !"));
    return;
  }
  // One of them may be the answer asked now.
  if (QuizRunning()) {
    WriteAt(8, 150, Cp437("Tu les verras après l'exercice."));
    return;
  }
  const std::size_t shown = std::min<std::size_t>(summary.words.size(), WordRows * WordColumns);
  for (std::size_t k = 0; k < shown; ++k) {
    const WordToReview& word = summary.words[k];
    const int x = 4 + 160 * static_cast<int>(k / WordRows);
    const int y = 142 + 9 * static_cast<int>(k % WordRows);
    std::string line = word.english;
    const std::string french = FrenchOf(word.english);
    if (!french.empty()) line += ": " + french;
    WriteAt(x, y, CutText(Cp437(line), 19));
  }
}

void DrawHelp() {
  SetColor(ColourBlack);
  WriteAt(4, 190, Cp437("C: CHANGER D'ELEVE   ECHAP, F4: RETOUR"));
}

// Could `typed` still become a first name (a blank may end it for now)?
bool MayBecomeName(const std::string& typed) {
  if (typed.empty()) return true;
  if (IsLearnerName(typed)) return true;
  return typed.back() == ' ' && typed.size() > 1 && typed[typed.size() - 2] != ' ' &&
         IsLearnerName(typed.substr(0, typed.size() - 1));
}

// The field for a new first name; "" when left with Esc.
std::string ReadNewName() {
  PanelOnGround(40, 80, 280, 120);
  WriteAt(48, 86, "NOUVEL ELEVE, SON PRENOM :");
  WriteAt(48, 108, "<ENTER> CHOISIR, ECHAP RETOUR");
  Text typed;
  for (;;) {
    SetFillStyle(SolidFill, ColourPaper);
    Bar(48, 96, 48 + 8 * 21, 104);
    SetColor(ColourBlack);
    WriteAt(48, 96, typed + "_");
    const uint8_t key = ReadKey();
    if (key == KeyExtended) {
      ReadKey();
      continue;
    }
    if (key == KeyEsc) return "";
    if (key == KeyEnter) {
      std::string name = ToUtf8(typed);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (IsLearnerName(name)) return name;
      continue;
    }
    if (key == KeyBackspace) {
      if (!typed.empty()) typed.pop_back();
      continue;
    }
    const Text longer = typed + static_cast<char>(key);
    if (longer.size() <= 20 && MayBecomeName(ToUtf8(longer))) typed = longer;
  }
}

// The learners in a menu; true when another learner was chosen.
bool ChangeLearner() {
  const std::vector<std::string> known = KnownLearners();
  // The default learner, the names, a new one, back and the title: ten
  // items of the menu fill the screen's height. A learner past the first
  // six is chosen by typing the name as a new one.
  const std::size_t names = std::min<std::size_t>(known.size(), 6);
  MenuItems items;
  int n = 0;
  SetMenuItem(items, ++n, "SANS NOM");
  for (std::size_t k = 0; k < names; ++k) SetMenuItem(items, ++n, Cp437(known[k]));
  const int newSlot = ++n;
  SetMenuItem(items, newSlot, "NOUVEL ELEVE");
  SetMenuItem(items, ++n, "RETOUR");
  SetMenuItem(items, ++n, "ELEVE");
  SetFillStyle(SolidFill, ColourBackground);
  Bar(0, 0, 319, 199);
  const int choice = RunMenu(160, 0, n, items);
  std::string wanted;
  if (choice == n - 1) return false;
  if (choice == newSlot) {
    wanted = ReadNewName();
    if (wanted.empty()) return false;
  } else if (choice > 1) {
    wanted = known[static_cast<std::size_t>(choice - 2)];
  }
  const std::string before = LearnerName();
  return ChooseLearner(wanted) && LearnerName() != before;
}

}  // namespace

void DrawProgress() {
  const ProgressSummary summary = ReadProgress();
  DrawTitle();
  DrawLessons(summary);
  DrawWords(summary);
  DrawHelp();
}

bool ProgressScreen() {
  const uint8_t lastKey = LastKey;
  bool changed = false;
  DrawProgress();
  for (;;) {
    const uint8_t key = ReadKey();
    if (key == KeyExtended) {
      ReadKey();
      continue;
    }
    if (key == KeyEsc) break;
    if (key == 'c' || key == 'C') {
      if (ChangeLearner()) {
        changed = true;
        break;
      }
      DrawProgress();
    }
  }
  LastKey = lastKey;
  return changed;
}

void StartProgressScreen() { SetProgressScreen(ProgressScreen); }
