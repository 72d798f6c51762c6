// The one table of the host's named keys, which the key script, the window
// and the browser all read.
#include "platform/private/host_keys.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* name;
  HostKey key;
};

}  // namespace

TEST(HostKeys, NamesGiveTheCourseItsCodes) {
  const NameCase cases[] = {
      // Ordinary keys: their code.
      {"Enter", {HostKey::Code, 13}},
      {"Escape", {HostKey::Code, 27}},
      {"Esc", {HostKey::Code, 27}},
      {"Tab", {HostKey::Code, 9}},
      {"Backspace", {HostKey::Code, 8}},
      {"BS", {HostKey::Code, 8}},
      // Extended keys: their scan code, in both spellings.
      {"ArrowUp", {HostKey::Extended, 72}},
      {"Up", {HostKey::Extended, 72}},
      {"ArrowDown", {HostKey::Extended, 80}},
      {"Down", {HostKey::Extended, 80}},
      {"ArrowLeft", {HostKey::Extended, 75}},
      {"Left", {HostKey::Extended, 75}},
      {"ArrowRight", {HostKey::Extended, 77}},
      {"Right", {HostKey::Extended, 77}},
      {"Home", {HostKey::Extended, 71}},
      {"End", {HostKey::Extended, 79}},
      {"PageUp", {HostKey::Extended, 73}},
      {"PgUp", {HostKey::Extended, 73}},
      {"PageDown", {HostKey::Extended, 81}},
      {"PgDn", {HostKey::Extended, 81}},
      // Ctrl-Break: the browser's Ctrl+Pause, the script's name; Pause is
      // Ctrl-Break only with Ctrl held (HostKeyHeld below).
      {"Pause", {HostKey::Pause, 3}},
      {"Cancel", {HostKey::Break, 3}},
      {"Break", {HostKey::Break, 3}},
      // The function keys.
      {"F1", {}},
      {"F2", {HostKey::SpeakAgain}},
      {"F3", {HostKey::ToggleSpeech}},
      {"F5", {}},
      {"F11", {HostKey::FullScreen}},
      {"F12", {}},
      // Letter case does not matter.
      {"ENTER", {HostKey::Code, 13}},
      {"arrowleft", {HostKey::Extended, 75}},
      {"f2", {HostKey::SpeakAgain}},
      // Not names of the table: characters, the script's own words, near misses.
      {"", {}},
      {"a", {}},
      {"<", {}},
      {"lt", {}},
      {"Ahead", {}},
      {"Ente", {}},
      {"Enter ", {}},
      {"F", {}},
      {"F13", {}},
      {"NumpadEnter", {}},
      {"Unidentified", {}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HostKey key = HostKeyNamed(c.name);
    EXPECT_EQ(key.kind, c.key.kind);
    EXPECT_EQ(key.code, c.key.code);
  }
}

TEST(HostKeys, PauseBreaksOnlyWithCtrl) {
  const HostKey pause = HostKeyNamed("Pause");
  EXPECT_EQ(HostKeyHeld(pause, true), (HostKey{HostKey::Break, 3}));
  EXPECT_EQ(HostKeyHeld(pause, false), HostKey{});
  HostEvent event;
  EXPECT_FALSE(HostKeyEvent(pause, event)) << "never reported unresolved";
  // Ctrl changes no other key.
  for (const char* name : {"Cancel", "Enter", "ArrowUp", "F2"})
    for (bool ctrl : {false, true}) EXPECT_EQ(HostKeyHeld(HostKeyNamed(name), ctrl), HostKeyNamed(name)) << name;
}

TEST(HostKeys, BackendsReportTheCourseKeysAndKeepTheRest) {
  struct EventCase {
    HostKey key;
    bool reported;
    HostEvent::Kind kind;
    uint8_t code;
    bool extended;
  };
  const EventCase cases[] = {
      {{HostKey::Code, 13}, true, HostEvent::Key, 13, false},
      {{HostKey::Extended, 72}, true, HostEvent::Key, 72, true},
      {{HostKey::Break, 3}, true, HostEvent::Break, 0, false},
      {{HostKey::SpeakAgain}, true, HostEvent::SpeakAgain, 0, false},
      {{HostKey::ToggleSpeech}, true, HostEvent::ToggleSpeech, 0, false},
      {{HostKey::FullScreen}, false, HostEvent::None, 0, false},
      {{HostKey::NotOurs}, false, HostEvent::None, 0, false},
      {{HostKey::Pause, 3}, false, HostEvent::None, 0, false},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.key.kind));
    HostEvent event;
    event.kind = HostEvent::Quit;  // whatever was there before is replaced
    EXPECT_EQ(HostKeyEvent(c.key, event), c.reported);
    EXPECT_EQ(event.kind, c.kind);
    EXPECT_EQ(event.code, c.code);
    EXPECT_EQ(event.extended, c.extended);
  }
}
