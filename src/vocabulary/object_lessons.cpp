// The three object lessons (clothes, animals, miscellaneous objects): picture
// loading, the framed picture, the consultation and the quiz.
#include "vocabulary/object_lessons.h"

#include "pictures/pictures.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "shell/quiz.h"
#include "shell/shell.h"
#include "vocabulary/object_screen.h"
#include "vocabulary/word_table.h"

uint8_t* ObjectImages[ObjectItemCount + 1];
uint8_t* ObjectFileBuffers[ObjectItemCount + 1];

namespace {

// A theme's items run from FirstItemOf(id) to LastItemOf(id).
struct ObjectTheme {
  ThemeId id;
  const char* title;
  int kind;
  Point captionAt;   // caption of the consultation (clothes: the "clothes is" part)
  Point sentenceAt;  // sentence of the consultation
  Box pictureArea;
  // quiz
  int questionCount;
  const char* quizCaption;
  Point quizCaptionAt;
  Point answerAt;
  int answerMaxLen;
  Point rightSentenceAt;
};

const ObjectTheme Clothes = {ClothesTheme, "VETEMENTS", 3, {200, 35}, {210, 46}, {30, 40, 170, 160},
                             13, nullptr, {200, 35}, {220, 45}, 15, {210, 46}};
const ObjectTheme Animals = {AnimalsTheme, "ANIMAUX", 2, {200, 35}, {190, 45}, {30, 40, 170, 160},
                             25, "This animal is", {200, 35}, {210, 46}, 15, {200, 46}};
const ObjectTheme Misc = {MiscTheme, "DIVERS", 1, {210, 35}, {200, 45}, {28, 40, 170, 160},
                          9, "This is ", {200, 35}, {220, 46}, 13, {210, 46}};

// The mode the miscellaneous activity has set; 2 is a value no item has.
int activityMode = 0;

void LoadWordTableAgain() { LoadWordTable(pictureMode, plural, takesAn, feminine, takesThe, WordTable); }

void LoadObjectPicture(int item) {
  ObjectImages[item] = GetMem(SmallImageBufferSize);
  ObjectFileBuffers[item] = GetMem(SmallImageBufferSize);
  Text name = "anglpic\\" + CutText(WordTable[item].french, 8) + ".pcc";
  ReadPccPicture(name, ObjectImages[item], ObjectFileBuffers[item]);
}

void LoadThemePictures(const ObjectTheme& theme) {
  const int lastItem = LastItemOf(theme.id);
  const int lastBeforePersons = theme.id == ClothesTheme ? lastItem - 1 : lastItem;
  for (int item = FirstItemOf(theme.id); item <= lastBeforePersons; ++item) LoadObjectPicture(item);
  if (theme.id == AnimalsTheme) {
    // Read as a full-size picture, despite its name.
    EnglishmanImage = LoadPcxPicture("anglpic\\anglais.pcc");
  } else {
    UpperBodyImage = LoadPccPicture("anglpic\\haut_cor.pcc");
    TeacherImage = LoadPccPicture("anglpic\\prof.pcc");
  }
  // Kept on purpose: the clothes lesson reads its last picture after the
  // persons, so its reads and memory blocks come in that fixed order.
  if (theme.id == ClothesTheme) LoadObjectPicture(lastItem);
}

void ForgetThemePictures() {
  for (int item = 1; item <= ObjectItemCount; ++item) ObjectImages[item] = ObjectFileBuffers[item] = nullptr;
  UpperBodyImage = TeacherImage = EnglishmanImage = nullptr;
}

int RightBackground(int mode) { return mode == 1 ? ColourPaper : ColourBackground; }

int CurrentScreenMode(const ObjectTheme& theme) {
  if (theme.id == ClothesTheme) return 1;
  if (theme.id == AnimalsTheme) return 0;
  return activityMode;
}

void StartActivity(const ObjectTheme& theme, int miscStartMode) {
  if (theme.id == ClothesTheme) {
    RestartGraphics(1);
    DrawObjectScreen(1);
  } else if (theme.id == AnimalsTheme) {
    DrawObjectScreen(0);
  } else {
    activityMode = miscStartMode;
  }
}

void CheckItemMode(const ObjectTheme& theme, int item) {
  if (theme.id != MiscTheme || pictureMode[item] == activityMode) return;
  activityMode = pictureMode[item];
  RestartGraphics(activityMode);
  DrawObjectScreen(activityMode);
}

Text EnglishArticle(const ObjectTheme& theme, int item) {
  Text article = "a ";
  if (takesAn[item] == 1) article = "an ";
  if (takesThe[item] == 1) article = "the ";
  if (plural[item] == 1) article = " ";
  if (theme.id == ClothesTheme && item == 16) article = " ";
  return article;
}

bool ManyClothes(int item) { return plural[item] == 1 || item == 16; }

void WriteCaption(const ObjectTheme& theme, int item, bool quiz) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  if (theme.id == ClothesTheme) {
    bool many = ManyClothes(item);
    OutTextXY(220, 27, many ? "These" : "This");
    OutTextXY(200, 35, many ? "clothes are" : "clothes is");
  } else if (quiz) {
    OutTextXY(theme.quizCaptionAt.x, theme.quizCaptionAt.y, theme.quizCaption);
  } else {
    OutTextXY(theme.captionAt.x, theme.captionAt.y, theme.id == AnimalsTheme ? "This animal is " : "This is ");
  }
}

