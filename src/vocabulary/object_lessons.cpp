// The object lessons, one for each theme of the item table: picture loading,
// the framed picture, the consultation and the quiz. What differs between
// the themes is in the table's columns, never in a branch here.
#include "vocabulary/object_lessons.h"

#include <memory>
#include <vector>

#include "pictures/pictures.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "progress/progress.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "vocabulary/object_screen.h"
#include "widgets/lesson_screen.h"
#include "vocabulary/word_table.h"

namespace {

// A theme's lesson while it runs: its items and their pictures, by item
// number from its first item's.
struct ObjectLesson {
  const ObjectTheme& theme;
  std::span<const ObjectItem> items;
  std::vector<uint8_t*> images;
  int activityMode = 0;  // the mode a screen following its items has set; 2 is a value no item has
};

int FirstNumber(const ObjectLesson& lesson) { return lesson.items.front().number; }
int LastNumber(const ObjectLesson& lesson) { return lesson.items.back().number; }

const ObjectItem& ItemNumbered(const ObjectLesson& lesson, int number) {
  return lesson.items[std::size_t(number - FirstNumber(lesson))];
}

uint8_t*& ImageOf(ObjectLesson& lesson, const ObjectItem& item) {
  return lesson.images[std::size_t(item.number - FirstNumber(lesson))];
}

void LoadObjectPicture(ObjectLesson& lesson, const ObjectItem& item) {
  uint8_t*& image = ImageOf(lesson, item);
  image = GetMem(SmallImageBufferSize);
  uint8_t* fileBuffer = GetMem(SmallImageBufferSize);
  ReadPccPicture(ObjectPictureName(item), image, fileBuffer);
}

// The persons on the right are the ones the screen's mode shows.
void LoadPersons(const ObjectTheme& theme) {
  if (theme.screenMode == 0) {
    // Read as a full-size picture, despite its name.
    EnglishmanImage = LoadPcxPicture("anglpic\\anglais.pcc");
  } else {
    UpperBodyImage = LoadPccPicture("anglpic\\haut_cor.pcc");
    TeacherImage = LoadPccPicture("anglpic\\prof.pcc");
  }
}

void LoadThemePictures(ObjectLesson& lesson) {
  const bool lastAfter = lesson.theme.lastPictureAfterPersons;
  const std::size_t beforePersons = lesson.items.size() - (lastAfter ? 1 : 0);
  for (std::size_t k = 0; k < beforePersons; ++k) LoadObjectPicture(lesson, lesson.items[k]);
  LoadPersons(lesson.theme);
  if (lastAfter) LoadObjectPicture(lesson, lesson.items.back());
}

void ForgetPersons() { UpperBodyImage = TeacherImage = EnglishmanImage = nullptr; }

int RightBackground(int mode) { return mode == 1 ? ColourPaper : ColourBackground; }

bool FollowsItems(const ObjectTheme& theme) { return theme.screenMode == EachItemsMode; }

int CurrentScreenMode(const ObjectLesson& lesson) {
  return FollowsItems(lesson.theme) ? lesson.activityMode : lesson.theme.screenMode;
}

// A screen that follows its items is drawn with the first item; `startMode`
// is the mode it takes as set before then.
void StartActivity(ObjectLesson& lesson, int startMode) {
  const ObjectTheme& theme = lesson.theme;
  if (FollowsItems(theme)) {
    lesson.activityMode = startMode;
    return;
  }
  if (theme.restartsScreen) RestartGraphics(theme.screenMode);
  DrawObjectScreen(theme.screenMode);
}

void CheckItemMode(ObjectLesson& lesson, const ObjectItem& item) {
  if (!FollowsItems(lesson.theme) || item.pictureMode == lesson.activityMode) return;
  lesson.activityMode = item.pictureMode;
  RestartGraphics(lesson.activityMode);
  DrawObjectScreen(lesson.activityMode);
}

Text EnglishArticle(const ObjectItem& item) {
  Text article = "a ";
  if (item.takesAn == 1) article = "an ";
  if (item.takesThe == 1) article = "the ";
  if (IsEnglishPlural(item)) article = " ";
  return article;
}

void WriteCaption(const Caption& caption, const ObjectItem& item) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  for (int k = 0; k < caption.count; ++k) {
    const CaptionLine& line = caption.lines[k];
    OutTextXY(line.at.x, line.at.y, FormFor(line.text, IsEnglishPlural(item)));
  }
}

