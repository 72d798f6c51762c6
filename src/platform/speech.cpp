// Hearing the English, on every edition: the text the screen teaches, the
// automatic-speech switch, and each utterance, which goes to the trace and,
// when there is one, to the voice.
#include "platform/speech.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/private/backend.h"
#include "platform/private/shared.h"

namespace {

constexpr const char* AutoSpeechSetting = "autospeech";

Backend* backend = nullptr;
std::unique_ptr<Voice> voice;
bool keepSetting = false;  // interactive runs remember the switch
bool autoSpeech = false;
Text current;  // as given, CP437

void Speak() {
  const std::string english = SpokenForm(current);
  if (english.empty()) return;
  TraceSpeak(english);
  TraceFlush();  // a driver on a pipe hears it at once, as the learner does
  if (voice != nullptr) voice->Say(english);
}

}  // namespace

std::string SpokenForm(const Text& english) {
  // The screens pad their texts with blanks (" sheep.", "TO BE  "); the
  // voice and the trace take the words with single blanks between them.
  std::string words;
  bool blank = false;
  for (char c : ToUtf8(english)) {
    if (c == ' ' || c == '\t') {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += c;
  }
  return words;
}

void SpeechStart(Backend* host, bool interactive) {
  backend = host;
  keepSetting = interactive && backend != nullptr;
  autoSpeech = false;
  current.clear();
  if (backend == nullptr) return;
  std::string error;
  voice = backend->MakeVoice(error);
  if (voice == nullptr && !error.empty())
    std::fprintf(stderr, "lexitut: no speech (%s); the course runs silent\n", error.c_str());
  if (keepSetting) {
    std::string value;
    autoSpeech = backend->LoadSetting(AutoSpeechSetting, value) && value == "on";
  }
  backend->ShowAutoSpeech(autoSpeech);
}

void SpeechStop() {
  voice.reset();
  backend = nullptr;
  keepSetting = false;
  current.clear();
}

void SpeakAgain() { Speak(); }

void ToggleSpeech() {
  autoSpeech = !autoSpeech;
  if (keepSetting) backend->SaveSetting(AutoSpeechSetting, autoSpeech ? "on" : "off");
  if (backend != nullptr) backend->ShowAutoSpeech(autoSpeech);
}

void SetSpokenText(const Text& english) {
  if (english == current) return;
  current = english;
  if (autoSpeech) Speak();
}
