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
// A backend added is listed here, in src/platform/CMakeLists.txt's list of
// targets and in docs/ARCHITECTURE.md.
#pragma once
#include "platform/private/guard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboard.h"

// One thing the host reports.
struct HostEvent {
  enum Kind {
    None,          // the timeout passed (or nothing was waiting)
    Key,           // a key: `code` is its CP437 code, or its scan code if `extended`
    Break,         // Ctrl-Break (Ctrl+C, Ctrl+Pause)
    Quit,          // the window was closed or the process was asked to end
    SpeakAgain,    // F2 (or the page's "Écouter" key): say the current English
    ToggleSpeech,  // F3: automatic speech on or off
    Progress,      // F4 (or the page's own button): the progress screen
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
  // row by row, with `palette` giving index -> 0xRRGGBB (PaletteToPixels
  // turns them into the host's pixels). The platform calls it only when the
  // screen or its palette changed since the last call. The backend keeps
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
  virtual void ShowAutoSpeech(bool /*on*/) {}

  // While the program waits for a key: the screen's tap targets (OfferTaps
  // in keyboard.h), none once the wait is over. Only the page takes taps.
  virtual void ShowTapTargets(const std::vector<TapTarget>& /*targets*/) {}

  // Whether each frame shown is a trace line ({"ev":"frame"}): the window's,
  // whose cost the tests count in frames. The others' traces stay those of a
  // run with nothing shown, so the browser's trace equals the headless one.
  virtual bool TracesFrames() const { return false; }

  // Whether the host library turns SIGTERM and SIGINT into a Quit event
  // (SDL does): the platform then leaves those signals to it.
  virtual bool TakesTerminateSignals() const { return false; }

  // What a host may lack. These defaults do without, so a backend with no
  // voice and nothing kept between runs (headless) writes none of them.

  // The voice: the window's is espeak-ng played through SDL audio, the
  // page's the Web Speech API. Null when there is none; with a one-line
  // reason in `error` when the host has one that cannot start (no audio
  // device, no engine), and the course then runs silent.
  virtual std::unique_ptr<Voice> MakeVoice(std::string& /*error*/) { return nullptr; }

  // Small settings kept between runs (automatic speech on or off): the
  // window's in a file in the XDG config directory, the page's in local
  // storage. Scripted runs neither read nor write them, so tests stay
  // isolated. Load: false when the setting is not stored.
  virtual bool LoadSetting(const std::string& /*name*/, std::string& /*value*/) { return false; }
  virtual void SaveSetting(const std::string& /*name*/, const std::string& /*value*/) {}

  // A record was appended to the learner's record file `hostPath` in an
  // interactive run: the page keeps the file in its own storage and shows
  // it. The desktop's file is kept where it is: nothing to do.
  virtual void RecordKept(const std::string& /*hostPath*/, const std::string& /*learner*/) {}

  // Before the texts directory is listed: what other runs sharing the
  // host's storage changed since is brought in (the page's other tabs; their
  // texts are kept in the browser, each tab working on its own copy). The
  // window and headless share the disk itself: nothing to do.
  virtual void RefreshFiles() {}
};

// --- choosing a backend --------------------------------------------------
//
// Each backend file registers itself under a name with one line at its end:
//
//   static const BackendRegistration registered{"headless", BackendRole::Quiet, &MakeHeadless};
//
// and the program picks one by that name: LEXITUT_VIDEO=NAME, or, when it
// is unset, the edition's screen (the one registered as BackendRole::Screen:
// the SDL window on the desktop, the canvas in the browser) for a run at the
// keyboard and the quiet one for a scripted run. Adding a backend is its
// file, its target in src/platform/CMakeLists.txt and its name in
// LEXITUT_BACKENDS of each edition that has it; nothing in the platform
// changes (docs/ARCHITECTURE.md, "Adding a backend").

// What the command line asks of the backend being opened.
struct BackendOptions {
  bool fullScreen = false;  // open in the desktop's full-screen mode (F11, Alt+Enter)
};

// Null, with a one-line reason in `error`, when the backend cannot open
// (no display, say).
using BackendFactory = std::unique_ptr<Backend> (*)(const BackendOptions& options,
                                                    std::string& error);

enum class BackendRole {
  Screen,  // shows the course to someone at the keyboard: the default of interactive runs
  Quiet,   // shows nothing: the default of scripted runs
  Other,   // chosen only by name (a test's, a later host's)
};

struct BackendRegistration {
  BackendRegistration(const char* name, BackendRole role, BackendFactory factory);
};

// The backend registered under `name` ("" for the role's default: the screen
// when `scripted` is false, the quiet one when true). Null with the reason in
// `error` when there is none of that name (the reason lists the names there
// are) or it cannot open.
std::unique_ptr<Backend> OpenBackend(const std::string& name, bool scripted,
                                     const BackendOptions& options, std::string& error);
// Whether a backend of this name is registered; and the names, in order.
bool HasBackend(const std::string& name);
std::string BackendNames();

// Screenshots are written by the one shot writer the edition registers
// (PNG files on the desktop, the page in the browser), whatever backend
// shows the screen. `rgb`: ScreenWidth * ScreenHeight pixels of three bytes.
using ShotWriter = bool (*)(const std::string& path, const uint8_t* rgb, std::string& error);
struct ShotWriterRegistration {
  explicit ShotWriterRegistration(ShotWriter writer);
};
// False with the reason when no writer is registered or it fails.
bool WriteShotFile(const std::string& path, const uint8_t* indices, const uint32_t palette[4],
                   std::string& error);

// --- the screen's pixels in the host's byte order -------------------------
//
// Every backend and the shots turn the palette indices into colours the same
// way; each host wants its own byte order.
enum class PixelOrder {
  Rgb,     // three bytes a pixel: red, green, blue (PNG files, the page's shots)
  Rgba,    // four bytes: red, green, blue, 255 (a browser's ImageData)
  Argb32,  // one uint32_t a pixel, 0xFFRRGGBB in the machine's order (SDL's ARGB8888)
};
// Writes ScreenWidth * ScreenHeight pixels into `out`.
void PaletteToPixels(const uint8_t* indices, const uint32_t palette[4], PixelOrder order,
                     void* out);
