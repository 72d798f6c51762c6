// The program's run: start-up, the title sequence, the main menu "SOMMAIRE"
// and the dictionary menu "DICTIONNAIRE", and the way back to the text screen.
#include <array>
#include <string>

#include "conjugation/conjugation.h"
#include "lessons/lessons.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "vocabulary/object_lessons.h"
#include "vocabulary/word_table.h"

uint8_t LastKey = 0;
int GraphDriver = CGA;
int GraphMode = CGAC1;
int MaxX = 319, MaxY = 199, CentreX = 159, CentreY = 99;
uint8_t* BackdropImage = nullptr;
uint8_t* BackdropFileBuffer = nullptr;
MenuItems DictionaryItems;

namespace {

// A driver that failed comes back negative (or the screen is not the one
// asked for); without it no screen of the course can be shown at all.
void CheckGraphicsStarted() {
  if (GraphDriver < 0 || GetGraphMode() != GraphMode || GetMaxX() != ScreenWidth - 1 || GetMaxY() != ScreenHeight - 1)
    FatalMessage(1, "lexitut: the graphics screen cannot be started");
}

}  // namespace

void ProgramMain() {
  HeapMark startOfRun = MarkHeap();
  LoadBodyLabels();
  Randomize();
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  CheckGraphicsStarted();
  MaxX = GetMaxX();
  MaxY = GetMaxY();
  CentreX = MaxX / 2;
  CentreY = MaxY / 2;
  LoadWordTable();
  ShowTitleScreen();
  RunMainMenu();
  TextMode(CO80);
  ReleaseHeap(startOfRun);
  BackdropImage = nullptr;
  BackdropFileBuffer = nullptr;
}

void DrawFlag() {
  SetFillStyle(SolidFill, ColourBackground);
  Bar(0, 0, MaxX, MaxY);
  SetFillStyle(SolidFill, ColourHighlight);
  Bar(CentreX - 9, 0, CentreX + 9, MaxY);
  Bar(0, CentreY - 5, MaxX, CentreY + 5);
  SetColor(ColourHighlight);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(0, 0, MaxX, MaxY);
  Line(0, MaxY, MaxX, 0);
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
  // comes out in the 8x8 font, centred in the flag's horizontal band.
  SetColor(ColourBlack);
  SetTextStyle(TriplexFont, HorizDir, 0);
  OutTextXY(CentreX - 30, CentreY - 3, Text("PRESENTE"));
  // The flag, the logo and "PRESENTE" stay up for a second before the
  // presentation picture covers them; a key typed meanwhile is dropped by
  // WaitKey's flush below.
  Delay(1000);
  {
    LessonScope presentationScope;
    PutImage(0, 0, LoadPcxPicture(Text("anglpic\\pres.pcx")), NormalPut);
  }
  WaitKey();
  RegisterBGIfont(GothicFont);
  RegisterBGIfont(SansSerifFont);
  RegisterBGIfont(SmallFont);
  RegisterBGIfont(TriplexFont);
  RefreshVideoState();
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
      case 1:
        RunDictionaryMenu();
        break;
      case 2:
        SentenceMenu();
        break;
      case 3:
        TextsMenu();
        break;
      case 4:
        ConjugationMenu();
        break;
      default:
        break;
    }
  } while (choice != 5);
}

namespace {

// The dictionary's entries by place: the themed lessons at fixed places,
// each object theme at the place its row of the item table gives.
struct DictionaryEntry {
  const char* name;
  void (*lesson)();
  const ObjectTheme* theme;
};

constexpr int DictionaryLessonCount = 3 + int(std::size(ObjectThemes));

constexpr std::array<DictionaryEntry, DictionaryLessonCount + 1> DictionaryEntries() {
  std::array<DictionaryEntry, DictionaryLessonCount + 1> entries{};
  entries[1] = {"LES COULEURS", ColoursLesson, nullptr};
  entries[2] = {"LES NOMBRES", NumbersLesson, nullptr};
  entries[5] = {"LE CORPS", BodyLesson, nullptr};
  for (const ObjectTheme& theme : ObjectThemes) entries[std::size_t(theme.menuPlace)].theme = &theme;
  return entries;
}

constexpr bool EachPlaceTakenOnce() {
  int taken[DictionaryLessonCount + 2] = {};
  taken[1] = taken[2] = taken[5] = 1;
  for (const ObjectTheme& theme : ObjectThemes) {
    if (theme.menuPlace < 1 || theme.menuPlace > DictionaryLessonCount) return false;
    ++taken[theme.menuPlace];
  }
  for (int place = 1; place <= DictionaryLessonCount; ++place)
    if (taken[place] != 1) return false;
  return true;
}
static_assert(EachPlaceTakenOnce(), "the dictionary's places 1, 2, ... each hold one lesson");

}  // namespace

void RunDictionaryMenu() {
  constexpr auto entries = DictionaryEntries();
  const int back = DictionaryLessonCount + 1;
  for (int place = 1; place <= DictionaryLessonCount; ++place) {
    const DictionaryEntry& entry = entries[std::size_t(place)];
    SetMenuItem(DictionaryItems, place,
                Text(std::to_string(place)) + " " + (entry.theme ? entry.theme->menuName : entry.name));
  }
  SetMenuItem(DictionaryItems, back, Text(std::to_string(back)) + " RETOUR MENU");
  SetMenuItem(DictionaryItems, back + 1, "DICTIONNAIRE");
  int choice = 0;
  do {
    ShowBackdrop();
    choice = RunMenu(160, 10, back + 1, DictionaryItems);
    if (choice >= 1 && choice <= DictionaryLessonCount) {
      const DictionaryEntry& entry = entries[std::size_t(choice)];
      if (entry.theme)
        RunObjectLesson(*entry.theme);
      else
        entry.lesson();
    }
  } while (choice != back);
}
