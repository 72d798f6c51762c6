// The keyboard and the text screen as the course sees them: a keyboard
// buffer filled from the host (a window's keys, or a key script), the
// extended-key and Ctrl-Break rules, and Delay.
#include "platform/keyboard.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <vector>

#include "platform/private/backend.h"
#include "platform/codes.h"
#include "platform/private/shared.h"
#include "platform/private/script.h"

namespace {

Backend* backend = nullptr;
KeyScript* script = nullptr;
bool virtualTime = true;
int64_t virtualClock = 12LL * 60 * 60 * 1000;  // 12:00:00.00, so runs repeat
std::deque<uint8_t> buffer;                    // the codes ReadKey will return, in order
bool breakPending = false;                     // Ctrl-Break seen, not yet acted on by the menu
bool quitRequested = false;                    // the window was closed
constexpr std::size_t BufferRoom = 32;
std::vector<TapTarget> taps;  // offered for the next key read

void CheckQuit() {
  if (quitRequested || terminateRequested) EndProgram(0);
}

void Type(bool brk, bool extended, uint8_t code) {
  if (brk) {
    breakPending = true;
    buffer.push_back(KeyCtrlBreak);
    return;
  }
  if (buffer.size() + (extended ? 2 : 1) > BufferRoom) return;  // a full buffer drops keys
  if (extended) buffer.push_back(KeyExtended);
  buffer.push_back(code);
}

void ShowProgress();
bool inProgress = false;     // the progress screen is up
bool progressShown = false;  // it was shown since the program last looked

void Handle(const HostEvent& event) {
  switch (event.kind) {
    case HostEvent::Key: Type(false, event.extended, event.code); break;
    case HostEvent::Break: Type(true, false, KeyCtrlBreak); break;
    case HostEvent::Quit: quitRequested = true; break;
    // The speech keys are the platform's own: they never reach the buffer,
    // so no lesson sees them and a field, a menu or a flush is unchanged.
    case HostEvent::SpeakAgain: SpeakAgain(); break;
    case HostEvent::ToggleSpeech: ToggleSpeech(); break;
    case HostEvent::Progress: ShowProgress(); break;
    case HostEvent::None: break;
  }
}

// A key of the script; false when it was a speech key, which the program
// never reads.
bool TypeScriptKey(const ScriptKey& key) {
  switch (key.speech) {
    case SpeechKey::SpeakAgain: SpeakAgain(); return false;
    case SpeechKey::ToggleSpeech: ToggleSpeech(); return false;
    case SpeechKey::Progress: ShowProgress(); return inProgress;  // F4 on the screen: Esc
    case SpeechKey::None: break;
  }
  Type(key.brk, key.extended, key.code);
  return true;
}

// F4: the progress screen over whatever the program shows, with a keyboard
// of its own, so the keys typed before it stay for the lesson and those
// typed on it never reach the lesson. Afterwards the screen and the drawing
// state are given back exactly; F4 on the screen itself leaves it like Esc.
// A change of learner unwinds to the main menu.
void ShowProgress() {
  if (!ProgressScreenSet()) return;
  if (inProgress) {
    Type(false, false, KeyEsc);
    return;
  }
  inProgress = true;
  std::deque<uint8_t> kept;
  kept.swap(buffer);
  KeepGraphics();
  const Text spoken = KeptSpokenText();
  const bool changed = RunProgressScreen();
  GiveBackSpokenText(spoken);
  inProgress = false;
  buffer.swap(kept);
  if (changed) {
    buffer.clear();
    breakPending = false;
    throw CourseRestart{};
  }
  GiveBackGraphics();
  progressShown = true;
}

// Takes what the host has already reported, without waiting. In a scripted
// run the window's keys are ignored, but closing it still ends the program.
void DrainHost() {
  if (backend == nullptr) return;
  for (;;) {
    const HostEvent event = backend->PollEvent();
    if (event.kind == HostEvent::None) break;
    if (script != nullptr && event.kind != HostEvent::Quit) continue;
    Handle(event);
  }
}

void TakeTypedAhead() {
  if (script == nullptr) return;
  ScriptKey key;
  while (script->TakeAhead(key)) TypeScriptKey(key);
}

// The wait goes on over the screen given back: shown (and shot) again.
void ShowAgainAfterProgress() {
  if (!progressShown) return;
  progressShown = false;
  ShowScreenAndTraceWait();
  TraceFlush();
}

// The program blocks for a key with the buffer empty: show the screen, say
// so in the trace, and sleep until a key comes.
void WaitForKey() {
  ShowScreenAndTraceWait();
  TraceFlush();
  if (script != nullptr) {
    for (;;) {
      DrainHost();
      CheckQuit();
      ScriptKey key;
      std::string error;
      switch (script->Next(key, error)) {
        case KeyScript::Got:
          if (TypeScriptKey(key)) return;
          ShowAgainAfterProgress();
          break;  // a speech key: the program still waits
        case KeyScript::UsedUp:
          std::fflush(stdout);
          std::fprintf(stderr, "lexitut: key script used up\n");
          EndProgram(124);
        case KeyScript::Fault:
          std::fflush(stdout);
          std::fprintf(stderr, "%s\n", error.c_str());
          EndProgram(2);
        case KeyScript::Interrupted: break;  // look at the signal, then read on
      }
    }
  }
  if (!taps.empty()) backend->ShowTapTargets(taps);
  while (buffer.empty()) {
    Handle(backend->WaitEvent(-1));
    CheckQuit();
    if (buffer.empty()) ShowAgainAfterProgress();
  }
  if (!taps.empty()) backend->ShowTapTargets({});
}

}  // namespace

