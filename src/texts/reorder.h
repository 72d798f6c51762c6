// The reordering exercise (reorder.cpp): a text chosen, its four pieces
// picked back in order, then one key (none after Esc).
#pragma once

#include "platform/text.h"
#include "texts/text_files.h"
#include "widgets/quiz.h"

// Its counts are for the score screen, which is not shown when the
// exercise was left.
QuizScore RunReorderExercise();
// Moves the marker over the four frames until Enter or Esc; returns the
// frame's number (1 to 4). `shownPieces`: the text of each frame, which is
// what F2 says while the marker is on it.
int SelectPiece(const Text (&shownPieces)[PieceCount]);
