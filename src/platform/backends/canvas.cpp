// The browser backend: the page's canvas, its keyboard and touch keys, the
// Web Speech voice, the settings in local storage, the texts other tabs
// saved and the files the page imports. With its JS library
// (web/canvas.js) the only way the program reaches the browser; the page
// around it (web/index.html, page.js, setup.js) starts the program, keeps
// its files in IndexedDB and offers export, import and scripted runs.
//
// In the web edition this backend is the course's screen: PlatformMain
// opens it as it opens the SDL window on the desktop, and scripted runs use
// it the same way (LEXITUT_VIDEO=canvas), so the browser runs the very code
// the desktop runs.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/private/backend.h"
#include "platform/graph.h"
#include "platform/private/shared.h"
#include "platform/private/host_keys.h"
#include "platform/host_files.h"
#include "platform/text.h"

extern "C" {
// canvas.js. Events are packed in one number (see PageEvent below).
void lexitut_present(const uint8_t* rgba);
int lexitut_wait_event(int timeoutMs);  // suspends the program (Asyncify)
int lexitut_poll_event();
void lexitut_close_screen();
int lexitut_speech_available();
void lexitut_say(const char* utf8);
void lexitut_stop_speech();
void lexitut_show_auto_speech(int on);
int lexitut_load_setting(const char* name, char* value, int room);
void lexitut_save_setting(const char* name, const char* value);
void lexitut_shot(const char* name, const uint8_t* rgb, int size);
// Six numbers a target: x1, y1, x2, y2 and the two packed keys (0: none).
void lexitut_tap_targets(const int32_t* targets, int count);
void lexitut_refresh_files();  // suspends the program (Asyncify) until done
void lexitut_keep_record(const char* path, const char* learner);
}

namespace {

// True while the page hands the course a file (lexitut_hand_file).
bool inHostCall = false;

// The packed events: the kind in the top byte; a typed character's Unicode
// code point, or a named key's HostKey kind and code.
enum PageEvent {
  PageNone = 0,
  PageTyped = 1,  // a character: its code point in the low 24 bits
  PageNamed = 2,  // a named key: HostKey::Kind in bits 8-15, its code below
};

// The modifiers canvas.js passes with a key.
enum PageModifier { PageCtrl = 1, PageAlt = 2, PageMeta = 4, PageAltGraph = 8 };

int Pack(PageEvent kind, int value) { return (kind << 24) | value; }

// False for what the course has no code for (the event is dropped).
bool Translate(int packed, HostEvent& host) {
  const int kind = (packed >> 24) & 0xFF;
  const int value = packed & 0xFFFFFF;
  host = HostEvent{};
  switch (kind) {
    case PageTyped: {
      const int code = Cp437Code(static_cast<char32_t>(value));
      if (code < 32 || code == 127) return false;
      host.kind = HostEvent::Key;
      host.code = static_cast<uint8_t>(code);
      return true;
    }
    case PageNamed: {
      HostKey key;
      key.kind = static_cast<HostKey::Kind>((value >> 8) & 0xFF);
      key.code = static_cast<uint8_t>(value & 0xFF);
      return HostKeyEvent(key, host);
    }
    default: return false;
  }
}

}  // namespace

// A key of the page, for canvas.js to queue: pressed on the keyboard (its
// KeyboardEvent.key and .code and the PageModifier bits held), or a touch
// key or a character of the phone keyboard's field (the key's name or the
// character, no modifiers). Returns the packed event, or PageNone for a key
// the browser keeps: its shortcuts (Ctrl+R, Alt+Left), F5, F11.
extern "C" EMSCRIPTEN_KEEPALIVE int lexitut_page_key(const char* key, const char* code,
                                                     int modifiers) {
  const std::string_view name = key;
  const bool altGraph = (modifiers & PageAltGraph) != 0;
  const bool alt = (modifiers & PageAlt) != 0 && !altGraph;
  const bool shortcut = (modifiers & (PageCtrl | PageAlt | PageMeta)) != 0 && !altGraph;
  char32_t point = 0;
  if (!name.empty() && DecodeUtf8(name, 0, point) == name.size())
    return shortcut ? PageNone : Pack(PageTyped, static_cast<int>(point));
  // A key the browser cannot name is known by its place on the keyboard.
  const HostKey named =
      HostKeyHeld(HostKeyNamed(name == "Unidentified" ? std::string_view(code) : name),
                  (modifiers & PageCtrl) != 0);
  if (alt) return PageNone;
  switch (named.kind) {
    case HostKey::NotOurs:
    case HostKey::Pause:
    case HostKey::FullScreen: return PageNone;  // the browser's own full screen
    default: return Pack(PageNamed, (named.kind << 8) | named.code);
  }
}

namespace {

class Canvas final : public Backend {
 public:
  void Present(const uint8_t* indices, const uint32_t palette[4]) override {
    if (closed_) return;
    PaletteToPixels(indices, palette, PixelOrder::Rgba, rgba_);
    lexitut_present(rgba_);
  }

