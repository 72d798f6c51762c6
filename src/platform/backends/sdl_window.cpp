// The window backend (SDL2). The only file that includes SDL video headers.
//
// The 320 x 200 screen is shown with the 4:3 shape of a CGA monitor (pixels
// 1.2 times taller than wide): it is first scaled up by a whole factor with
// nearest-neighbour, so every pixel stays sharp and all rows are equal, then
// brought to the 4:3 size with linear filtering (window_screen.h).
//
// Two ways of drawing it, chosen when the window opens:
// - Our own scaling, straight into the window's surface (on X11 a
//   shared-memory image the server shows), redoing only the area that
//   changed. No OpenGL is loaded at all. This is the way wherever there is
//   no graphics hardware to use: a software OpenGL driver costs far more
//   processor time per frame and several times the memory.
// - SDL's accelerated renderer, where a real graphics device answers: the
//   scaling is done by the device.
// Either way a frame is drawn only when the screen (indices or palette)
// changed since the last one; an expose or a resize shows it again.
#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backends/espeak_voice.h"
#include "platform/backends/settings_file.h"
#include "platform/private/backend.h"
#include "platform/graph.h"
#include "platform/private/host_keys.h"
#include "platform/text.h"
#include "platform/private/window_screen.h"

namespace {

constexpr int SignalLookMs = 250;

// Whether a graphics device may be there to draw with. Without a render node
// (or NVIDIA's device) OpenGL can only be a software driver, and asking it
// would load it; LIBGL_ALWAYS_SOFTWARE says the same.
bool GraphicsDeviceMayAnswer() {
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (software != nullptr && *software != '\0' && std::strcmp(software, "0") != 0) return false;
  if (access("/dev/nvidiactl", F_OK) == 0) return true;
  DIR* dri = opendir("/dev/dri");
  if (dri == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dri))
    if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  closedir(dri);
  return found;
}

// The OpenGL driver's name behind an SDL renderer, "" when it is not OpenGL.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned GlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// The window's keys under the names of the platform's table (host_keys.h).
struct SdlKeyName {
  SDL_Keycode sym;
  const char* name;
};
constexpr SdlKeyName kKeyNames[] = {
    {SDLK_RETURN, "Enter"},
    {SDLK_KP_ENTER, "Enter"},
    {SDLK_ESCAPE, "Escape"},
    {SDLK_TAB, "Tab"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_UP, "ArrowUp"},
    {SDLK_DOWN, "ArrowDown"},
    {SDLK_LEFT, "ArrowLeft"},
    {SDLK_RIGHT, "ArrowRight"},
    {SDLK_HOME, "Home"},
    {SDLK_END, "End"},
    {SDLK_PAGEUP, "PageUp"},
    {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_PAUSE, "Pause"},
    {SDLK_CANCEL, "Cancel"},
    {SDLK_F2, "F2"},
    {SDLK_F3, "F3"},
    {SDLK_F4, "F4"},
    {SDLK_F11, "F11"},
};

const char* KeyName(SDL_Keycode sym) {
  for (const SdlKeyName& key : kKeyNames)
    if (key.sym == sym) return key.name;
  return nullptr;
}

class Window final : public Backend {
 public:
  ~Window() override { Close(); }

