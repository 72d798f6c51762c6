/*
 * Draws and wipes the fixed boxes around a lesson's picture; line style, fill and colour are
 * shared drawing state that carries over from one call to the next.
 */
#include "widgets/lesson_screen.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "widgets/widgets.h"

void ShowLessonHelp() {
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawPanel(0, 163, 173, 200, ColourPaper);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  OutTextXY(0, 165, "<ENTER> prochain objet");
  OutTextXY(0, 173, "<TAB> traduction");
  OutTextXY(0, 181, Cp437("     /phonétique"));
  OutTextXY(0, 189, "<ESC> sortir");
}

// Bar paints in the fill style last set, so a caller that has changed it since the panel was drawn
// gets that colour here.
void ClearLessonHelp() { Bar(0, 162, 173, 200); }

void ShowLessonMessage(const Text& text) { ShowPanelMessage(19, 11, 150, 31, ColourPaper, 85, 17, text); }

void FlashLessonMessage(const Text& text) {
  ShowLessonMessage(text);
  Delay(1000);
}

void ClearLessonMessage() {
  Bar(18, 10, 151, 32);
  SetColor(ColourBlack);
  SetLineStyle(SolidLn, 0, ThickWidth);
  // The bar wiped the top of the divider; its line style stays thick (kept
  // on purpose, DESIGN-NOTES.md#thick-message).
  Line(175, 8, 175, 40);
}

// Sets the thin style itself, since ClearLessonMessage leaves thick lines behind.
void DrawSpeechBubble(const SpeechBubble& bubble) {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(ColourBlack);
  Ellipse(bubble.x, bubble.y, 0, 360, bubble.xRadius, bubble.yRadius);
  Line(bubble.rootX1, bubble.rootY1, bubble.tipX, bubble.tipY);
  Line(bubble.rootX2, bubble.rootY2, bubble.tipX, bubble.tipY);
}