Text Sentence(const ObjectItem& item) { return EnglishArticle(item) + ItemWords(item).english + "."; }

// The whole sentence of the screen, caption first, as the voice says it.
Text SpokenSentence(const ObjectTheme& theme, const ObjectItem& item) {
  return FormFor(theme.spokenCaption, IsEnglishPlural(item)) + Sentence(item);
}

// Waits for Enter; Tab shows the translation, any other key the help lines.
// Returns false on Esc.
bool BrowseTranslation(const ObjectTheme& theme, const ObjectItem& item) {
  do {
    WaitKey();
    if (LastKey == KeyEsc) return false;
    SetFillStyle(SolidFill, ColourBackground);
    ClearObjectTranslation();
    ShowLessonHelp();
    if (LastKey == KeyTab) {
      SetFillStyle(SolidFill, ColourPaper);
      ClearLessonHelp();
      ShowObjectTranslation(item, theme);
    }
  } while (LastKey != KeyEnter);
  return true;
}

void RunConsultation(ObjectLesson& lesson) {
  const ObjectTheme& theme = lesson.theme;
  StartActivity(lesson, 0);
  for (const ObjectItem& item : lesson.items) {
    CheckItemMode(lesson, item);
    DrawObjectPicture(theme, item, ImageOf(lesson, item));
    WriteCaption(theme.consultCaption, item);
    OutTextXY(theme.sentenceAt.x, theme.sentenceAt.y, Sentence(item));
    SetSpokenText(SpokenSentence(theme, item));
    if (!BrowseTranslation(theme, item)) return;
    if (&item != &lesson.items.back()) {
      SetFillStyle(SolidFill, RightBackground(CurrentScreenMode(lesson)));
      ClearSentenceLine();
      SetFillStyle(SolidFill, ColourBackground);
      ClearLessonHelp();
      ClearObjectTranslation();
    }
  }
}

const Text PromptDots = "................";

// One run of a theme's quiz: the items asked so far and the current one.
struct ObjectQuestions final : Quiz {
  explicit ObjectQuestions(ObjectLesson& quizLesson)
      : lesson(quizLesson), asked(std::make_unique<bool[]>(std::size_t(LastNumber(quizLesson) + 1))) {}

  ObjectLesson& lesson;
  std::unique_ptr<bool[]> asked;  // by item number
  const ObjectItem* item = nullptr;
  int background = 0;  // the right-hand background of the current screen
  Text article;

  RightAnswers StartQuestion(int) override {
    item = &ItemNumbered(lesson, DrawUnasked(asked.get(), FirstNumber(lesson), LastNumber(lesson)));
    CheckItemMode(lesson, *item);
    DrawObjectPicture(lesson.theme, *item, ImageOf(lesson, *item));
    SetSpokenText("");  // the answer is heard only after the verdict
    background = RightBackground(CurrentScreenMode(lesson));
    article = EnglishArticle(*item);
    return ObjectQuizAnswers(*item);
  }

  // The caption and the prompt are written again before every try, over what
  // a Tab left on the line.
  AnswerEntry ReadAnswer() override {
    WriteCaption(lesson.theme.quizCaption, *item);
    ShowAnswerPrompt(article + PromptDots);
    SetFillStyle(SolidFill, background);
    return ReadWordAnswer(lesson.theme.answerAt.x, lesson.theme.answerAt.y, lesson.theme.answerLength);
  }

  bool ShowTranslation() override {
    SetFillStyle(SolidFill, ColourBackground);
    ClearLessonHelp();
    ShowObjectTranslation(*item, lesson.theme);
    return true;
  }

