// The entry point between the host and the course: reads the run's settings
// from the command line and the environment, picks the backend, runs the
// program and, however it ends, closes the files, writes the last shot and
// trace line and gives the screen back.
#include "platform/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/private/backend.h"
#include "platform/private/command_line.h"
#include "platform/graph.h"
#include "platform/private/shared.h"
#include "platform/keyboard.h"
#include "platform/records.h"
#include "platform/private/script.h"

namespace {

Backend* activeBackend = nullptr;
// The last frame handed to the backend.
bool presentedOnce = false;
uint8_t presented[ScreenWidth * ScreenHeight];
uint32_t presentedPalette[4];
std::string shotsDir;
int shotCount = 0;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void CurrentPalette(uint32_t palette[4]) {
  for (int i = 0; i < 4; ++i) palette[i] = PaletteColour(GetGraphMode(), i);
}

void WriteShot(const std::string& name) {
  uint32_t palette[4];
  CurrentPalette(palette);
  std::string error;
  if (!WriteShotFile(shotsDir + "/" + name, FrameBuffer(), palette, error))
    std::fprintf(stderr, "lexitut: %s\n", error.c_str());
}

void OnTerminate(int) { terminateRequested = 1; }

// SIGTERM, SIGINT and SIGHUP (a closed terminal) end the program at its next
// key read or Delay, so files are closed and the trace gets its exit line;
// installed without SA_RESTART so that a blocking read of a key script
// returns at once. A backend whose host library turns SIGTERM and SIGINT
// into a quit event (the window's) keeps them, and SIGHUP only is caught.
void CatchTerminate(bool backendTakesThem) {
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGHUP, &action, nullptr);
  if (backendTakesThem) return;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// The home directory: $HOME, else the password database's entry.
const char* HomeDir() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr ? entry->pw_dir : nullptr;
}

std::string TextsDir(const std::string& option, bool scripted) {
#ifdef __EMSCRIPTEN__
  // The page keeps its texts in its own stored current directory.
  scripted = true;
#endif
  const char* xdg = std::getenv("XDG_DATA_HOME");
  return ChooseTextsDir(option, std::getenv("LEXITUT_TEXTS"), scripted, xdg, HomeDir());
}

// Where --help says the texts are: the directory holding STEXTE, spelled out.
std::string TextsPlace(const std::string& dir) {
  if (dir == ".") return "le dossier STEXTE du dossier courant";
  return (dir.back() == '/' ? dir : dir + "/") + "STEXTE";
}

}  // namespace

void PresentScreen() {
  if (activeBackend == nullptr) return;
  uint32_t palette[4];
  CurrentPalette(palette);
  // A frame goes to the host only when the screen or its palette changed:
  // a course left on a menu shows nothing new and costs nothing.
  const uint8_t* screen = FrameBuffer();
  if (presentedOnce && std::memcmp(palette, presentedPalette, sizeof presentedPalette) == 0 &&
      std::memcmp(screen, presented, sizeof presented) == 0)
    return;
  presentedOnce = true;
  std::memcpy(presented, screen, sizeof presented);
  std::memcpy(presentedPalette, palette, sizeof presentedPalette);
  activeBackend->Present(screen, palette);
  if (activeBackend->TracesFrames()) TraceFrame();
}

void ShowScreenAndTraceWait() {
  PresentScreen();
  std::string shot;
  if (!shotsDir.empty()) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", ++shotCount);
    shot = name;
    WriteShot(shot);
  }
  TraceWait(shot);
}

void RefreshHostFiles() {
  if (activeBackend != nullptr) activeBackend->RefreshFiles();
}

int PlatformMain(void (*program)()) {
  char name[] = "lexitut";
  char* argv[] = {name, nullptr};
  return PlatformMain(1, argv, program);
}

