// The pieces of a lesson screen that the object, numbers and conjugation
// lessons share: the help lines under the picture, the message box above it,
// and the speech bubble beside a person.
#pragma once
#include "platform/text.h"

// The help lines at the bottom left: <ENTER>, <TAB>, <ESC>.
void ShowLessonHelp();
void ClearLessonHelp();
// A message ("BRAVO!", "NON", ...) centred in the box at the top left.
void ShowLessonMessage(const Text& text);
// The message for a second ("BRAVO!", "NON" after an answer).
void FlashLessonMessage(const Text& text);
void ClearLessonMessage();

// An outlined speech bubble: an ellipse and a tail of two lines from the
// ellipse's edge to the tip, drawn in black in thin lines.
struct SpeechBubble {
  int x, y, xRadius, yRadius;
  int rootX1, rootY1, rootX2, rootY2;  // the tail's two roots on the edge
  int tipX, tipY;
};
void DrawSpeechBubble(const SpeechBubble& bubble);
