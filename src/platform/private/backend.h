// The one interface between the platform layer and its backends.
//
// A backend shows the 320 x 200 framebuffer and delivers what the host's
// keyboard and window do. The platform calls it only from the program's one
// thread, and only at the moments the program waits: Present() before a key
// wait or a Delay, never after each drawing primitive. Waiting is always done
// by sleeping in the operating system (a blocking event wait with a timeout),
// never by a polling loop, so a course left on a menu uses no CPU.
//
// Backends, each a target of its own with its own libraries
// (src/platform/CMakeLists.txt); the program links in its edition's
// (LEXITUT_BACKENDS in the top CMakeLists.txt):
//   headless    (backends/headless.cpp)   shows nothing; used by scripted runs.
//   window      (backends/sdl_window.cpp) an SDL2 window, with the desktop's
//                                         voice (backends/espeak_voice.cpp,
//                                         espeak-ng played through SDL audio)
//                                         and settings file
//                                         (backends/settings_file.cpp); the
//                                         window and the voice are the only
//                                         files that include SDL headers.
//   canvas      (backends/canvas.cpp)     the browser page, its voice and its
//                                         settings; the only file (with its
//                                         JS library) that touches browser
//                                         APIs.
// Screenshots (backends/png_shot.cpp) are written with libpng, independent
// of the backend; in the browser the canvas hands them to the page.
#pragma once
#include "platform/private/guard.h"

#include <cstdint>
#include <memory>
#include <string>

// One thing the host reports.
struct HostEvent {
  enum Kind {
    None,   // the timeout passed (or nothing was waiting)
    Key,    // a key: `code` is its CP437 code, or its scan code if `extended`
    Break,  // Ctrl-Break (Ctrl+C, Ctrl+Pause)
    Quit,   // the window was closed or the process was asked to end
    SpeakAgain,   // F2 (or the page's "Écouter" key): say the current English
    ToggleSpeech, // F3: automatic speech on or off
  };
  Kind kind = None;
  uint8_t code = 0;
  bool extended = false;  // arrows, Home, End, PgUp, PgDn: 0 then `code`
};

// A voice that says English aloud. Say() returns at once (synthesis runs off
// the program's thread or in the host) and stops whatever was being said.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Say(const std::string& englishUtf8) = 0;
  virtual void Stop() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the framebuffer: ScreenWidth * ScreenHeight palette indices 0..3,
  // row by row, with `palette` giving index -> 0xRRGGBB. The backend keeps
  // what it needs to show it again (after a resize or an expose) by itself.
  virtual void Present(const uint8_t* indices, const uint32_t palette[4]) = 0;

  // Sleeps in the OS until the host reports something or `timeoutMs`
  // milliseconds pass (negative: no limit). Events that concern only the
  // backend (resize, expose, the full-screen toggle) are handled inside and
  // do not end the wait. Returns None when the time is up.
  virtual HostEvent WaitEvent(int timeoutMs) = 0;

  // The next event already waiting, without sleeping; None when there is
  // none. Used by KeyPressed and to notice a closed window in scripted runs.
  virtual HostEvent PollEvent() = 0;

  // The text screen comes back: the window closes. Later calls of Present
  // show nothing; may be called more than once.
  virtual void Close() = 0;

  // Automatic speech was turned on or off: the window says so in its title
  // bar, the page beside the screen. Headless: nothing.
  virtual void ShowAutoSpeech(bool on) {}

  // How many frames the backend has shown so far: a frame is shown only
  // when the screen changed since the last one. Headless: none.
  virtual int FramesPresented() const { return 0; }

  // What a host may lack. These defaults do without, so a backend with no
  // voice and nothing kept between runs (headless) writes none of them.

  // The voice: the window's is espeak-ng played through SDL audio, the
  // page's the Web Speech API. Null when there is none; with a one-line
  // reason in `error` when the host has one that cannot start (no audio
  // device, no engine), and the course then runs silent.
  virtual std::unique_ptr<Voice> MakeVoice(std::string& error) { return nullptr; }

  // Small settings kept between runs (automatic speech on or off): the
  // window's in a file in the XDG config directory, the page's in local
  // storage. Scripted runs neither read nor write them, so tests stay
  // isolated. Load: false when the setting is not stored.
  virtual bool LoadSetting(const std::string& name, std::string& value) { return false; }
  virtual void SaveSetting(const std::string& name, const std::string& value) {}

  // Before the texts directory is listed: what other runs sharing the
  // host's storage changed since is brought in (the page's other tabs; their
  // texts are kept in the browser, each tab working on its own copy). The
  // window and headless share the disk itself: nothing to do.
  virtual void RefreshFiles() {}
};

// Each made by the backend the program links in: the window's factory by
// the window on the desktop and by the canvas in the browser, the shots by
// png_shot and by the canvas.
std::unique_ptr<Backend> MakeHeadlessBackend();
// Null, with a one-line reason in `error`, when no display can be opened.
// `fullScreen`: the window opens in the desktop's full-screen mode (the one
// F11 and Alt+Enter toggle).
std::unique_ptr<Backend> MakeWindowBackend(std::string& error, bool fullScreen = false);

// Writes a 320 x 200 PNG of the indices in real colours. False, with the
// reason in `error`, when the file cannot be written.
bool WritePngShot(const std::string& path, const uint8_t* indices, const uint32_t palette[4],
                  std::string& error);
