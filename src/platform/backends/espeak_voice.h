// The desktop voice: espeak-ng played through SDL audio, the window's
// MakeVoice; and its one extra, a watch on its latency, for the speech
// benchmark (scripts/bench-speech).
#pragma once
#include <memory>
#include <string>

#include "platform/private/backend.h"

// Null, with a one-line reason in `error`, when there is no audio device or
// no engine, or when another voice is speaking.
std::unique_ptr<Voice> MakeEspeakVoice(std::string& error);

// From now on, `firstSound` (null: none) is called on the synthesis thread
// each time the first sound of an utterance has been queued for playing.
void WatchFirstSound(void (*firstSound)());
