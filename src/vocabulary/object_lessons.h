// The object lessons of the dictionary, one for each theme of the item table
// (object_items.def): picture loading, the framed picture, the consultation
// and the quiz.
#pragma once
#include <cstdint>
#include <span>

#include "platform/text.h"
#include "widgets/quiz.h"
#include "vocabulary/object_items.h"

// A theme's lesson with its items, which any table may give; the second
// form takes the theme's rows of the course's own table.
void RunObjectLesson(const ObjectTheme& theme, std::span<const ObjectItem> items);
void RunObjectLesson(const ObjectTheme& theme);

// The item's picture in its frame, as its theme draws it (image may be null).
void DrawObjectPicture(const ObjectTheme& theme, const ObjectItem& item, const uint8_t* image);
// The item's picture file: "anglpic\" and the first 8 letters of the French word.
Text ObjectPictureName(const ObjectItem& item);
// The word of an item in small letters or in capitals; no article is typed.
RightAnswers ObjectQuizAnswers(const ObjectItem& item);
