// The browser backend: the page's canvas, its keyboard and touch keys, the
// Web Speech voice and the settings in local storage. With its JS library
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

#include "platform/private/backend.h"
#include "platform/graph.h"
#include "platform/private/shared.h"
#include "platform/private/host_keys.h"
#include "platform/text.h"
#include "texts/text_files.h"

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
}

namespace {

// The packed events: the kind in the top byte; a typed character's Unicode
// code point, or a named key's HostKey kind and code.
enum PageEvent {
  PageNone = 0,
  PageTyped = 1,    // a character: its code point in the low 24 bits
  PageNamed = 2,    // a named key: HostKey::Kind in bits 8-15, its code below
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
  const HostKey named = HostKeyNamed(name == "Unidentified" ? std::string_view(code) : name);
  if (alt) return PageNone;
  switch (named.kind) {
    case HostKey::NotOurs:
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

  std::unique_ptr<Voice> MakeVoice(std::string& error) override;
  bool LoadSetting(const std::string& name, std::string& value) override;
  void SaveSetting(const std::string& name, const std::string& value) override;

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

// A text file brought in by the page's "Importer des textes": the name is
// checked by the rule the course applies to a name typed in, the file is
// stored where the course would write that text (an existing text of the
// same name is replaced). `utf8`: the bytes are UTF-8, to be turned into
// the code page; otherwise they are the code page's already. Line ends
// become CR LF, as the course writes them. Returns 0, or why it was
// refused: 1 not a .TXT name, 2 not a text name, 3 no texts directory,
// 4 the file could not be written.
extern "C" EMSCRIPTEN_KEEPALIVE int lexitut_import_text(const char* fileName, const uint8_t* bytes,
                                                        int size, int utf8) {
  const std::string name = fileName;
  if (name.size() < 5) return 1;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (extension != ".TXT") return 1;
  const std::string base = name.substr(0, name.size() - 4);
  const Text dosName = Cp437(base);
  if (ToUtf8(dosName) != base || !IsValidTextName(dosName)) return 2;
  int error = 0;
  const std::string host = DosHostPath(TextFilePath(dosName), true, error);
  if (error != 0) return 3;

  const std::string raw(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  const Text contents = utf8 ? Cp437(raw) : raw;
  std::string dos;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (contents[i] == '\n' && (i == 0 || contents[i - 1] != '\r')) dos += '\r';
    dos += contents[i];
  }
  std::FILE* out = std::fopen(host.c_str(), "wb");
  if (out == nullptr) return 4;
  const bool written = std::fwrite(dos.data(), 1, dos.size(), out) == dos.size();
  return std::fclose(out) == 0 && written ? 0 : 4;
}
