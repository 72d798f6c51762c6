// The sentence exercise: nine sentences of a theme with a missing word each,
// the missing words listed shuffled at the top of the screen.
#include "texts/sentences.h"

#include "pictures/pictures.h"
#include "platform/dos.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "progress/progress.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "vocabulary/theme_menu.h"

// The exercise's shared state: ReadSentenceFile fills it, and the drawing, judging and speech code
// below reads it by sentence number. It holds one theme at a time, so the file must be read before
// anything is drawn.
SentenceTable SentenceTables;

namespace {

static_assert(PlacesFit(SentenceLessons, &ObjectTheme::sentencePlace), "the menu's places each hold one exercise");
static_assert(FitsOnScreen(SentenceLessons), "the menu shows seven exercises at most");

// Sentence 1 is at y = 93 and sentence 9 at 93 + 12 * 8 = 189, which leaves room for its 8-pixel
// letters on a 200-line screen.
int SentenceY(int n) { return 93 + 12 * (n - 1); }

int Length(const Text& text) { return static_cast<int>(text.size()); }

// Leaves the fill style on ColourHighlight. ShowStatusMessage relies on that to wipe its text, and
// both callers set the fill back to ColourPaper afterwards.
void PaintStatusBand() {
  SetFillStyle(SolidFill, ColourHighlight);
  Bar(300, 11, 320, 19);
  Bar(0, 3, 320, 11);
}

void DrawWordList(const int order[SentenceCount + 1]) {
  int slotLength[SentenceCount + 1] = {};
  SetColor(ColourHighlight);
  for (int k = 1; k <= SentenceCount; ++k) {
    slotLength[k] = Length(SentenceTables.answer[order[k]]);
    // A row is drawn once its three lengths are known, since a word's x depends on the words to
    // its left: k = 3 draws slots 1 to 3, k = 6 draws slots 4 to 6.
    if (k % 3 == 0) {
      for (int j = k - 2; j <= k; ++j) {
        const WordPlace place = WordListPlace(slotLength, j);
        OutTextXY(place.x, place.y, SentenceTables.answer[order[j]]);
      }
    }
  }
}

void DrawSentenceLine(int n) { OutTextXY(10, SentenceY(n), SentenceLine(n)); }

// The exercise's questions: the sentences in turn, the one being asked with
// its line and the start of its blank.
struct SentenceQuestions final : Quiz {
  // StartQuestion sets these three together; the reading and drawing methods then work from them,
  // so it has to run first for each question.
  int sentence = 0;
  int y = 0;
  int blankX = 0;

  RightAnswers StartQuestion(int n) override {
    sentence = n;
    y = SentenceY(n);
    // The line starts at x = 10 with 8 pixels a letter, and the blank opens with a space. With 5
    // letters before it the dots start at 10 + 8 * 6 = 58 and the highlight at 15 + 40 = 55, a
    // little to their left.
    blankX = 15 + 8 * Length(SentenceTables.before[n]);
    return SentenceAnswers(n);
  }

  // The blank is highlighted and the line drawn again, the dots on the
  // highlight, before every try.
  AnswerEntry ReadAnswer() override {
    const Text& answer = SentenceTables.answer[sentence];
    SetFillStyle(SolidFill, ColourBackground);
    Bar(blankX, y, blankX + 8 * BlankCells(answer), y + 8);
    DrawSentenceLine(sentence);
    return ReadWordAnswer(blankX, y, AnswerLetters(answer));
  }

  bool ShowTranslation() override {
    ShowSentenceTranslation(sentence);
    return true;
  }

  void ShowRight() override { ShowStatusMessage("BRAVO!"); }

  void ShowWrong(const AnswerEntry&) override { ShowStatusMessage("REFLECHIS"); }

