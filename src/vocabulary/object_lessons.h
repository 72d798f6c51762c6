// The three object lessons of the dictionary.
#pragma once

void ClothesLesson();
void AnimalsLesson();
void MiscObjectsLesson();
