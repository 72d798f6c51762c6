// The screen of the object lessons: picture on the left with a message box
// above and help or translation below, a person with a speech bubble on the
// right.
#include "vocabulary/object_screen.h"

#include "platform/graph.h"
#include "platform/runtime.h"
#include "widgets/lesson_screen.h"
#include "widgets/widgets.h"
#include "vocabulary/word_table.h"

namespace {

// Above the person on the right, its tail pointing down to the person.
constexpr SpeechBubble PersonBubble = {250, 50, 70, 30, 250, 80, 254, 80, 260, 100};

}  // namespace

uint8_t* UpperBodyImage = nullptr;
uint8_t* TeacherImage = nullptr;
uint8_t* EnglishmanImage = nullptr;

// Modes 0 and 1 repaint both halves; with another mode only the bubble and the dividing line are
// drawn. A picture that is null is left out. The paper fill, black colour and thin lines set at
// the end stay in force for whatever is drawn next.
void DrawObjectScreen(int mode) {
  Randomize();
  if (mode == 0) {
    SetFillStyle(SolidFill, ColourBackground);
    Bar(0, 0, 320, 200);
    if (EnglishmanImage != nullptr) PutImage(222, 111, EnglishmanImage, NormalPut);
    SetColor(ColourBackground);
    SetLineStyle(SolidLn, 0, ThickWidth);
    // Thick and in the background colour, this paints out what the picture left around column 317,
    // so it must come after PutImage.
    Line(317, 100, 317, 200);
  } else if (mode == 1) {
    SetFillStyle(SolidFill, ColourBackground);
    Bar(0, 0, 175, 200);
    SetFillStyle(SolidFill, ColourPaper);
    Bar(175, 0, 320, 200);
    // Random(2) gives 0 or 1, so person is 1 or 2, picked anew at each drawing.
    int person = Random(2) + 1;
    if (person == 1) {
      if (UpperBodyImage != nullptr) PutImage(224, 100, UpperBodyImage, NormalPut);
    } else if (TeacherImage != nullptr) {
      PutImage(200, 120, TeacherImage, NormalPut);
    }
  }
  DrawSpeechBubble(PersonBubble);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(175, 0, 175, 200);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetFillStyle(SolidFill, ColourPaper);
  SetColor(ColourBlack);
}

// The plural tests come last because they override the choice between "the" and "a". An item with
// only englishPlural set keeps "un " in French but gets a blank pronunciation article; with plural
// set, the French becomes "des " as well.
TranslationArticles ChooseTranslationArticles(const ObjectItem& item) {
  TranslationArticles articles;
  bool an = item.takesAn == 1, the = item.takesThe == 1, female = item.feminine == 1;
  if (the) {
    articles.french = female ? "la " : "le ";
    articles.pronunciation = an ? "zi " : "zeu ";
  } else {
    articles.french = female ? "une " : "un ";
    articles.pronunciation = an ? "eun " : "eu ";
  }
  if (item.plural == 1) articles.french = "des ";
  if (IsEnglishPlural(item)) articles.pronunciation = " ";
  return articles;
}

bool IsEnglishPlural(const ObjectItem& item) { return item.plural == 1 || item.englishPlural == 1; }

const char* FormFor(const Forms& forms, bool many) { return many ? forms.many : forms.one; }

void ObjectTranslationLines(const ObjectItem& item, const ObjectTheme& theme, Text lines[4]) {
  TranslationArticles articles = ChooseTranslationArticles(item);
  const WordEntry words = ItemWords(item);
  // The French caption follows plural alone, the pronunciation caption the English plural, so the
  // two can differ for one item.
  lines[0] = Cp437(FormFor(theme.frenchCaption, item.plural == 1));
  lines[1] = articles.french + words.french;
  lines[2] = Cp437(FormFor(theme.pronunciationCaption, IsEnglishPlural(item)));
  lines[3] = articles.pronunciation + words.phonetic + "]";
}

void ShowObjectTranslation(const ObjectItem& item, const ObjectTheme& theme) {
  Text lines[4];
  ObjectTranslationLines(item, theme, lines);
  SetColor(ColourBlack);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawPanel(10, 155, 173, 178, ColourHighlight);
  DrawPanel(10, 178, 173, 200, ColourHighlight);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  OutTextXY(15, 158, lines[0]);
  OutTextXY(15, 168, lines[1]);
  OutTextXY(15, 180, lines[2]);
  OutTextXY(15, 190, lines[3]);
  SetFillStyle(SolidFill, ColourPaper);
}

void ShowAnswerPrompt(const Text& text) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(190, 48, text);
}

// Fills with the current fill style, which the caller must set first: ShowObjectTranslation leaves
// it on paper. The box starts one pixel outside the panels' corner at 10, 155.
void ClearObjectTranslation() { Bar(9, 154, 173, 200); }
// Also uses the caller's fill; rows 42 to 55 take in the prompt's 8-pixel letters written at 48.
void ClearSentenceLine() { Bar(190, 42, 315, 55); }