  void ShowAnswer(bool givenUp) override {
    const int n = sentence;
    const Text& answer = SentenceTables.answer[n];
    if (givenUp) {
      SetFillStyle(SolidFill, ColourPaper);
      SetColor(ColourHighlight);
    } else {
      SetFillStyle(SolidFill, ColourBackground);
      SetColor(ColourBlack);
    }
    // Twelve cells, also where the blank was shorter.
    Bar(blankX, y, blankX + 96, y + 8);
    OutTextXY(blankX, y, answer);
    // The word is drawn from blankX, so it ends at 15 + 8 * wordEnd. For 5 letters before and a
    // 5-letter answer that is 95: the bar from 97 trims the rest of the twelve cells and the old
    // ending, and the new ending starts at 103, one cell after the word. The trimming must
    // therefore follow the twelve-cell bar.
    const int wordEnd = Length(SentenceTables.before[n]) + Length(answer);
    SetColor(ColourBlack);
    SetFillStyle(SolidFill, ColourPaper);
    Bar(17 + 8 * wordEnd, y, 312, y + 8);
    OutTextXY(23 + 8 * wordEnd, y, SentenceEnding(n));
    SetSpokenText(SentenceTables.before[n] + " " + answer + " " + SentenceEnding(n));
  }
};

}  // namespace

Text SentenceFilePath(const Text& theme) { return Text("sphrase\\") + theme + ".txt"; }

void ClearSentenceTables() {
  for (int n = 1; n <= SentenceCount; ++n) {
    SentenceTables.before[n].clear();
    SentenceTables.answer[n].clear();
    SentenceTables.altAnswer[n].clear();
    SentenceTables.after[n].clear();
    SentenceTables.translation[n].clear();
  }
}

void StoreSentenceLine(int k, const Text& line) {
  if (k < 1 || k > SentenceCount * SentenceFieldCount) return;
  const int n = (k - 1) / SentenceFieldCount + 1;
  const Text text = CutText(line, SentenceLineMax);
  switch ((k - 1) % SentenceFieldCount) {
    case 0: SentenceTables.before[n] = text; break;
    case 1: SentenceTables.answer[n] = text; break;
    case 2: SentenceTables.altAnswer[n] = text; break;
    case 3: SentenceTables.after[n] = text; break;
    default: SentenceTables.translation[n] = text; break;
  }
}

void ReadSentenceFile(const Text& theme) {
  const Text path = SentenceFilePath(theme);
  DosFile file;
  const int opened = DosOpenRead(path, file);
  if (opened != 0) RunError(opened, "RunSentenceExercise", path);
  bool more = true;
  for (int k = 1; k <= SentenceCount * SentenceFieldCount; ++k) {
    Text line;
    int error = 0;
    // Once the file has ended, more stays false and no further read is tried. The loop still runs
    // through all 45 lines, so a short file overwrites what the previous theme left with empty
    // texts.
    if (more) more = DosReadLine(file, line, SentenceLineMax, error);
    if (error != 0) {
      DosClose(file);
      RunError(error, "RunSentenceExercise", path);
    }
    StoreSentenceLine(k, more ? line : Text());
  }
  const int closed = DosClose(file);
  if (closed != 0) RunError(closed, "RunSentenceExercise", path);
}

void ShuffleSentenceOrder(int order[SentenceCount + 1]) {
  bool taken[SentenceCount + 1] = {};
  order[0] = 0;
  // k is the sentence and the draw is its slot: if sentence 1 draws slot 4, order[4] becomes 1 and
  // its word stands fourth in the list. Nine draws over nine places fill every slot once.
  for (int k = 1; k <= SentenceCount; ++k) order[DrawUnasked(taken, 1, SentenceCount)] = k;
}

WordPlace WordListPlace(const int slotLength[SentenceCount + 1], int k) {
  // Slot 5 is in row 2, whose first slot is 4, so y = 47. With words of 3 and 4 letters in slots 4
  // and 5, slot 5 starts at 60 + 24 = 84 and slot 6 at 90 + 56 = 146, each 30 pixels after the end
  // of the word before.
  const int row = (k - 1) / 3 + 1;
  const int first = (row - 1) * 3 + 1;
  WordPlace place;
  place.y = 23 + 12 * row;
  switch (k - first) {
    case 0: place.x = 30; break;
    case 1: place.x = 60 + 8 * slotLength[first]; break;
    default: place.x = 90 + 8 * (slotLength[first] + slotLength[first + 1]); break;
  }
  return place;
}