  bool Open(std::string& error, bool fullScreen) {
    // SDL turns SIGTERM and SIGINT into a quit event that ends the wait;
    // the platform catches only SIGHUP in window mode.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
      error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    initialised_ = true;
    // SDL falls back to drivers that show nothing; a window nobody sees is
    // no window, unless someone asked for that driver.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
      error = "no display available";
      return false;
    }
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The largest 4:3 window that fits the desktop, leaving room for the
    // window's frame.
    const int roomW = std::max(320, usable.w - 16);
    const int roomH = std::max(240, usable.h - 48);
    const ScreenLayout room = FitScreen(roomW, roomH);
    const int width = room.pictureWidth, height = room.pictureHeight;
    // On X11 the window's surface is then the server's shared-memory image,
    // not a texture that SDL would draw through OpenGL behind our back.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!MakeWindow(width, height, fullScreen, error)) return false;
    // SDL_RENDER_DRIVER names a renderer: the user chose, so that one is used.
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    const bool rendererAsked = asked != nullptr && *asked != '\0';
    if (rendererAsked || GraphicsDeviceMayAnswer()) {
      renderer_ = SDL_CreateRenderer(window_, -1, rendererAsked ? 0 : SDL_RENDERER_ACCELERATED);
      if (renderer_ != nullptr && !rendererAsked && SoftwareGlRenderer(GlRendererName(renderer_))) {
        // A software driver after all (a virtual display, a remote one): a
        // fresh window without OpenGL.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (!MakeWindow(width, height, fullScreen, error)) return false;
      }
      if (renderer_ == nullptr && rendererAsked) {
        error = SDL_GetError();
        return false;
      }
    }
    if (renderer_ == nullptr && SDL_GetWindowSurface(window_) == nullptr) {
      // No surface to draw into (a display server SDL only reaches through
      // a renderer): whatever renderer there is.
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (renderer_ == nullptr) {
        error = SDL_GetError();
        return false;
      }
    }
    if (renderer_ == nullptr) {
      SDL_ShowWindow(window_);
      SDL_StartTextInput();
      return true;
    }
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, ScreenHeight);
    if (screen_ == nullptr) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    std::fill(std::begin(pixels_), std::end(pixels_), 0xFF000000u);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    return true;
  }

  void Present(const uint8_t* indices, const uint32_t palette[4]) override {
    if (window_ == nullptr) return;
    shown_.assign(indices, indices + ScreenWidth * ScreenHeight);
    std::memcpy(shownPalette_, palette, sizeof shownPalette_);
    if (renderer_ == nullptr) {
      DrawSurface();
      return;
    }
    PaletteToPixels(indices, palette, PixelOrder::Argb32, pixels_);
    SDL_UpdateTexture(screen_, nullptr, pixels_, ScreenWidth * 4);
    Render();
  }

  bool TracesFrames() const override { return true; }
  bool TakesTerminateSignals() const override { return true; }

  HostEvent WaitEvent(int timeoutMs) override {
    if (window_ == nullptr) {
      // Back in text mode there is no keyboard left to wait for.
      if (timeoutMs < 0) return HostEvent{HostEvent::Quit};
      SDL_Delay(static_cast<Uint32>(timeoutMs));
      return HostEvent{};
    }
    HostEvent typed;
    if (TakePendingText(typed)) return typed;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
      SDL_Event event;
      int left = -1;
      if (timeoutMs >= 0) {
        left = timeoutMs - static_cast<int>(SDL_GetTicks() - start);
        if (left <= 0) return HostEvent{};
      }
      // A wait without end is made of short ones that come back empty, so
      // that the caller looks at the signals the program catches itself
      // (SIGHUP): SDL goes on waiting through them.
      if (SDL_WaitEventTimeout(&event, left < 0 ? SignalLookMs : left) == 0) return HostEvent{};
      HostEvent host;
      if (Translate(event, host)) return host;
    }
  }

  HostEvent PollEvent() override {
    HostEvent typed;
    if (TakePendingText(typed)) return typed;
    SDL_Event event;
    while (window_ != nullptr && SDL_PollEvent(&event)) {
      HostEvent host;
      if (Translate(event, host)) return host;
    }
    return HostEvent{};
  }

  void Close() override {
    if (argb_ != nullptr) SDL_FreeFormat(argb_);
    argb_ = nullptr;
    surface_ = nullptr;  // goes with the window

    if (screen_ != nullptr) SDL_DestroyTexture(screen_);
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    screen_ = scaled_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    // The voice keeps SDL's audio going on its own; the last one out quits.
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (initialised_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    initialised_ = false;
  }

  void ShowAutoSpeech(bool on) override {
    if (window_ != nullptr)
      SDL_SetWindowTitle(window_, on ? "lexitut \u2014 \u00e9coute automatique (F3)" : "lexitut");
  }

  std::unique_ptr<Voice> MakeVoice(std::string& error) override { return MakeEspeakVoice(error); }
  bool LoadSetting(const std::string& name, std::string& value) override {
    return LoadSettingFile(name, value);
  }
  void SaveSetting(const std::string& name, const std::string& value) override {
    SaveSettingFile(name, value);
  }

 private:
  bool MakeWindow(int width, int height, bool fullScreen, std::string& error) {
    // Made full screen from the start, it never shows at the window's size
    // first; F11 brings it back to that size.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("lexitut", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_ == nullptr) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    return true;
  }

  // Our own scaling into the window's surface, only where the screen
  // changed; returns false when there was nothing new to show.
  bool DrawSurface() {
    if (shown_.empty()) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return false;
    if (surface != surface_) scaler_.Forget();  // a new surface: its pixels are not ours yet
    surface_ = surface;
    const SDL_PixelFormat* format = surface->format;
    // Surfaces of four bytes a pixel are drawn into directly, others through
    // a buffer of our own, converted.
    const bool direct = format->BytesPerPixel == 4;
    if (!direct && argb_ == nullptr) argb_ = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!direct && argb_ == nullptr) return false;
    const SDL_PixelFormat* mapping = direct ? format : argb_;
    uint32_t palette[4];
    for (int i = 0; i < 4; ++i)
      palette[i] = SDL_MapRGB(mapping, Uint8(shownPalette_[i] >> 16), Uint8(shownPalette_[i] >> 8),
                              Uint8(shownPalette_[i]));
    const uint32_t black = SDL_MapRGB(mapping, 0, 0, 0);
    PixelRect area;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    if (direct) {
      area = scaler_.Update(shown_.data(), palette, black, surface->w, surface->h,
                            static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    } else {
      own_.resize(std::size_t(surface->w) * std::size_t(surface->h));
      area = scaler_.Update(shown_.data(), palette, black, surface->w, surface->h, own_.data(),
                            surface->w);
      if (!area.Empty())
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888,
                          own_.data() + area.y * surface->w + area.x, surface->w * 4,
                          format->format,
                          static_cast<uint8_t*>(surface->pixels) + area.y * surface->pitch +
                              area.x * format->BytesPerPixel,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (area.Empty()) return false;
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    return true;
  }

  // Shows the last frame again (an expose, a new size).
  void Redraw() {
    if (renderer_ != nullptr) {
      Render();
    } else if (!DrawSurface() && surface_ != nullptr) {
      SDL_UpdateWindowSurface(window_);
    }
  }

  void Render() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW <= 0 || outH <= 0) return;
    // The largest 4:3 area that fits, centred, and the smallest whole factor
    // at least as big, so the linear step only ever shrinks a little.
    const ScreenLayout fit = FitScreen(outW, outH);
    const SDL_Rect target{fit.left, fit.top, fit.pictureWidth, fit.pictureHeight};
    const int factor = fit.factor;
    if (factor != factor_ || scaled_ == nullptr) {
      if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
      scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  ScreenWidth * factor, ScreenHeight * factor);
      factor_ = factor;
      if (scaled_ != nullptr) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (scaled_ != nullptr && SDL_SetRenderTarget(renderer_, scaled_) == 0) {
      SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, scaled_, nullptr, &target);
    } else {
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, screen_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // True when the event is one for the keyboard layer.
  bool Translate(const SDL_Event& event, HostEvent& host) {
    switch (event.type) {
      case SDL_QUIT: host.kind = HostEvent::Quit; return true;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          host.kind = HostEvent::Quit;
          return true;
        }
        // A new size gives a new surface, which may come back at the old
        // one's address: painted again whatever it looks like.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) scaler_.Forget();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Redraw();
        return false;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (renderer_ == nullptr) return false;
        if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
        scaled_ = nullptr;
        SDL_UpdateTexture(screen_, nullptr, pixels_, ScreenWidth * 4);
        Render();
        return false;
      case SDL_TEXTINPUT: return TextInput(event.text.text, host);
      case SDL_KEYDOWN: return KeyDown(event.key.keysym, host);
      default: return false;
    }
  }

  // Typed characters: each one that CP437 has becomes its code. One
  // SDL_TEXTINPUT may carry several; the rest wait for the next calls.
  bool TextInput(const char* utf8, HostEvent& host) {
    pendingText_ += Cp437(std::string(utf8));
    return TakePendingText(host);
  }

  bool TakePendingText(HostEvent& host) {
    while (!pendingText_.empty()) {
      const uint8_t code = static_cast<uint8_t>(pendingText_.front());
      pendingText_.erase(0, 1);
      if (code < 32) continue;
      host.kind = HostEvent::Key;
      host.code = code;
      return true;
    }
    return false;
  }

  bool KeyDown(const SDL_Keysym& key, HostEvent& host) {
    // Ctrl+C breaks as Ctrl+Pause does, and Alt+Enter switches to full
    // screen as F11 does: a desktop's habits.
    if ((key.mod & KMOD_CTRL) != 0 && key.sym == SDLK_c) {
      host.kind = HostEvent::Break;
      return true;
    }
    const char* name = KeyName(key.sym);
    if (name == nullptr) return false;
    HostKey named = HostKeyHeld(HostKeyNamed(name), (key.mod & KMOD_CTRL) != 0);
    if ((key.mod & KMOD_ALT) != 0 && key.sym == SDLK_RETURN) named.kind = HostKey::FullScreen;
    if (named.kind == HostKey::FullScreen) {
      ToggleFullScreen();
      return false;
    }
    return HostKeyEvent(named, host);
  }

  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Texture* scaled_ = nullptr;
  int factor_ = 0;
  uint32_t pixels_[ScreenWidth * ScreenHeight];
  // The last frame presented.
  std::vector<uint8_t> shown_;
  uint32_t shownPalette_[4] = {};
  // Our own scaling.
  ScreenScaler scaler_;
  SDL_Surface* surface_ = nullptr;
  SDL_PixelFormat* argb_ = nullptr;
  std::vector<uint32_t> own_;
  std::string pendingText_;
};

std::unique_ptr<Backend> MakeWindow(const BackendOptions& options, std::string& error) {
  auto window = std::make_unique<Window>();
  if (!window->Open(error, options.fullScreen)) return nullptr;
  return window;
}

const BackendRegistration registered{"window", BackendRole::Screen, &MakeWindow};

}  // namespace
