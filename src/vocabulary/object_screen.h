// The shared screen of the object lessons, also used by the numbers and
// conjugation lessons (help lines, message box).
#pragma once
#include "platform/text.h"

void DrawObjectScreen(int mode);
void ShowObjectTranslation(int item, int kind);  // kind: 1 object, 2 animal, 3 clothes
void ShowLessonHelp();
void ShowLessonMessage(const Text& text);
void ClearLessonMessage();
void ShowAnswerPrompt(const Text& text);
void ClearObjectTranslation();
void ClearLessonHelp();
void ClearSentenceLine();
