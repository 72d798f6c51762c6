// The screen of the object lessons. Its help lines and message box, which
// the numbers and conjugation lessons share, are widgets/lesson_screen.h.
#pragma once
#include <cstdint>
#include "platform/text.h"
#include "vocabulary/object_items.h"

// The right-hand pictures, loaded by the object lessons on entry (image
// buffers in the CGA image layout); null outside a lesson.
extern uint8_t* UpperBodyImage;
extern uint8_t* TeacherImage;
extern uint8_t* EnglishmanImage;

void DrawObjectScreen(int mode);
void ShowObjectTranslation(const ObjectItem& item, const ObjectTheme& theme);
void ShowAnswerPrompt(const Text& text);
void ClearObjectTranslation();
void ClearSentenceLine();

// The articles of an item's French sentence and of its pronunciation guide.
struct TranslationArticles {
  Text french;
  Text pronunciation;
};
TranslationArticles ChooseTranslationArticles(const ObjectItem& item);
// The four lines that ShowObjectTranslation writes, for tests.
void ObjectTranslationLines(const ObjectItem& item, const ObjectTheme& theme, Text lines[4]);
// Plural in English: no English article, the English lines' plural forms.
bool IsEnglishPlural(const ObjectItem& item);
// The text of a caption for one thing or several.
const char* FormFor(const Forms& forms, bool many);
