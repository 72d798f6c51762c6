// The persons of the course: the body picture (cut into its three parts),
// the teacher and the Englishman.
#pragma once
#include "canvas.h"

namespace persons {

// A piece of the body picture: its file, and the place of the screen it is
// cut from, which is where the program puts it back.
struct BodyPart {
  const char* file;
  int x;
  int y;
  int width;
  int height;
};
// In the order the program puts them on the screen.
extern const BodyPart BodyParts[3];

// The whole figure on a white 320 x 200 screen (palette 1).
Canvas DrawBody();
// The teacher, 96 x 80, white background (palette 1).
Canvas DrawTeacher();
// The Englishman, 96 x 89, colour-1 background (palette 0).
Canvas DrawEnglishman();

}  // namespace persons
