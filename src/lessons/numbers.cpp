/*
 * Teaches the numbers 1 to 100 with a three-digit counter that rolls to a number, whose English
 * words are then shown or asked for. The consultation takes a typed number, while the quiz draws
 * one from the range chosen in its menu; both pass it to RollNumberDigits and get the words from
 * NumberWords. NumbersLesson must load the teacher picture before either draws the scene. The
 * drawing helpers share the current fill style, font and colour, so the order of the calls that
 * set them matters.
 */
#include "lessons/numbers.h"

#include "lessons/lessons.h"
#include "lessons/number_words.h"
#include "pictures/pictures.h"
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

// The teacher picture, held while the lesson runs.
uint8_t* teacherImage = nullptr;
// Above the teacher, its tail pointing down to the teacher.
constexpr SpeechBubble TeacherBubble = {230, 50, 90, 40, 230, 90, 235, 90, 240, 110};

// Each box is 40 pixels wide with a gap of two before the next, and its digit starts four pixels
// in. The boxes sit inside the panel drawn from (2, 75) to (131, 145), so a change to one set of
// numbers affects the others.
constexpr int DigitX[3] = {9, 51, 93};
constexpr int BoxLeft[3] = {5, 47, 89};

void DrawDigitBox(int box) { Bar(BoxLeft[box], 79, BoxLeft[box] + 39, 141); }

// Repaints the box first to erase the old digit. The digit must be 0 to 9 and is drawn in the font
// and colour in force; the fill style is left on the box colour.
void DrawCounterDigit(int box, int digit) {
  SetFillStyle(SolidFill, ColourBackground);
  DrawDigitBox(box);
  OutTextXY(DigitX[box], 70, Text(1, static_cast<char>('0' + digit)));
}

void DrawEmptyCounter() {
  SetFillStyle(SolidFill, ColourBackground);
  for (int box = 0; box < 3; ++box) DrawDigitBox(box);
}

constexpr int LargestRange = 100;
constexpr int QuizRangeLimit = 99;  // the score screen shows two digits (DESIGN-NOTES.md#numbers-99)

}  // namespace

CounterDigits CounterStart(int n) {
  if (n == 100) return {0, 9, 9};
  if (n < 50) return {1, 9, 9};
  return {0, 0, 0};
}

// For example, 47 gives 0, 4, 7 and 100 gives 1, 0, 0.
CounterDigits CounterTarget(int n) { return {n / 100, (n % 100) / 10, n % 10}; }

// A digit moves by one towards its target, and a lower place moves only once the higher ones
// stand. A place that arrives lets the next one start in the same pass. For 12 the counter starts
// at 199: the first pass gives 089, the eighth 018 and the fourteenth 012.
int StepCounter(CounterDigits& shown, const CounterDigits& target) {
  int redraw = 0;
  if (shown.hundreds > target.hundreds) {
    --shown.hundreds;
    redraw |= HundredsBox;
  }
  if (shown.hundreds < target.hundreds) {
    ++shown.hundreds;
    redraw |= HundredsBox;
  }
  if (shown.hundreds != target.hundreds) return redraw;
  if (shown.tens < target.tens) {
    ++shown.tens;
    redraw |= TensBox;
  }
  if (shown.tens > target.tens) {
    --shown.tens;
    redraw |= TensBox;
  }
  if (shown.tens != target.tens) return redraw;
  if (shown.units < target.units) ++shown.units;
  else if (shown.units > target.units) --shown.units;
  // The units box is redrawn on every pass once the tens stand, even when
  // the units already stand too.
  return redraw | UnitsBox;
}

