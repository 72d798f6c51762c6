// Previews for the artist: each picture and mock-ups of the screens that show
// it (bubbles, pointer lines, label bands), as PPM files.
#pragma once
#include <string>

#include "canvas.h"

namespace persons {

bool WritePreviews(const std::string& dir, const Canvas& body, const Canvas& teacher, const Canvas& englishman);

}  // namespace persons