  HostEvent WaitEvent(int timeoutMs) override {
    const double end = emscripten_get_now() + timeoutMs;
    for (;;) {
      int left = -1;
      if (timeoutMs >= 0) {
        left = static_cast<int>(end - emscripten_get_now() + 0.5);
        if (left <= 0) return HostEvent{};
      }
      const int packed = lexitut_wait_event(left);
      if (packed == PageNone) return HostEvent{};
      HostEvent host;
      if (Translate(packed, host)) return host;
    }
  }

  HostEvent PollEvent() override {
    for (;;) {
      const int packed = lexitut_poll_event();
      if (packed == PageNone) return HostEvent{};
      HostEvent host;
      if (Translate(packed, host)) return host;
    }
  }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    lexitut_close_screen();
  }

  void ShowAutoSpeech(bool on) override { lexitut_show_auto_speech(on ? 1 : 0); }

  void ShowTapTargets(const std::vector<TapTarget>& targets) override {
    std::vector<int32_t> packed;
    for (const TapTarget& target : targets) {
      const auto key = [](uint8_t code) {
        return code == 0 ? 0 : Pack(PageNamed, (HostKey::Code << 8) | code);
      };
      packed.insert(packed.end(), {target.x1, target.y1, target.x2, target.y2, key(target.key),
                                   key(target.thenKey)});
    }
    lexitut_tap_targets(packed.data(), static_cast<int>(targets.size()));
  }

  std::unique_ptr<Voice> MakeVoice(std::string& error) override;
  bool LoadSetting(const std::string& name, std::string& value) override;
  void SaveSetting(const std::string& name, const std::string& value) override;
  void RefreshFiles() override {
    if (!inHostCall) lexitut_refresh_files();
  }
  void RecordKept(const std::string& hostPath, const std::string& learner) override {
    lexitut_keep_record(hostPath.c_str(), learner.c_str());
  }

 private:
  bool closed_ = false;
  uint8_t rgba_[ScreenWidth * ScreenHeight * 4] = {};
};

class WebVoice final : public Voice {
 public:
  void Say(const std::string& englishUtf8) override { lexitut_say(englishUtf8.c_str()); }
  void Stop() override { lexitut_stop_speech(); }
};

std::unique_ptr<Backend> MakeCanvas(const BackendOptions&, std::string&) {
  return std::make_unique<Canvas>();
}

// The screen at a wait of a scripted run goes to the page, which hands it
// to whoever drives the run (as RGB bytes, the colours a PNG would have).
bool WritePageShot(const std::string& path, const uint8_t* rgb, std::string&) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  lexitut_shot(name.c_str(), rgb, ScreenWidth * ScreenHeight * 3);
  return true;
}

const BackendRegistration registered{"canvas", BackendRole::Screen, &MakeCanvas};
const ShotWriterRegistration shots{&WritePageShot};

}  // namespace

std::unique_ptr<Voice> Canvas::MakeVoice(std::string& error) {
  if (!lexitut_speech_available()) {
    error = "this browser has no speech synthesis";
    return nullptr;
  }
  return std::make_unique<WebVoice>();
}

bool Canvas::LoadSetting(const std::string& name, std::string& value) {
  char room[256];
  if (!lexitut_load_setting(name.c_str(), room, sizeof room)) return false;
  value = room;
  return true;
}

void Canvas::SaveSetting(const std::string& name, const std::string& value) {
  lexitut_save_setting(name.c_str(), value.c_str());
}

// A text file as the page exports it ("Exporter mes textes"): the course's
// CP437 in UTF-8, every line ended by CR LF. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lexitut_export_text(const uint8_t* bytes, int size,
                                                                int* utf8Size) {
  static std::string utf8;
  Text dos;
  for (int i = 0; i < size; ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) dos += '\r';
    dos += static_cast<char>(bytes[i]);
  }
  utf8 = ToUtf8(dos);
  *utf8Size = static_cast<int>(utf8.size());
  return utf8.data();
}

// The STEXTE folder of the learner now using the course (the default
// learner's, or eleves/NAME/STEXTE), as a path of the browser's file
// system, absolute or from the current directory; "" when it cannot be
// named. The page exports from it and watches it for a text being typed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lexitut_texts_folder() {
  static std::string folder;
  int error = 0;
  folder = DosHostPath(Text("STEXTE"), true, error);
  if (error != 0) folder.clear();
  return folder.c_str();
}

// A file the page brings in ("Importer des textes"), handed to the course
// as it is; the course's answer (a line for the page to act on and show)
// stays valid until the next file. The course may list the texts while it
// takes the file: that listing runs inside this call, with the program
// asleep at its key wait, so it does not fetch the other tabs' changes (the
// page has just done so).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lexitut_hand_file(const char* name,
                                                              const uint8_t* bytes, int size,
                                                              int replace) {
  static std::string answer;
  HostFile file;
  file.name = name;
  file.bytes.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  file.replace = replace != 0;
  inHostCall = true;
  try {
    answer = HandHostFile(file);
  } catch (...) {
    answer.clear();
  }
  inHostCall = false;
  return answer.c_str();
}
