// The desktop voice, with a watch on its latency for the speech benchmark.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

// As MakeVoice; `firstSound` (may be null) is called on the synthesis thread
// each time the first sound of an utterance has been queued for playing.
std::unique_ptr<Voice> MakeEspeakVoice(std::string& error, void (*firstSound)());
