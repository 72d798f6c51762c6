// Keyboard, time and the text screen, as the course sees them.
#pragma once
#include <cstdint>

// True while a key (or the scan code half of an extended key) is waiting.
bool KeyPressed();
// Waits for a key. An ordinary key gives its CP437 code; an extended key
// gives 0, then its scan code on the next call; Ctrl-Break gives 3.
uint8_t ReadKey();
// The menu's keyboard layer: as ReadKey, but Ctrl-Break empties the buffer,
// writes "^C" and a line break to standard output and ends with exit code 255.
uint8_t MenuReadKey();
// Sleeps (virtual time in scripted runs).
void Delay(unsigned milliseconds);

enum { CO80 = 3 };
// Back to the 80 x 25 text screen: the window closes.
void TextMode(int mode);
