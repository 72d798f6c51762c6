// The program's run: start-up, the title sequence, the main menu "SOMMAIRE"
// and the dictionary menu "DICTIONNAIRE", and the way back to the text screen.
#include "app/app.h"
#include "conjugation/conjugation.h"
#include "lessons/lessons.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/host_files.h"
#include "platform/keyboard.h"
#include "platform/records.h"
#include "platform/runtime.h"
#include "progress/progress.h"
#include "texts/text_import.h"
#include "widgets/widgets.h"
#include "texts/sentences.h"
#include "texts/texts.h"
#include "vocabulary/object_lessons.h"
#include "vocabulary/theme_menu.h"
#include "vocabulary/word_table.h"

void ProgramMain() {
  HeapMark startOfRun = MarkHeap();
  // Files the page brings in become texts by the course's own rules.
  SetHostFileHandler(ImportHostFile);
  LoadBodyLabels();
  Randomize();
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  LoadWordTable();
  StartProgressScreen();
  // A change of learner on the progress screen starts again from SOMMAIRE;
  // during the title it ends the title, as its key would.
  if (RunRestartable(ShowTitleScreen)) PrepareMenus();
  while (RunRestartable(RunMainMenu)) {
  }
  TextMode(CO80);
  ReleaseHeap(startOfRun);
  BackdropImage = nullptr;
  BackdropFileBuffer = nullptr;
}

void DrawFlag() {
  constexpr int right = ScreenWidth - 1, bottom = ScreenHeight - 1;
  constexpr int centreX = right / 2, centreY = bottom / 2;
  SetFillStyle(SolidFill, ColourBackground);
  Bar(0, 0, right, bottom);
  SetFillStyle(SolidFill, ColourHighlight);
  Bar(centreX - 9, 0, centreX + 9, bottom);
  Bar(0, centreY - 5, right, centreY + 5);
  SetColor(ColourHighlight);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(0, 0, right, bottom);
  Line(0, bottom, right, 0);
}

void ShowTitleScreen() {
  DrawFlag();
  {
    LessonScope logoScope;
    PutImage(128, 0, LoadPccPicture(Text("anglpic\\zelmor.pcc")), NormalPut);
  }
  SetColor(ColourBlack);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(128, 31, 191, 31);
  // Triplex is asked for, but no stroked font is registered yet: the text
  // comes out in the 8x8 font, centred in the flag's horizontal band (kept
  // on purpose, DESIGN-NOTES.md#presente-font).
  SetColor(ColourBlack);
  SetTextStyle(TriplexFont, HorizDir, 0);
  OutTextXY((ScreenWidth - 1) / 2 - 30, (ScreenHeight - 1) / 2 - 3, Text("PRESENTE"));
  // The flag, the logo and "PRESENTE" stay up for a second before the
  // presentation picture covers them; a key typed meanwhile is dropped by
  // WaitKey's flush below.
  Delay(1000);
  {
    LessonScope presentationScope;
    PutImage(0, 0, LoadPcxPicture(Text("anglpic\\pres.pcx")), NormalPut);
  }
  WaitKeyOrTap();
  PrepareMenus();
}

void PrepareMenus() {
  RegisterBGIfont(GothicFont);
  RegisterBGIfont(SansSerifFont);
  RegisterBGIfont(SmallFont);
  RegisterBGIfont(TriplexFont);
  // Kept for the whole run: every menu is drawn on this picture.
  BackdropImage = GetMem(ImageBufferSize);
  BackdropFileBuffer = GetMem(ImageBufferSize);
}

void RunMainMenu() {
  MenuItems items;
  SetMenuItems(items, {"1 DICTIONNAIRE", "2 LES PHRASES", "3 LES TEXTES", "4 CONJUGAISON", "5 FIN", "SOMMAIRE"});
  int choice = 0;
  do {
    ShowBackdrop();
    choice = RunMenu(160, 10, 6, items);
    switch (choice) {
      case 1: RunDictionaryMenu(); break;
      case 2: SentenceMenu(); break;
      case 3: TextsMenu(); break;
      case 4: ConjugationMenu(); break;
      default: break;
    }
  } while (choice != 5);
}

namespace {

// The dictionary's lessons that are not object themes, at their places.
constexpr FixedLesson DictionaryLessons[] = {{1, "LES COULEURS"}, {2, "LES NOMBRES"}, {5, "LE CORPS"}};
void (*const DictionaryLessonRuns[])() = {ColoursLesson, NumbersLesson, BodyLesson};
static_assert(PlacesFit(DictionaryLessons, &ObjectTheme::menuPlace), "the dictionary's places each hold one lesson");
static_assert(FitsOnScreen(DictionaryLessons), "the dictionary shows seven lessons at most");

}  // namespace

void RunDictionaryMenu() {
  const ThemedMenu menu = MakeThemedMenu(DictionaryLessons, &ObjectTheme::menuPlace, "DICTIONNAIRE");
  RunThemedMenu(menu, [&](std::size_t place) {
    if (menu.theme[place] != nullptr) RunObjectLesson(*menu.theme[place]);
    else DictionaryLessonRuns[menu.fixed[place]]();
  });
}
