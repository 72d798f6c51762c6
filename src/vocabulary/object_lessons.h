// The three object lessons of the dictionary.
#pragma once
#include <cstdint>
#include "shell/quiz.h"

#include "vocabulary/object_items.h"

void ClothesLesson();
void AnimalsLesson();
void MiscObjectsLesson();

// One picture slot per object item (image, file buffer), filled on
// entry into the item's lesson; null outside it.
extern uint8_t* ObjectImages[ObjectItemCount + 1];
extern uint8_t* ObjectFileBuffers[ObjectItemCount + 1];

// theme: 0 clothes, 1 animals, 2 miscellaneous.
void DrawObjectPicture(int theme, int item);
// The word of an item in small letters or in capitals; no article is typed.
RightAnswers ObjectQuizAnswers(int item);
