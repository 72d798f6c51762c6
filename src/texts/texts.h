// Sentences and texts: the sentence exercise and the learner's own texts.
#pragma once

#include "platform/text.h"
#include "widgets/quiz.h"
#include "texts/text_files.h"

// The sentence exercise (sentences.cpp).
void SentenceMenu();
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

// The reordering exercise (reorder.cpp): a text chosen, its four pieces
// picked back in order, then one key (none after Esc). Its counts are for
// the score screen, which is not shown when the exercise was left.
// `chosen`, when given, receives the text's name.
QuizScore RunReorderExercise(Text* chosen = nullptr);
// Moves the marker over the four frames until Enter or Esc; returns the
// frame's number (1 to 4). `shownPieces`: the text of each frame, which is
// what F2 says while the marker is on it.
int SelectPiece(const Text (&shownPieces)[PieceCount]);
