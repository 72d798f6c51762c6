// Sentences and texts: the sentence exercise and the learner's own texts.
#pragma once

#include "platform/text.h"

// The sentence exercise (sentences.cpp).
void SentenceMenu();
void RunSentenceExercise(const Text& theme);
void ShowStatusMessage(const Text& text);
void ShowSentenceTranslation(int n);

// The texts menu, writing and deleting a text (text_creation.cpp).
void TextsMenu();
void CreateText();
void DeleteText();
bool Confirm();
void DrawPieceFrame(int piece, int colour);
// The texts screen (picture only; its buffers are given back at once).
void ShowGenePicture();

// The reordering exercise (reorder.cpp).
void RunReorderExercise();
int SelectPiece();