  void ShowRight() override {
    FlashLessonMessage("BRAVO!");
    // Erased with the message box's own fill (colour 3), kept on purpose: the
    // box stays a light patch until the next message, whose thick outline
    // covers the patch's edge (DESIGN-NOTES.md#bravo-fill).
    ClearLessonMessage();
  }

  void ShowWrong(const AnswerEntry&) override {
    FlashLessonMessage("NON");
    SetFillStyle(SolidFill, ColourBackground);
    ClearLessonMessage();
    SetFillStyle(SolidFill, background);
    ClearSentenceLine();
    ShowAnswerPrompt(article + PromptDots);
  }

  void ShowAnswer(bool givenUp) override {
    SetFillStyle(SolidFill, background);
    ClearSentenceLine();
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(lesson.theme.rightSentenceAt.x, lesson.theme.rightSentenceAt.y, Sentence(*item));
    SetSpokenText(SpokenSentence(lesson.theme, *item));
    ShowLessonMessage("UN AUTRE:<ENTER>");
  }

  bool AfterAnswer(bool more) override {
    if (!BrowseTranslation(lesson.theme, *item)) return false;
    if (more) {
      SetFillStyle(SolidFill, ColourBackground);
      ClearLessonHelp();
      ClearLessonMessage();
      ClearObjectTranslation();
      SetFillStyle(SolidFill, background);
      ClearSentenceLine();
    }
    return true;
  }
};

QuizScore RunObjectQuiz(ObjectLesson& lesson) {
  Randomize();
  ObjectQuestions quiz(lesson);
  StartActivity(lesson, 2);
  return RunQuiz(quiz, lesson.theme.questionCount);
}

}  // namespace

void RunObjectLesson(const ObjectTheme& theme, std::span<const ObjectItem> items) {
  LessonScope scope;
  ObjectLesson lesson{.theme = theme, .items = items, .images = std::vector<uint8_t*>(items.size(), nullptr)};
  DrawTextBox(180, 0, ColourHighlight, 8, "UN INSTANT..");
  LoadThemePictures(lesson);
  RunLessonMenu(theme.title,
                {.consult = [&] { RunConsultation(lesson); },
                 .quiz = [&] { ShowRecordedScore(theme.menuName, "INTERROGATION", RunObjectQuiz(lesson)); }});
  ForgetPersons();
}

void RunObjectLesson(const ObjectTheme& theme) { RunObjectLesson(theme, ItemsOf(theme)); }

void DrawObjectPicture(const ObjectTheme& theme, const ObjectItem& item, const uint8_t* image) {
  if (theme.captionWipes.count > 0) SetFillStyle(SolidFill, ColourPaper);
  for (int k = 0; k < theme.captionWipes.count; ++k) {
    const Box& wipe = theme.captionWipes.boxes[k];
    Bar(wipe.x1, wipe.y1, wipe.x2, wipe.y2);
  }
  SetFillStyle(SolidFill, ColourBackground);
  Bar(theme.pictureArea.x1, theme.pictureArea.y1, theme.pictureArea.x2, theme.pictureArea.y2);
  if (theme.wipesPanels) {
    ClearLessonHelp();
    ClearObjectTranslation();
  }
  ShowLessonHelp();
  if (image != nullptr) PutImage(item.at.x, item.at.y, image, NormalPut);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(ColourBlack);
  SetFillStyle(SolidFill, ColourBackground);
  for (int k = 0; k < item.erasers.count; ++k) {
    const Box& bar = item.erasers.boxes[k];
    Bar(bar.x1, bar.y1, bar.x2, bar.y2);
  }
  Rectangle(item.frame.x1, item.frame.y1, item.frame.x2, item.frame.y2);
  SetLineStyle(SolidLn, 0, NormWidth);
}

Text ObjectPictureName(const ObjectItem& item) { return "anglpic\\" + CutText(Cp437(item.french), 8) + ".pcc"; }

RightAnswers ObjectQuizAnswers(const ObjectItem& item) {
  const WordEntry words = ItemWords(item);
  return {words.english, words.englishUpper};
}
