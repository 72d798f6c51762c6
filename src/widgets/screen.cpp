// Screen and keyboard helpers that every lesson uses: waiting for a key,
// boxed texts, the toggled pointer lines, the backdrop behind every menu and
// the body picture.
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"
#include "widgets/line_steps.h"

uint8_t LastKey = 0;
int GraphDriver = CGA;
int GraphMode = CGAC1;
uint8_t* BackdropImage = nullptr;
uint8_t* BackdropFileBuffer = nullptr;

// Restarting the screen is the only way to change the palette; it also
// clears the screen and resets the drawing state.
void RestartGraphics(int mode) {
  CloseGraph();
  GraphDriver = CGA;
  GraphMode = mode;
  InitGraph(GraphDriver, GraphMode, "");
}

namespace {

// Keys typed ahead (and the scan code left over from an extended key) are
// dropped, each passing through LastKey.
void FlushKeys() {
  while (KeyPressed()) LastKey = ReadKey();
}

}  // namespace

void WaitKey() {
  FlushKeys();
  LastKey = ReadKey();
}

void WaitKeyOrTap() {
  FlushKeys();
  const TapTarget wholeScreen{0, 0, 319, 199, KeyEnter, 0};
  OfferTaps(&wholeScreen, 1);
  LastKey = ReadKey();
}

void DrawCharAt(int x, int y, int colour, uint8_t ch) {
  SetColor(colour);
  OutTextXY(x, y, Text(1, static_cast<char>(ch)));
  SetColor(ColourBlack);
}

void DrawPanel(int x1, int y1, int x2, int y2, int colour) {
  SetFillStyle(SolidFill, colour);
  Bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  SetColor(ColourBlack);
  Rectangle(x1, y1, x2, y2);
}

void DrawTextBox(int x, int y, int colour, int charWidth, const Text& text) {
  int width = charWidth * static_cast<int>(text.size());
  DrawPanel(x - 2, y - 4, x + width + 2, y + 8, colour);
  OutTextXY(x, y, text);
}

int CentredTextX(int x, const Text& text) { return x - TextWidth(text) / 2; }

void ShowPanelMessage(int x1, int y1, int x2, int y2, int colour, int centreX, int y, const Text& text) {
  DrawPanel(x1, y1, x2, y2, colour);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  OutTextXY(CentredTextX(centreX, text), y, text);
}

void ToggleLine(int x1, int y1, int x2, int y2) {
  WalkPointerLine(x1, y1, x2, y2,
                  [](int x, int y) { PutPixel(x, y, GetPixel(x, y) == ColourBlack ? ColourPaper : ColourBlack); });
}

void ShowBackdrop() {
  SetLineStyle(SolidLn, 0, NormWidth);
  // In palette 0 the kept image is still the backdrop; any other mode means
  // a lesson had the screen, so decode the picture again.
  if (GetGraphMode() != CGAC0) {
    ReadPcxPicture(Text("anglpic\\quimbel.pcx"), BackdropImage, BackdropFileBuffer);
    RestartGraphics(CGAC0);
  }
  FlushKeys();
  PutImage(0, 0, BackdropImage, NormalPut);
  SetFillStyle(SolidFill, ColourBlack);
  Bar(315, 0, 320, 200);
}

void ShowBodyPicture() {
  LessonScope scope;  // the six picture buffers live only during this call
  uint8_t* topImage = LoadPccPicture(Text("anglpic\\haut_cor.pcc"));
  uint8_t* middleImage = LoadPccPicture(Text("anglpic\\milieu_c.pcc"));
  uint8_t* bottomImage = LoadPccPicture(Text("anglpic\\bas_corp.pcc"));
  if (GetGraphMode() != CGAC1) RestartGraphics(CGAC1);
  constexpr int right = ScreenWidth - 1, bottom = ScreenHeight - 1;
  SetFillStyle(SolidFill, ColourPaper);
  Bar(0, 0, right, bottom);
  PutImage(224, 0, topImage, NormalPut);
  PutImage(200, 90, middleImage, NormalPut);
  PutImage(210, 134, bottomImage, NormalPut);
  // White over the right-hand edge of the middle and bottom parts.
  Bar(right - 40, bottom - 120, right, bottom);
}
