// Placeholder until the object lessons are built: the menu simply comes back.
#include "vocabulary/object_lessons.h"
void ClothesLesson() {}
void AnimalsLesson() {}
void MiscObjectsLesson() {}