// This text, BlankCells and AnswerLetters test for the same word and describe the same blank, so a
// change to one has to be matched in the other two.
Text SentenceBlank(const Text& answer) { return answer == "six" ? Text(" ..........") : Text(" ............"); }

int BlankCells(const Text& answer) { return answer == "six" ? 10 : 12; }

int AnswerLetters(const Text& answer) { return answer == "six" ? 9 : 12; }

Text SentenceLine(int n) {
  return SentenceTables.before[n] + SentenceBlank(SentenceTables.answer[n]) + SentenceTables.after[n];
}

Text SentenceEnding(int n) {
  return SentenceTables.answer[n] == "snake" ? SentenceTables.after[n] + "." : SentenceTables.after[n];
}

int TranslationLeft(int n) {
  if (SentenceTables.answer[n] == "table") return 0;
  // Centres the text at 8 pixels a letter: 20 letters start at (320 - 160) / 2 = 80. More than 40
  // letters give a negative left edge.
  return (320 - 8 * Length(SentenceTables.translation[n])) / 2;
}

void ShowStatusMessage(const Text& text) {
  SetColor(ColourPaper);
  PaintStatusBand();
  OutTextXY(100, 3, text);
  Delay(1000);
  // Wipes the message with the band's own colour, after holding the program for a second.
  Bar(0, 3, 320, 11);
  SetColor(ColourBlack);
  SetFillStyle(SolidFill, ColourPaper);
}

// Unlike a status message this does not wait or wipe: the translation stays in the band until
// something paints over it.
void ShowSentenceTranslation(int n) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourPaper);
  PaintStatusBand();
  OutTextXY(TranslationLeft(n), 3, SentenceTables.translation[n]);
  SetColor(ColourBlack);
  SetFillStyle(SolidFill, ColourPaper);
}

RightAnswers SentenceAnswers(int n) { return {SentenceTables.answer[n], SentenceTables.altAnswer[n], false}; }

// Each sentence is heard once its word is found or given; as the next one is
// asked at once, F2 says the last sentence finished until the next.
QuizScore RunSentenceExercise(const Text& theme) {
  SetSpokenText("");
  Randomize();
  {
    LessonScope pictureScope;
    uint8_t* image = LoadPcxPicture(Text("anglpic\\som.pcx"));
    RestartGraphics(CGAC1);
    PutImage(0, 0, image, NormalPut);
  }
  ReadSentenceFile(theme);

  int order[SentenceCount + 1];
  ShuffleSentenceOrder(order);
  DrawWordList(order);

  SetColor(ColourBlack);
  // All nine lines are drawn in file order; the shuffle only places the words in the list. Each
  // line is drawn again when its sentence is asked.
  for (int n = 1; n <= SentenceCount; ++n) DrawSentenceLine(n);

  SetFillStyle(SolidFill, ColourPaper);
  SentenceQuestions quiz;
  const QuizScore score = RunQuiz(quiz, SentenceCount);
  if (!score.left) WaitKey();
  return score;
}

void SentenceMenu() {
  LessonScope scope;
  const ThemedMenu menu = MakeThemedMenu(SentenceLessons, &ObjectTheme::sentencePlace, "LES PHRASES");
  RunThemedMenu(menu, [&](std::size_t place) {
    const ObjectTheme* theme = menu.theme[place];
    // A place without an object theme is one of the fixed lessons, and menu.fixed gives its index
    // in SentenceLessonFiles, so that array must keep the order of SentenceLessons.
    const char* file = theme != nullptr ? theme->sentenceFile : SentenceLessonFiles[menu.fixed[place]];
    // The exercise runs as an argument, so it is over before ShowRecordedScore starts.
    ShowRecordedScore("LES PHRASES", MenuName(menu.items.slot[place]), RunSentenceExercise(Text(file)));
  });
}
