// The persons of the course: the body picture (cut into its three parts),
// the teacher and the Englishman.
#pragma once
#include "canvas.h"

namespace persons {

// The four colours of palette 1 (the body, the teacher) and of palette 0
// (the Englishman).
inline constexpr uint8_t Black = 0;
inline constexpr uint8_t Cyan = 1, Magenta = 2, White = 3;
inline constexpr uint8_t Green = 1, Red = 2, Yellow = 3;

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
