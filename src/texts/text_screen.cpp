// The texts' screen, shared by the writing of a text and the reordering
// exercise: its picture and the four frames of a text's pieces.
#include "texts/text_screen.h"

#include "pictures/pictures.h"
#include "platform/codes.h"
#include "platform/graph.h"
#include "platform/runtime.h"

void ShowGenePicture() {
  LessonScope pictureScope;
  PutImage(0, 0, LoadPcxPicture(Text("anglpic\\gene.pcx")), NormalPut);
}

void DrawPieceFrame(int piece, int colour) {
  SetColor(colour);
  MoveTo(11, 13 + 40 * piece);
  LineRel(132, 0);
  LineRel(0, 40);
  LineRel(-132, 0);
  LineRel(0, -40);
  SetColor(ColourBlack);
}
