// The widgets every lesson uses: the menu, screen and keyboard helpers, the
// lesson submenu and the score screen. They know no lesson and no menu of the
// application above them (src/app).
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include "platform/codes.h"
#include "platform/keyboard.h"
#include "platform/text.h"

// --- globals -------------------------------------------------------------
extern uint8_t LastKey;
extern int GraphDriver;
extern int GraphMode;
extern uint8_t* BackdropImage;       // ImageBuffer, whole run
extern uint8_t* BackdropFileBuffer;  // ImageBuffer, whole run

// Menu items: slots 1..30 (index 0 unused), texts of at most 20 characters;
// items in 1..n-1, the title in slot n.
struct MenuItems {
  Text slot[31];
};
void SetMenuItem(MenuItems& items, int k, const Text& text);  // cuts to 20
// Slots 1, 2, ... in order: the items, then the title last.
void SetMenuItems(MenuItems& items, std::initializer_list<Text> texts);

// --- the menu ------------------------------------------------------------
int RunMenu(int x, int y, int n, MenuItems items);
// The key as a menu reads a digit: the unshifted top row of a French
// keyboard (& é " ' ( - è _ ç, CP437 codes) gives the digits 1 to 9, as
// the digit keys do; every other key is itself. Only the menus read keys
// this way: the answer fields keep what the key types.
uint8_t MenuDigitKey(uint8_t key);
void DrawMenu(int x, int y, int n, int current, int previous, MenuItems items);

// Menu geometry, all in the default 8x8 font. W is 8 times the longest text
// among slots 1..n (title included); the text column starts at x + 10. A text
// of `length` characters starts at MenuTextLeft, its band runs from
// MenuTextLeft - 4 to MenuTextRight.
int MenuTextWidth(int n, const MenuItems& items);
int MenuTextLeft(int x, int textWidth, int length);
int MenuTextRight(int x, int textWidth, int length);
// The rows a tap chooses an item by: item k (1 .. n - 1) is the box's width
// inside its outline, 20 pixels high around its band, and types the item's
// digit (as RunMenu compares it) and Enter. Returns how many were written
// into `targets` (room for 29).
int MenuTapTargets(int x, int y, int n, const MenuItems& items, TapTarget targets[29]);

// --- screen helpers --------------------------------------------------------
// CloseGraph, then InitGraph with driver 1 and `mode` (0 or 1), recorded in
// GraphDriver and GraphMode: clears the screen and resets the drawing state.
void RestartGraphics(int mode);
void WaitKey();
// WaitKey at a screen that waits for any key (the title, the score): a tap
// anywhere on the screen is Enter. Fields and lists keep WaitKey, where a
// stray tap must type nothing.
void WaitKeyOrTap();
void DrawCharAt(int x, int y, int colour, uint8_t ch);
void DrawPanel(int x1, int y1, int x2, int y2, int colour);
void DrawTextBox(int x, int y, int colour, int charWidth, const Text& text);
// Where a text starts to be centred on x in the current font. The width,
// halved, rounds down; in the 8x8 font it is a whole number of cells, even.
int CentredTextX(int x, const Text& text);
// A panel (DrawPanel) with a message in black in the 8x8 font, centred on
// centreX, its top at y.
void ShowPanelMessage(int x1, int y1, int x2, int y2, int colour, int centreX, int y, const Text& text);
void ToggleLine(int x1, int y1, int x2, int y2);
void ShowBackdrop();
void ShowBodyPicture();

// --- answers, submenu and score -------------------------------------------
// The answer fields (ReadWordAnswer, ReadNumberAnswer, ReadTextLineAnswer)
// are declared with the question loop in widgets/quiz.h.
int LessonModeMenu(const Text& title);
// What a lesson does for each choice of its submenu: its consultation, and
// its quiz up to the score screen.
struct LessonModes {
  std::function<void()> consult;
  std::function<void()> quiz;
};
// The lesson's submenu on the backdrop, again after each activity, until
// "3 RETOUR MENU" or Esc.
void RunLessonMenu(const Text& title, const LessonModes& modes);
void ShowScore(int errors, int questions);
// The score screen without its wait: ShowScore is DrawScore then the wait
// for a key (or a tap).
void DrawScore(int errors, int questions);

// The texts of the score screen. Lines 1 to 4 are written only when
// `counted` (at least one question); the verdict always.
struct ScoreSheet {
  bool counted = false;
  int mark = 0;
  Text line1, line2, line3, line4, verdict;
};
ScoreSheet ScoreLines(int errors, int questions);
// A count as the score screen writes it: every digit, no leading zero.
Text ScoreNumber(int number);
