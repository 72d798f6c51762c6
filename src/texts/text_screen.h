// The texts' screen, shared by the writing of a text and the reordering
// exercise.
#pragma once

// The texts' picture (its buffers are given back at once).
void ShowGenePicture();
// The frame of piece 0 to 3 on the left, in `colour`; the colour is black
// again after.
void DrawPieceFrame(int piece, int colour);
