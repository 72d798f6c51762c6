// Placeholder until the themed lessons are built: the menu simply comes back.
#include "lessons/lessons.h"
void ColoursLesson() {}
void NumbersLesson() {}
void BodyLesson() {}
void LoadBodyLabels() {}
