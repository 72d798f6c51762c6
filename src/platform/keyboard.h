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
// Taps on the screen (a touch screen, a mouse on the page). Until the next
// key is read, a tap inside one of these rectangles (screen pixels, both
// corners included) types its `key`, then its `thenKey` if not 0, as if
// typed on the keyboard; the first target that holds the tap wins. Hosts
// without a pointer, and scripted runs, ignore the offer; it is never
// traced, so it changes no run.
struct TapTarget {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t key = 0, thenKey = 0;
};
void OfferTaps(const TapTarget* targets, int count);
// Sleeps (virtual time in scripted runs).
void Delay(unsigned milliseconds);

enum { CO80 = 3 };
// Back to the 80 x 25 text screen, the only one (`mode` is not read): the
// window closes.
void TextMode(int mode);
