// The table of the host's named keys.
#include "platform/private/host_keys.h"

namespace {

struct NamedHostKey {
  const char* name;       // the browser's KeyboardEvent.key
  const char* shortName;  // the key script's, or null
  HostKey key;
};

constexpr NamedHostKey kKeys[] = {
    {"Enter", nullptr, {HostKey::Code, KeyEnter}},
    {"Escape", "Esc", {HostKey::Code, KeyEsc}},
    {"Tab", nullptr, {HostKey::Code, KeyTab}},
    {"Backspace", "BS", {HostKey::Code, KeyBackspace}},
    {"ArrowUp", "Up", {HostKey::Extended, ScanUp}},
    {"ArrowDown", "Down", {HostKey::Extended, ScanDown}},
    {"ArrowLeft", "Left", {HostKey::Extended, ScanLeft}},
    {"ArrowRight", "Right", {HostKey::Extended, ScanRight}},
    {"Home", nullptr, {HostKey::Extended, ScanHome}},
    {"End", nullptr, {HostKey::Extended, ScanEnd}},
    {"PageUp", "PgUp", {HostKey::Extended, ScanPgUp}},
    {"PageDown", "PgDn", {HostKey::Extended, ScanPgDn}},
    // Ctrl+Pause reaches a browser as "Cancel" or as "Pause" with Ctrl held;
    // Pause alone is no key of the course.
    {"Pause", nullptr, {HostKey::Pause, KeyCtrlBreak}},
    {"Cancel", "Break", {HostKey::Break, KeyCtrlBreak}},
    // The function keys: F2 and F3 are the platform's speech keys, F11 the
    // full screen; the others are not in the table and stay the host's (a
    // browser's F5 reloads).
    {"F2", nullptr, {HostKey::SpeakAgain}},
    {"F3", nullptr, {HostKey::ToggleSpeech}},
    {"F11", nullptr, {HostKey::FullScreen}},
};

}  // namespace

bool SameKeyName(std::string_view a, const char* b) {
  if (b == nullptr || a.size() != std::char_traits<char>::length(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

HostKey HostKeyNamed(std::string_view name) {
  for (const NamedHostKey& named : kKeys)
    if (SameKeyName(name, named.name) || SameKeyName(name, named.shortName)) return named.key;
  return HostKey{};
}

HostKey HostKeyHeld(const HostKey& key, bool ctrl) {
  if (key.kind != HostKey::Pause) return key;
  return ctrl ? HostKey{HostKey::Break, KeyCtrlBreak} : HostKey{};
}

bool HostKeyEvent(const HostKey& key, HostEvent& event) {
  event = HostEvent{};
  switch (key.kind) {
    case HostKey::Code:
    case HostKey::Extended:
      event.kind = HostEvent::Key;
      event.code = key.code;
      event.extended = key.kind == HostKey::Extended;
      return true;
    case HostKey::Break: event.kind = HostEvent::Break; return true;
    case HostKey::SpeakAgain: event.kind = HostEvent::SpeakAgain; return true;
    case HostKey::ToggleSpeech: event.kind = HostEvent::ToggleSpeech; return true;
    case HostKey::NotOurs:
    case HostKey::FullScreen:
    case HostKey::Pause: return false;
  }
  return false;
}
