// Hearing the English: what the program tells the platform about the English
// its screen teaches. The platform keeps the last text it was given; F2 says
// it (again, from the beginning), and when automatic speech is on (F3) each
// new text is said as it is given. F2 and F3 are caught by the platform
// before the keyboard buffer, so no lesson ever reads them.
#pragma once
#include "platform/text.h"

// The English now shown (CP437, as drawn). An empty text means the screen
// teaches nothing to hear (a menu): F2 then says nothing. Giving the same
// text again while it is current is not a new text.
void SetSpokenText(const Text& english);