int PlatformMain(int argc, char** argv, void (*program)()) {
  const CommandLine options =
      ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  const std::string keysPath = Env("LEXITUT_KEYS");
  const std::string textsDir = TextsDir(options.textsDir, !keysPath.empty());
  switch (options.action) {
    case CommandLine::Refuse:
      std::fprintf(stderr, "%s\n%s\n", options.fault.c_str(), UsageHint().c_str());
      return 2;
    case CommandLine::ShowHelp:
      std::fputs(UsageText(TextsPlace(textsDir)).c_str(), stdout);
      return 0;
    case CommandLine::ShowVersion: std::printf("%s\n", VersionText().c_str()); return 0;
    case CommandLine::Run: break;
  }
  if (!options.learner.empty() && !IsLearnerName(options.learner)) {
    std::fprintf(stderr, "lexitut: %s\n%s\n", LearnerNameFault(options.learner).c_str(),
                 UsageHint().c_str());
    return 2;
  }

  terminateRequested = 0;
  // A trace or output read through a pipe whose reader went away is a write
  // error to report, not a reason to die without a word.
  std::signal(SIGPIPE, SIG_IGN);
  shotCount = 0;
  shotsDir = Env("LEXITUT_SHOTS");
  // The backend: the one LEXITUT_VIDEO names, else the edition's screen at
  // the keyboard and the quiet one for a key script.
  const std::string video = Env("LEXITUT_VIDEO");
  if (!video.empty() && !HasBackend(video)) {
    std::fprintf(stderr, "lexitut: LEXITUT_VIDEO=%s: no such backend (there are: %s)\n",
                 video.c_str(), BackendNames().c_str());
    return 2;
  }

  std::unique_ptr<KeyScript> script;
  if (!keysPath.empty()) {
    script = std::make_unique<KeyScript>();
    std::string error;
    if (!script->Open(keysPath, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  if (!shotsDir.empty() && !HostMakeDirectories(shotsDir, 0777)) {
    std::fprintf(stderr, "lexitut: cannot make the shots directory %s\n", shotsDir.c_str());
    return 2;
  }
  const std::string tracePath = Env("LEXITUT_TRACE");
  if (!tracePath.empty() && !TraceOpen(tracePath)) {
    std::fprintf(stderr, "lexitut: cannot write the trace %s\n", tracePath.c_str());
    return 2;
  }

  std::string error;
  std::unique_ptr<Backend> backend =
      OpenBackend(video, !keysPath.empty(), BackendOptions{options.fullScreen}, error);
  if (backend == nullptr) {
    std::fprintf(stderr,
                 "lexitut: no display to open a window on (%s); to run without one, set "
                 "LEXITUT_KEYS to a key script file\n",
                 error.c_str());
    TraceClose();
    return 1;
  }
  CatchTerminate(backend->TakesTerminateSignals());
  activeBackend = backend.get();
  presentedOnce = false;

  int64_t seed = -1;
  const std::string seedText = Env("LEXITUT_SEED");
  if (!seedText.empty()) seed = std::strtoll(seedText.c_str(), nullptr, 10) & 0xFFFFFFFFLL;
  RuntimeStart(seed);
  DosSetDataDirs(options.dataDir.empty() ? DefaultDataDirs()
                                         : std::vector<std::string>{options.dataDir});
  DosSetTextsDir(textsDir);
  std::string learnerFault;
  if (!LearnersStart(backend.get(), script == nullptr, textsDir, options.learner, learnerFault)) {
    std::fprintf(stderr, "lexitut: %s\n", learnerFault.c_str());
    TraceClose();
    activeBackend = nullptr;
    return 2;
  }
  KeyboardStart(backend.get(), script.get(), script != nullptr);
  SpeechStart(backend.get(), script == nullptr);

  int code = 0;
  try {
    program();
  } catch (const ProgramEnd& end) {
    code = end.code;
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "lexitut: internal error: %s\n", fault.what());
    code = 1;
  }
  std::fflush(stdout);

  DosCloseAll();
  if (!shotsDir.empty()) WriteShot("final.png");
  TraceExit(code);
  TraceClose();
  SpeechStop();
  LearnersStop();
  TextMode(CO80);
  KeyboardStop();
  activeBackend = nullptr;
  backend.reset();
  HeapFreeAll();
  return code;
}