// The whole sentence of the screen, caption first, as the voice says it.
Text SpokenSentence(const ObjectTheme& theme, int item) {
  Text caption = theme.id == AnimalsTheme ? "This animal is " : "This is ";
  if (theme.id == ClothesTheme) caption = ManyClothes(item) ? "These clothes are " : "This clothes is ";
  return caption + EnglishArticle(theme, item) + WordTable[item].english + ".";
}

// Waits for Enter; Tab shows the translation, any other key the help lines.
// Returns false on Esc.
bool BrowseTranslation(const ObjectTheme& theme, int item) {
  do {
    WaitKey();
    if (LastKey == KeyEsc) return false;
    SetFillStyle(SolidFill, ColourBackground);
    ClearObjectTranslation();
    ShowLessonHelp();
    if (LastKey == KeyTab) {
      SetFillStyle(SolidFill, ColourPaper);
      ClearLessonHelp();
      ShowObjectTranslation(item, theme.kind);
    }
  } while (LastKey != KeyEnter);
  return true;
}

void RunConsultation(const ObjectTheme& theme) {
  StartActivity(theme, 0);
  const int lastItem = LastItemOf(theme.id);
  for (int item = FirstItemOf(theme.id); item <= lastItem; ++item) {
    CheckItemMode(theme, item);
    DrawObjectPicture(static_cast<int>(theme.id), item);
    Text article = EnglishArticle(theme, item);
    WriteCaption(theme, item, false);
    OutTextXY(theme.sentenceAt.x, theme.sentenceAt.y, article + WordTable[item].english + ".");
    SetSpokenText(SpokenSentence(theme, item));
    if (!BrowseTranslation(theme, item)) return;
    if (item != lastItem) {
      SetFillStyle(SolidFill, RightBackground(CurrentScreenMode(theme)));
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
  explicit ObjectQuestions(const ObjectTheme& askedTheme) : theme(askedTheme) {}

  const ObjectTheme& theme;
  bool asked[ObjectItemCount + 1] = {};
  int item = 0;
  int background = 0;  // the right-hand background of the current screen
  Text article;

  RightAnswers StartQuestion(int) override {
    item = DrawUnasked(asked, FirstItemOf(theme.id), LastItemOf(theme.id));
    CheckItemMode(theme, item);
    DrawObjectPicture(static_cast<int>(theme.id), item);
    SetSpokenText("");  // the answer is heard only after the verdict
    background = RightBackground(CurrentScreenMode(theme));
    article = EnglishArticle(theme, item);
    return ObjectQuizAnswers(item);
  }

  // The caption and the prompt are written again before every try, over what
  // a Tab left on the line.
  AnswerEntry ReadAnswer() override {
    WriteCaption(theme, item, true);
    ShowAnswerPrompt(article + PromptDots);
    SetFillStyle(SolidFill, background);
    return ReadWordAnswer(theme.answerAt.x, theme.answerAt.y, theme.answerMaxLen);
  }

  bool ShowTranslation() override {
    SetFillStyle(SolidFill, ColourBackground);
    ClearLessonHelp();
    ShowObjectTranslation(item, theme.kind);
    return true;
  }

  void ShowRight() override {
    ShowLessonMessage("BRAVO!");
    Delay(1000);
    // Erased with the message box's own fill (colour 3), kept on purpose: the
    // box stays a light patch until the next message, whose thick outline
    // covers the patch's edge.
    ClearLessonMessage();
  }

  void ShowWrong(const AnswerEntry&) override {
    ShowLessonMessage("NON");
    Delay(1000);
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
    OutTextXY(theme.rightSentenceAt.x, theme.rightSentenceAt.y, article + WordTable[item].english + ".");
    SetSpokenText(SpokenSentence(theme, item));
    ShowLessonMessage("UN AUTRE:<ENTER>");
  }

  bool AfterAnswer(bool more) override {
    if (!BrowseTranslation(theme, item)) return false;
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

QuizScore RunObjectQuiz(const ObjectTheme& theme) {
  Randomize();
  ObjectQuestions quiz(theme);
  StartActivity(theme, 2);
  return RunQuiz(quiz, theme.questionCount);
}

void RunObjectLesson(const ObjectTheme& theme) {
  LessonScope scope;
  LoadWordTableAgain();
  DrawTextBox(180, 0, ColourHighlight, 8, "UN INSTANT..");
  LoadThemePictures(theme);
  ShowBackdrop();
  int choice;
  do {
    choice = LessonModeMenu(theme.title);
    if (choice == 1) {
      RunConsultation(theme);
      ShowBackdrop();
    } else if (choice == 2) {
      ShowQuizScore(RunObjectQuiz(theme));
      ShowBackdrop();
    }
  } while (choice != 3);
  ForgetThemePictures();
}

const ObjectTheme& ThemeById(int theme) {
  if (theme == ClothesTheme) return Clothes;
  if (theme == AnimalsTheme) return Animals;
  return Misc;
}

}  // namespace

void DrawObjectPicture(int themeId, int item) {
  const ObjectTheme& theme = ThemeById(themeId);
  if (theme.id == ClothesTheme) {
    SetFillStyle(SolidFill, ColourPaper);
    Bar(195, 35, 310, 45);
    Bar(220, 27, 280, 35);
  }
  SetFillStyle(SolidFill, ColourBackground);
  Bar(theme.pictureArea.x1, theme.pictureArea.y1, theme.pictureArea.x2, theme.pictureArea.y2);
  if (theme.id == MiscTheme) {
    ClearLessonHelp();
    ClearObjectTranslation();
  }
  ShowLessonHelp();
  const ObjectItem& picture = ObjectItemNumbered(item);
  if (ObjectImages[item] != nullptr) PutImage(picture.at.x, picture.at.y, ObjectImages[item], NormalPut);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(ColourBlack);
  SetFillStyle(SolidFill, ColourBackground);
  for (int k = 0; k < picture.erasers.count; ++k) {
    const Box& bar = picture.erasers.bars[k];
    Bar(bar.x1, bar.y1, bar.x2, bar.y2);
  }
  Rectangle(picture.frame.x1, picture.frame.y1, picture.frame.x2, picture.frame.y2);
  SetLineStyle(SolidLn, 0, NormWidth);
}

RightAnswers ObjectQuizAnswers(int item) { return {WordTable[item].english, WordTable[item].englishUpper}; }

void ClothesLesson() { RunObjectLesson(Clothes); }
void AnimalsLesson() { RunObjectLesson(Animals); }
void MiscObjectsLesson() { RunObjectLesson(Misc); }
