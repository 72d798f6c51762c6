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

uint8_t* ObjectImages[50];
uint8_t* ObjectFileBuffers[50];

namespace {

struct Point {
  int x, y;
};

struct Box {
  int x1, y1, x2, y2;
};

// Where each object's picture goes, the colour-1 bars that wipe the columns
// or rows at its edge, and its 3-pixel black frame.
struct PictureFrame {
  Point at;
  int barCount;
  Box bars[2];
  Box frame;
};

const PictureFrame Frames[50] = {
    {},
    {{50, 45}, 1, {{100, 45, 105, 120}}, {50, 45, 100, 102}},
    {{50, 45}, 1, {{96, 45, 100, 145}}, {50, 45, 96, 131}},
    {{50, 45}, 1, {{111, 45, 125, 90}}, {50, 45, 111, 84}},
    {{50, 45}, 1, {{140, 45, 145, 140}}, {50, 45, 140, 134}},
    {{50, 45}, 2, {{50, 150, 140, 160}, {132, 45, 140, 153}}, {50, 45, 132, 150}},
    {{50, 45}, 1, {{140, 45, 147, 135}}, {50, 45, 140, 131}},
    {{50, 45}, 1, {{140, 45, 147, 120}}, {50, 45, 140, 117}},
    {{30, 45}, 2, {{152, 45, 158, 130}, {30, 122, 158, 127}}, {30, 45, 152, 122}},
    {{50, 45}, 1, {{139, 45, 147, 140}}, {50, 45, 133, 130}},
    {{50, 45}, 1, {{120, 45, 123, 150}}, {50, 45, 120, 144}},
    {{50, 45}, 1, {{110, 45, 115, 110}}, {50, 45, 110, 103}},
    {{50, 45}, 1, {{109, 45, 113, 108}}, {50, 45, 109, 102}},
    {{50, 45}, 0, {}, {50, 45, 113, 107}},
    {{50, 45}, 1, {{118, 45, 125, 115}}, {50, 45, 118, 111}},
    {{50, 45}, 1, {{96, 45, 100, 95}}, {50, 45, 96, 91}},
    {{50, 45}, 1, {{112, 45, 115, 150}}, {50, 45, 112, 147}},
    {{50, 45}, 1, {{108, 45, 114, 105}}, {50, 45, 108, 101}},
    {{50, 45}, 0, {}, {50, 45, 82, 75}},
    {{50, 45}, 1, {{115, 45, 122, 152}}, {50, 45, 115, 152}},
    {{50, 45}, 0, {}, {50, 45, 115, 98}},
    {{50, 45}, 1, {{119, 45, 125, 117}}, {50, 45, 119, 111}},
    {{50, 45}, 1, {{119, 45, 125, 117}}, {50, 45, 119, 111}},
    {{50, 45}, 1, {{90, 45, 100, 117}}, {50, 45, 90, 112}},
    {{50, 45}, 1, {{132, 45, 140, 132}}, {50, 45, 132, 127}},
    {{50, 45}, 1, {{115, 45, 128, 130}}, {50, 45, 115, 127}},
    {{50, 45}, 1, {{121, 45, 132, 115}}, {50, 45, 121, 109}},
    {{50, 45}, 1, {{160, 45, 165, 140}}, {50, 45, 160, 120}},
    {{50, 45}, 1, {{146, 45, 153, 142}}, {50, 45, 146, 138}},
    {{50, 45}, 1, {{124, 45, 130, 100}}, {50, 45, 124, 90}},
    {{50, 45}, 1, {{116, 45, 127, 113}}, {50, 45, 116, 108}},
    {{50, 45}, 1, {{147, 45, 155, 115}}, {50, 45, 147, 108}},
    {{50, 45}, 1, {{100, 45, 105, 130}}, {50, 45, 100, 127}},
    {{50, 45}, 1, {{130, 45, 140, 121}}, {50, 45, 130, 118}},
    {{50, 45}, 1, {{122, 45, 133, 141}}, {50, 45, 122, 138}},
    {{50, 45}, 1, {{108, 45, 115, 100}}, {50, 45, 108, 93}},
    {{50, 45}, 1, {{123, 45, 131, 122}}, {50, 45, 123, 119}},
    {{50, 45}, 1, {{118, 45, 130, 115}}, {50, 45, 118, 110}},
    {{50, 45}, 1, {{126, 45, 130, 110}}, {50, 45, 126, 103}},
    {{50, 45}, 1, {{134, 45, 138, 110}}, {50, 45, 134, 107}},
    {{50, 45}, 1, {{97, 45, 100, 122}}, {50, 45, 97, 117}},
    {{50, 45}, 0, {}, {50, 45, 114, 107}},
    {{50, 45}, 1, {{120, 45, 125, 120}}, {50, 45, 120, 112}},
    {{50, 45}, 1, {{120, 45, 125, 120}}, {50, 45, 120, 112}},
    {{50, 45}, 1, {{140, 45, 145, 120}}, {50, 45, 140, 114}},
    {{50, 45}, 1, {{127, 45, 132, 112}}, {50, 45, 127, 107}},
    {{50, 45}, 1, {{144, 45, 146, 115}}, {50, 45, 144, 115}},
    {{50, 45}, 0, {}, {50, 45, 130, 130}},
    {{50, 45}, 1, {{137, 45, 145, 125}}, {50, 45, 137, 125}},
    {{50, 45}, 1, {{140, 45, 145, 135}}, {50, 45, 140, 135}},
};

enum ThemeId { ClothesTheme, AnimalsTheme, MiscTheme };

struct ObjectTheme {
  ThemeId id;
  const char* title;
  int firstItem, lastItem;
  int kind;
  Point captionAt;   // caption of the consultation (clothes: the "clothes is" part)
  Point sentenceAt;  // sentence of the consultation
  Box pictureArea;
  // quiz
  int drawRange, drawMinimum, questionCount;
  const char* quizCaption;
  Point quizCaptionAt;
  Point answerAt;
  int answerMaxLen;
  Point rightSentenceAt;
};

const ObjectTheme Clothes = {ClothesTheme, "VETEMENTS", 10, 23, 3, {200, 35}, {210, 46}, {30, 40, 170, 160},
                             23, 10, 13, nullptr, {200, 35}, {220, 45}, 15, {210, 46}};
const ObjectTheme Animals = {AnimalsTheme, "ANIMAUX", 24, 49, 2, {200, 35}, {190, 45}, {30, 40, 170, 160},
                             49, 24, 25, "This animal is", {200, 35}, {210, 46}, 15, {200, 46}};
const ObjectTheme Misc = {MiscTheme, "DIVERS", 1, 9, 1, {210, 35}, {200, 45}, {28, 40, 170, 160},
                          9, 1, 9, "This is ", {200, 35}, {220, 46}, 13, {210, 46}};

// The mode the miscellaneous activity has set; 2 is a value no item has.
int activityMode = 0;

void LoadWordTableAgain() { LoadWordTable(pictureMode, plural, takesAn, feminine, takesThe, WordTable); }

void LoadObjectPicture(int item) {
  ObjectImages[item] = GetMem(SmallImageBufferSize);
  ObjectFileBuffers[item] = GetMem(SmallImageBufferSize);
  Text name = "anglpic\\" + CutText(WordTable[item].french, 8) + ".pcc";
  ShowPccPicture(name, ObjectImages[item], ObjectFileBuffers[item]);
}

void LoadThemePictures(const ObjectTheme& theme) {
  int lastBeforePersons = theme.id == ClothesTheme ? theme.lastItem - 1 : theme.lastItem;
  for (int item = theme.firstItem; item <= lastBeforePersons; ++item) LoadObjectPicture(item);
  if (theme.id == AnimalsTheme) {
    // Read as a full-size picture, despite its name.
    EnglishmanImage = LoadPcxPicture("anglpic\\anglais.pcc");
  } else {
    UpperBodyImage = LoadPccPicture("anglpic\\haut_cor.pcc");
    TeacherImage = LoadPccPicture("anglpic\\prof.pcc");
  }
  // The clothes lesson has always read its last picture after the persons.
  if (theme.id == ClothesTheme) LoadObjectPicture(theme.lastItem);
}

void ForgetThemePictures() {
  for (int item = 1; item <= 49; ++item) ObjectImages[item] = ObjectFileBuffers[item] = nullptr;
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
  for (int item = theme.firstItem; item <= theme.lastItem; ++item) {
    CheckItemMode(theme, item);
    DrawObjectPicture(static_cast<int>(theme.id), item);
    Text article = EnglishArticle(theme, item);
    WriteCaption(theme, item, false);
    OutTextXY(theme.sentenceAt.x, theme.sentenceAt.y, article + WordTable[item].english + ".");
    SetSpokenText(SpokenSentence(theme, item));
    if (!BrowseTranslation(theme, item)) return;
    if (item != theme.lastItem) {
      SetFillStyle(SolidFill, RightBackground(CurrentScreenMode(theme)));
      ClearSentenceLine();
      SetFillStyle(SolidFill, ColourBackground);
      ClearLessonHelp();
      ClearObjectTranslation();
    }
  }
}

int DrawQuizItem(const ObjectTheme& theme, const bool asked[50]) {
  int item;
  do {
    item = Random(theme.drawRange) + 1;
  } while (asked[item] || item < theme.drawMinimum);
  return item;
}

// The quiz's run: its theme, the items asked so far and the current one.
const ObjectTheme* quizTheme = &Clothes;
bool quizAsked[50];
int quizItem = 0;
int quizBackground = 0;  // the right-hand background of the current screen
Text quizArticle;
const Text PromptDots = "................";

RightAnswers StartObjectQuestion(int k) {
  const ObjectTheme& theme = *quizTheme;
  const int item = DrawQuizItem(theme, quizAsked);
  quizAsked[item] = true;
  quizItem = item;
  CheckItemMode(theme, item);
  DrawObjectPicture(static_cast<int>(theme.id), item);
  SetSpokenText("");  // the answer is heard only after the verdict
  quizBackground = RightBackground(CurrentScreenMode(theme));
  quizArticle = EnglishArticle(theme, item);
  return ObjectQuizAnswers(item);
}

// The caption and the prompt are written again before every try, over what
// a Tab left on the line.
AnswerEntry ReadObjectAnswer() {
  const ObjectTheme& theme = *quizTheme;
  WriteCaption(theme, quizItem, true);
  ShowAnswerPrompt(quizArticle + PromptDots);
  SetFillStyle(SolidFill, quizBackground);
  return ReadWordEntry(theme.answerAt.x, theme.answerAt.y, theme.answerMaxLen);
}

void ShowAskedObjectTranslation() {
  SetFillStyle(SolidFill, ColourBackground);
  ClearLessonHelp();
  ShowObjectTranslation(quizItem, quizTheme->kind);
}

void ShowObjectRight() {
  ShowLessonMessage("BRAVO!");
  Delay(1000);
  // Erased with the message box's own fill (colour 3), as the course
  // always did: the box stays a light patch until the next message, whose
  // thick outline covers the patch's edge.
  ClearLessonMessage();
}

void ShowObjectWrong(const AnswerEntry&) {
  ShowLessonMessage("NON");
  Delay(1000);
  SetFillStyle(SolidFill, ColourBackground);
  ClearLessonMessage();
  SetFillStyle(SolidFill, quizBackground);
  ClearSentenceLine();
  ShowAnswerPrompt(quizArticle + PromptDots);
}

void ShowObjectAnswer(bool givenUp) {
  const ObjectTheme& theme = *quizTheme;
  SetFillStyle(SolidFill, quizBackground);
  ClearSentenceLine();
  SetColor(givenUp ? ColourHighlight : ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(theme.rightSentenceAt.x, theme.rightSentenceAt.y, quizArticle + WordTable[quizItem].english + ".");
  SetSpokenText(SpokenSentence(theme, quizItem));
  ShowLessonMessage("UN AUTRE:<ENTER>");
}

bool WaitNextObject(bool more) {
  if (!BrowseTranslation(*quizTheme, quizItem)) return false;
  if (more) {
    SetFillStyle(SolidFill, ColourBackground);
    ClearLessonHelp();
    ClearLessonMessage();
    ClearObjectTranslation();
    SetFillStyle(SolidFill, quizBackground);
    ClearSentenceLine();
  }
  return true;
}

const QuizParts ObjectQuizParts = {
    .startQuestion = StartObjectQuestion,
    .readAnswer = ReadObjectAnswer,
    .showTranslation = ShowAskedObjectTranslation,
    .showRight = ShowObjectRight,
    .showWrong = ShowObjectWrong,
    .showAnswer = ShowObjectAnswer,
    .afterAnswer = WaitNextObject,
};

QuizScore RunObjectQuiz(const ObjectTheme& theme) {
  Randomize();
  for (bool& asked : quizAsked) asked = false;
  quizTheme = &theme;
  StartActivity(theme, 2);
  return RunQuiz(ObjectQuizParts, theme.questionCount);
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
    SetFillStyle(SolidFill, 3);
    Bar(195, 35, 310, 45);
    Bar(220, 27, 280, 35);
  }
  SetFillStyle(SolidFill, 1);
  Bar(theme.pictureArea.x1, theme.pictureArea.y1, theme.pictureArea.x2, theme.pictureArea.y2);
  if (theme.id == MiscTheme) {
    ClearLessonHelp();
    ClearObjectTranslation();
  }
  ShowLessonHelp();
  const PictureFrame& frame = Frames[item];
  if (ObjectImages[item] != nullptr) PutImage(frame.at.x, frame.at.y, ObjectImages[item], NormalPut);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(0);
  SetFillStyle(SolidFill, 1);
  for (int k = 0; k < frame.barCount; ++k) Bar(frame.bars[k].x1, frame.bars[k].y1, frame.bars[k].x2, frame.bars[k].y2);
  Rectangle(frame.frame.x1, frame.frame.y1, frame.frame.x2, frame.frame.y2);
  SetLineStyle(SolidLn, 0, NormWidth);
}

void ObjectConsultation(int theme) { RunConsultation(ThemeById(theme)); }
QuizScore ObjectQuiz(int theme) { return RunObjectQuiz(ThemeById(theme)); }

RightAnswers ObjectQuizAnswers(int item) { return {WordTable[item].english, WordTable[item].englishUpper}; }

void ClothesLesson() { RunObjectLesson(Clothes); }
void AnimalsLesson() { RunObjectLesson(Animals); }
void MiscObjectsLesson() { RunObjectLesson(Misc); }
