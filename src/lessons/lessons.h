// The themed lessons of the dictionary: colours, numbers and the body.
#pragma once

void ColoursLesson();
void NumbersLesson();
void BodyLesson();
// Sets the body labels; called once at start-up.
void LoadBodyLabels();
