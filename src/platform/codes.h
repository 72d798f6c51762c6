// The course's key codes and the screen's palette indices, by name. Every
// comparison with a key the learner pressed and every colour the program
// draws in uses these, so a number never has to be remembered.
#pragma once
#include <cstdint>

// What ReadKey (and so LastKey) gives for the keys the course reacts to.
// Digits and letters are their own characters ('0', 'a').
enum KeyCode : uint8_t {
  KeyExtended = 0,  // an extended key: its scan code follows
  KeyCtrlBreak = 3,
  KeyBackspace = 8,
  KeyTab = 9,
  KeyEnter = 13,
  KeyEsc = 27,
};

// The scan code read after KeyExtended, for the keys the course reacts to.
// The function keys never reach the keyboard buffer: the platform keeps them.
enum ScanCode : uint8_t {
  ScanHome = 71,
  ScanUp = 72,
  ScanPgUp = 73,
  ScanLeft = 75,
  ScanRight = 77,
  ScanEnd = 79,
  ScanDown = 80,
  ScanPgDn = 81,
};

// The four palette indices. The screen shows them in one of two palettes:
// palette 1 (most screens) is black, light cyan, light magenta, white;
// palette 0 (the animals) is black, light green, light red, yellow.
enum PaletteIndex : uint8_t {
  ColourBlack = 0,       // text, outlines
  ColourBackground = 1,  // the screen's ground: light cyan or light green
  ColourHighlight = 2,   // corrections, the marker: light magenta or light red
  ColourPaper = 3,       // boxes and help areas: white or yellow
};
