// What the parts of the platform layer share with one another (and with
// their tests and the backends): the program's ending, and each part's
// start, stop and inner routines. Program code sees the platform through the
// headers of src/platform only.
#pragma once
#include "platform/private/guard.h"

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

class Backend;
class KeyScript;

// Thrown by every way of ending the program and caught by PlatformMain only,
// so that the unwinding runs the destructors of the open lesson scopes.
struct ProgramEnd {
  int code;
};
[[noreturn]] void EndProgram(int code);

// Set by SIGTERM, SIGINT and SIGHUP (SIGHUP only in window runs); read at
// the next key read or Delay.
extern volatile std::sig_atomic_t terminateRequested;

// --- keyboard.cpp -------------------------------------------------------
// `backend` shows the screen (and, without a script, gives the keys);
// `script` (may be null) gives the keys of a scripted run.
void KeyboardStart(Backend* backend, KeyScript* script, bool virtualTime);
void KeyboardStop();
bool VirtualTime();
// Milliseconds since midnight on the virtual clock (starts at 12:00:00.00).
int64_t VirtualClock();
void SetVirtualClockForTest(int64_t milliseconds);
// Shows the framebuffer on the backend (only when the program waits).
void PresentScreen();
// Before the program blocks for a key: present, write the shot (if shots are
// on) and the trace's "wait" line.
void ShowScreenAndTraceWait();

// --- trace.cpp ----------------------------------------------------------
// One JSON object per line. Graphics gives the mode and the drawn texts, the
// file layer the file operations; the host side owns the file and the rest.
void TraceInit(int mode);
void TraceText(int x, int y, int colour, int font, int size, const Text& text);
void TraceFile(const char* op, const Text& path);
std::string JsonString(const std::string& utf8);  // quoted and escaped
bool TraceOpen(const std::string& path);          // false if the file cannot be made
void TraceClose();
void TraceFlush();
void TraceWait(const std::string& shot);  // shot: "" when shots are off
void TraceKey(int code);
void TraceDelay(unsigned milliseconds);
void TraceFrame();  // the window showed a new frame
void TraceExit(int code);
void TraceSpeak(const std::string& englishUtf8);
void TraceLine(const std::string& json);  // a line as given

// --- speech.cpp ---------------------------------------------------------
// The English is said aloud by the backend's voice, when it has one (window
// runs), else only traced; `interactive`: the automatic-speech switch is
// read from and kept in the backend's settings. A voice that cannot start
// is one line on standard error.
void SpeechStart(Backend* backend, bool interactive);
void SpeechStop();
void SpeakAgain();    // F2
void ToggleSpeech();  // F3
// The English F2 says, kept and given back as it was, without saying it.
Text KeptSpokenText();
void GiveBackSpokenText(const Text& english);
// The text as the voice and the trace get it: UTF-8, blanks collapsed.
std::string SpokenForm(const Text& english);

// --- runtime.cpp --------------------------------------------------------
// `seed` >= 0 fixes the generator (LEXITUT_SEED); -1 leaves it to Randomize.
void RuntimeStart(int64_t seed);
// The generator's starting state for a seed (LEXITUT_SEED or the clock).
uint32_t MixSeed(uint64_t seed);
void HeapFreeAll();
constexpr std::size_t HeapLimit = 512 * 1024;

// --- dos.cpp ------------------------------------------------------------
// Asks the running backend to bring in what other runs changed in the
// texts directory (Backend::RefreshFiles); called before every listing.
void RefreshHostFiles();
// The installation data directories, searched in order after the current
// directory for anglpic\ and sphrase\.
void DosSetDataDirs(const std::vector<std::string>& dirs);
std::vector<std::string> DefaultDataDirs();  // from LEXITUT_DATA or the build
// The directory that holds the course's own files (STEXTE): "." or "" is the
// current directory. It and its parents are made when a file or directory is
// first created in it.
void DosSetTextsDir(const std::string& dir);
// Makes a host directory and its missing parents with `mode`; true when it
// is a directory afterwards.
bool HostMakeDirectories(const std::string& path, unsigned mode);
// Puts a folder's entries (a file made or renamed in it) on the disk; true
// when done, or when the file system has nothing to sync.
bool SyncFolder(const std::string& dir);
// The directory whose disk DiskFree measures: STEXTE when it exists, else
// the nearest existing directory on the way to it.
std::string DosFreeSpaceDir();
void DosCloseAll();
// The host path a DOS path names, or "" with `error` (2 or 3) when it does
// not resolve. `forCreate`: the last component need not exist and is named
// in DOS capitals if it does not.
std::string DosHostPath(const Text& path, bool forCreate, int& error);
// Files opened for reading from now on fail with a read error once
// `afterBytes` of their bytes have been read; -1 switches it off. For tests.
void DosFailReadsForTest(long long afterBytes);
// DOS 8.3 wildcard match, letter case ignored (both in CP437).
bool DosWildcardMatch(const Text& pattern, const Text& name);

// --- graph.cpp ----------------------------------------------------------
// Graphics state reset for tests and backends.
void ResetGraphicsForTest();
// The whole screen and drawing state (pixels, palette, colours, styles,
// position) kept, then given back exactly: the progress screen is drawn
// between the two.
void KeepGraphics();
void GiveBackGraphics();

// --- records.cpp ----------------------------------------------------------
// Why `name` cannot be a learner's first name, in one French line.
std::string LearnerNameFault(const std::string& name);
// The learner of the run: `option` (--eleve), else LEXITUT_LEARNER, else,
// in interactive runs, the one last chosen (the backend's settings). The
// texts root is the directory DosSetTextsDir was given; a named learner's
// texts and records go to its eleves/NAME folder. False, with a one-line
// reason in `fault`, when the option names no possible learner.
bool LearnersStart(Backend* backend, bool interactive, const std::string& textsRoot,
                   const std::string& option, std::string& fault);
void LearnersStop();
// The course's F4 screen, or null; true while it is up.
bool ProgressScreenSet();
// Runs the progress screen: true when the learner was changed there.
bool RunProgressScreen();
// Thrown when the learner changes, caught by RunRestartable.
struct CourseRestart {};
std::string DosTextsDir();
