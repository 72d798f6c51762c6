// The desktop voice's one extra: a watch on its latency, for the speech
// benchmark (scripts/bench-speech).
#pragma once

// From now on, `firstSound` (null: none) is called on the synthesis thread
// each time the first sound of an utterance has been queued for playing.
void WatchFirstSound(void (*firstSound)());