// Characters other than digits are skipped, so "007" gives 7. The value is not limited here; the
// caller checks the range.
int TypedNumberValue(const Text& typed) {
  int value = 0;
  for (char c : typed)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

void ClearNumberMessage() {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(18, 10, 151, 32);
}

// Paints with the fill style in force, so paper must be set beforehand. The bar starts at row 146,
// just below the counter's panel, and covers both translation panels.
void ClearNumberTranslation() { Bar(0, 146, 210, 200); }

void DrawTeacherScene() {
  RestartGraphics(CGAC1);
  SetFillStyle(SolidFill, ColourPaper);
  Bar(0, 0, 320, 200);
  // The bubble's tail ends at (240, 110), just above the picture, so the two positions belong
  // together.
  PutImage(200, 120, teacherImage, NormalPut);
  DrawSpeechBubble(TeacherBubble);
}

void RollNumberDigits(int n) {
  SetTextStyle(TriplexFont, HorizDir, 6);
  CounterDigits shown = CounterStart(n);
  CounterDigits target = CounterTarget(n);
  DrawCounterDigit(0, shown.hundreds);
  DrawCounterDigit(1, shown.tens);
  DrawCounterDigit(2, shown.units);
  // The test comes after the step, so at least one pass is made. With 200 ms a pass, 12 takes 14
  // passes, or about 2.8 seconds.
  do {
    Delay(200);
    int redraw = StepCounter(shown, target);
    if (redraw & HundredsBox) DrawCounterDigit(0, shown.hundreds);
    if (redraw & TensBox) DrawCounterDigit(1, shown.tens);
    if (redraw & UnitsBox) DrawCounterDigit(2, shown.units);
  } while (shown.hundreds != target.hundreds || shown.tens != target.tens || shown.units != target.units);
  // Drawing the digits left the fill style on the box colour; the callers go on to erase with
  // paper.
  SetFillStyle(SolidFill, ColourPaper);
}

void NumberConsultation() {
  SetFillStyle(SolidFill, ColourPaper);
  DrawTeacherScene();
  ShowLessonHelp();
  DrawPanel(2, 75, 131, 145, ColourHighlight);
  DrawEmptyCounter();
  SetColor(ColourBlack);
  SetLineStyle(SolidLn, 0, NormWidth);
  // Lets Tab at the prompt bring back the translation of the number shown before. Zero means there
  // is none, since valid numbers start at 1.
  int shownLast = 0;  // none shown yet in this visit
  for (;;) {
    SetFillStyle(SolidFill, ColourPaper);
    Bar(160, 30, 300, 60);
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetSpokenText("");
    OutTextXY(165, 30, "tape un nombre");
    OutTextXY(165, 38, "entre 1 et 100");
    OutTextXY(180, 51, "...");
    int number = 0;
    for (;;) {
      SetFillStyle(SolidFill, ColourPaper);
      Bar(178, 45, 210, 54);
      const AnswerEntry typed = ReadNumberAnswer(180, 48, 3);
      if (typed.key == KeyEsc) return;
      if (typed.key == KeyTab) {
        SetFillStyle(SolidFill, ColourPaper);
        ClearNumberTranslation();
        if (shownLast != 0) ShowNumberTranslation(shownLast);
      }
      // An entry ended with Tab passes through here as well. An empty or out-of-range entry is
      // asked again without rolling the counter.
      number = TypedNumberValue(typed.text);
      if (number >= 1 && number <= 100) break;
    }
    RollNumberDigits(number);
    shownLast = number;
    SetFillStyle(SolidFill, ColourPaper);
    Bar(160, 30, 300, 60);
    ShowLessonHelp();
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(165, 35, "This number is ");
    OutTextXY(160, 45, NumberWords(number, 'a') + ".");
    SetSpokenText(NumberWords(number, 'a'));
    // Any key clears the translation and puts the help back, and Tab then shows the translation
    // again. Enter leads to a new prompt, while Esc leaves the whole consultation.
    do {
      WaitKey();
      if (LastKey == KeyEsc) return;
      SetFillStyle(SolidFill, ColourPaper);
      ClearNumberTranslation();
      ShowLessonHelp();
      if (LastKey == KeyTab) {
        ClearNumberTranslation();
        ShowNumberTranslation(number);
      }
    } while (LastKey != KeyEnter);
    ClearNumberTranslation();
    ShowLessonHelp();
  }
}

namespace {

// One run of the quiz: the numbers asked so far, from 1 to the range chosen,
// and the current one.
struct NumberQuestions final : Quiz {
  explicit NumberQuestions(int askedRange) : range(askedRange) {}

  int range;
  // Indexed by the number itself and sized for the largest range, so the smaller ranges use just
  // the first part.
  bool asked[LargestRange + 1] = {};
  int number = 0;

  RightAnswers StartQuestion(int) override {
    number = DrawUnasked(asked, 1, range);
    SetSpokenText("");  // the answer is heard only after the verdict
    SetFillStyle(SolidFill, ColourPaper);
    ClearNumberTranslation();
    ShowLessonHelp();
    RollNumberDigits(number);
    SetColor(ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(160, 35, "This number is ");
    return NumberQuizAnswers(number);
  }

  AnswerEntry ReadAnswer() override {
    SetFillStyle(SolidFill, ColourPaper);
    // The bar starts at row 43, right below "This number is", whose eight rows end at 42, so that
    // text survives a new try.
    Bar(149, 43, 315, 60);
    OutTextXY(150, 51, "...................................");
    // The limit of 30 matches the length to which NumberWords cuts its texts, so no expected
    // answer is too long to type.
    return ReadWordAnswer(150, 51, 30);
  }

  bool ShowTranslation() override {
    ClearNumberTranslation();
    ShowNumberTranslation(number);
    return true;
  }

  void ShowRight() override {
    FlashLessonMessage("BRAVO!");
    ClearNumberMessage();
  }

  void ShowWrong(const AnswerEntry&) override {
    FlashLessonMessage("NON");
    ClearNumberMessage();
    SetFillStyle(SolidFill, ColourPaper);
    Bar(149, 43, 300, 53);
  }

  void ShowAnswer(bool givenUp) override {
    // This message stays up while the learner looks at the answer; AfterAnswer wipes it.
    ShowLessonMessage("UN AUTRE:<ENTER>");
    SetFillStyle(SolidFill, ColourPaper);
    Bar(149, 43, 315, 62);
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(160, 53, NumberWords(number, 'a') + ".");
    SetSpokenText(NumberWords(number, 'a'));
  }

  // Enter goes on, Esc leaves; any key on the way puts the help back, Tab
  // with the translation.
  bool AfterAnswer(bool) override {
    do {
      WaitKey();
      SetFillStyle(SolidFill, ColourPaper);
      ClearNumberTranslation();
      ShowLessonHelp();
      if (LastKey == KeyTab) ShowTranslation();
    } while (LastKey != KeyEnter && LastKey != KeyEsc);
    ClearNumberTranslation();
    ClearNumberMessage();
    ShowLessonHelp();
    return LastKey != KeyEsc;
  }
};

}  // namespace

RightAnswers NumberQuizAnswers(int n) { return {NumberWords(n, 'a'), NumberWords(n, 'A')}; }

QuizScore NumberQuiz(Text& rangeName) {
  MenuItems items;
  SetMenuItems(items, {"1 DE 1 A 12", "2 DE 1 A 50", "3 DE 1 A 100", "4 RETOUR MENU", " CHOIX "});
  ShowBackdrop();
  int choice = RunMenu(160, 10, 5, items);
  // Leaves before rangeName is set, so the caller's text stays as it was and the score is an empty
  // one.
  if (choice == 4) return {};
  rangeName = MenuName(items.slot[choice]);
  const int range = choice == 1 ? 12 : choice == 2 ? 50 : LargestRange;

  Randomize();
  NumberQuestions quiz(range);
  SetFillStyle(SolidFill, ColourPaper);
  DrawTeacherScene();
  // The boxes need no drawing here, because the first question rolls the counter and that paints
  // all three.
  DrawPanel(2, 75, 131, 145, ColourHighlight);
  // In the largest range 100 numbers can be drawn but 99 are asked, so a full run leaves one out.
  // The range of 12 asks all twelve.
  return RunQuiz(quiz, range < QuizRangeLimit ? range : QuizRangeLimit);
}

void NumbersLesson() {
  LessonScope scope;
  teacherImage = LoadPccPicture("anglpic\\prof.pcc");
  RunLessonMenu("LES NOMBRES", {.consult = NumberConsultation, .quiz = [] {
                                  Text range;
                                  // The quiz runs in a statement of its own because it fills in
                                  // range, which the score screen needs next; the language fixes
                                  // no order between the arguments of one call.
                                  const QuizScore score = NumberQuiz(range);
                                  ShowRecordedScore("LES NOMBRES", range, score);
                                }});
  teacherImage = nullptr;
}
