// The host's keys as the course gets them: one table for the key script's
// names, the window's keys and the browser's, so that each key (F2 and F3
// included) is decided in one place.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/private/guard.h"
#include "platform/private/backend.h"
#include "platform/codes.h"

// What a named key of the host does.
struct HostKey {
  enum Kind : uint8_t {
    NotOurs,       // left to the host: the browser keeps its F5, the window drops it
    Code,          // an ordinary key: `code` is its CP437 code
    Extended,      // an extended key: 0, then the scan code `code`
    Break,         // Ctrl-Break
    SpeakAgain,    // say the current English again; never in the keyboard buffer
    ToggleSpeech,  // automatic speech on or off; never in the keyboard buffer
    FullScreen,    // the window's full-screen switch (a browser has its own)
    Pause,         // Ctrl-Break with Ctrl held; alone, nothing (HostKeyHeld)
  };
  Kind kind = NotOurs;
  uint8_t code = 0;
  bool operator==(const HostKey&) const = default;
};

// A key by its name, in either spelling the table knows: the browser's
// (KeyboardEvent.key: "Enter", "Escape", "ArrowUp", "PageDown", "F2") or the
// key script's short one ("Esc", "Up", "PgDn", "BS", "Break"). Letter case
// does not matter. Typed characters are not names: they are their own code.
HostKey HostKeyNamed(std::string_view name);
// The key as pressed with Ctrl held or not: Pause is Ctrl-Break only with
// Ctrl (a child's stray Pause must not end the course), else the host's.
// Every other key is unchanged.
HostKey HostKeyHeld(const HostKey& key, bool ctrl);
// Two key names are the same, letter case ignored; false when `b` is null.
bool SameKeyName(std::string_view a, const char* b);

// The event a backend reports for a key of the course; false for a key the
// backend keeps (NotOurs, FullScreen).
bool HostKeyEvent(const HostKey& key, HostEvent& event);
