// The colours lesson: ten colour words on a guitar repainted for each colour.
#pragma once
#include <cstdint>
#include "platform/text.h"
#include "widgets/quiz.h"
#include "vocabulary/word_table.h"

constexpr int ColourCount = 10;
// Colours 1..10 (index 0 unused), filled on every entry to the lesson.
extern WordEntry ColourTable[ColourCount + 1];
// The decoded guitar picture (an ImageBuffer), held while the lesson runs.
extern uint8_t* GuitarImage;

void FillColourTable();
// The graphics mode in which colour n is shown: 0 for 1..4, 1 for 5..10.
int ColourMode(int n);
void PaintGuitar(int n);
void DitherGuitar();
void ShowGuitarMessage(const Text& text);
void ShowColourWord(const Text& text);
void ShowColourTranslation(int n);
void ColourConsultation();
QuizScore ColourQuiz();
// The word of colour n in small letters or in capitals.
RightAnswers ColourQuizAnswers(int n);

// The checkerboard colour for a pixel of colour 1, from its left, upper and
// upper right neighbours (already converted).
int DitherColour(int left, int up, int upRight);