void KeyboardStart(Backend* host, KeyScript* keys, bool virtualClockOn) {
  backend = host;
  script = keys;
  virtualTime = virtualClockOn;
  virtualClock = 12LL * 60 * 60 * 1000;
  buffer.clear();
  taps.clear();
  breakPending = false;
  quitRequested = false;
  inProgress = false;
  progressShown = false;
}

void KeyboardStop() {
  backend = nullptr;
  script = nullptr;
  buffer.clear();
}

bool VirtualTime() { return virtualTime; }
int64_t VirtualClock() { return virtualClock; }
void SetVirtualClockForTest(int64_t milliseconds) { virtualClock = milliseconds; }

bool KeyPressed() {
  TakeTypedAhead();
  if (script == nullptr) DrainHost();
  return !buffer.empty();
}

uint8_t ReadKey() {
  CheckQuit();
  TakeTypedAhead();
  if (script == nullptr) DrainHost();
  if (buffer.empty()) WaitForKey();
  const uint8_t code = buffer.front();
  buffer.pop_front();
  taps.clear();
  TraceKey(code);
  return code;
}

void OfferTaps(const TapTarget* targets, int count) {
  taps.assign(targets, targets + (count > 0 ? count : 0));
}

namespace {

[[noreturn]] void ActOnBreak() {
  buffer.clear();
  breakPending = false;
  std::fputs("^C\n", stdout);
  EndProgram(255);
}

}  // namespace

uint8_t MenuReadKey() {
  if (breakPending) ActOnBreak();
  const uint8_t code = ReadKey();
  if (breakPending) ActOnBreak();
  return code;
}

void Delay(unsigned milliseconds) {
  TraceDelay(milliseconds);
  CheckQuit();
  PresentScreen();
  if (virtualTime) {
    virtualClock += milliseconds;
    if (backend != nullptr) DrainHost();
    CheckQuit();
    return;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  TraceFlush();
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) break;
    Handle(backend->WaitEvent(static_cast<int>(left)));
    CheckQuit();
  }
}

void TextMode(int /*mode*/) {
  if (backend != nullptr) backend->Close();
}
