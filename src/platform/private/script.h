// Key scripts (LEXITUT_KEYS): the keys of a scripted run.
//
// Syntax (UTF-8): every character is one key, in CP437; line breaks (CR LF,
// LF or CR alone) are not keys; a line is at most ScriptLineMax bytes; a line that begins with "#"
// is a comment; named keys in angle brackets: <Enter> <Esc> <Tab> <BS> <Up> <Down> <Left> <Right>
// <Home> <End> <PgUp> <PgDn> <Break>, <F2> <F3> (the speech keys, which the platform takes before
// the keyboard buffer), <lt> for "<", <N> for the raw code N (0 to 255); <Ahead> before a key (on
// the same line) makes it typed ahead. The names are those of the host's keys (host_keys.h), so the
// browser's spellings (<Escape> <ArrowUp> <PageDown> <Backspace>) work too, in any letter case.
#pragma once
#include "platform/private/guard.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

enum class SpeechKey : uint8_t { None, SpeakAgain, ToggleSpeech, Progress };  // F2, F3, F4

struct ScriptKey {
  uint8_t code = 0;                    // CP437 code, or the scan code when `extended`
  bool extended = false;               // reads as 0, then `code`
  bool brk = false;                    // Ctrl-Break
  bool ahead = false;                  // already in the buffer when the program next looks
  SpeechKey speech = SpeechKey::None;  // never reaches the program
  bool operator==(const ScriptKey&) const = default;
};

// Longer is a fault: a stream that never ends a line (/dev/zero) stops the
// run instead of filling the memory.
constexpr std::size_t ScriptLineMax = 64 * 1024;

struct ScriptError {
  int line = 0;
  int column = 0;  // 1-based, in characters
  std::string message;
};

// Parses one line (without its line end; a trailing CR is ignored) and
// appends its keys. False, with `error` filled, on the first fault.
bool ParseScriptLine(std::string_view line, int lineNumber, std::vector<ScriptKey>& keys,
                     ScriptError& error);
// A whole script, lines split at CR LF, LF and CR.
bool ParseScript(std::string_view text, std::vector<ScriptKey>& keys, ScriptError& error);
// "lexitut: key script FILE, line L, column C: MESSAGE"
std::string FormatScriptError(const std::string& file, const ScriptError& error);

// Reads a script file. A regular file is read and checked whole when it is
// opened, so a fault stops the run before it starts; anything else (a pipe)
// is read only when the program needs its next key, so that a driver can
// answer what it sees.
class KeyScript {
 public:
  KeyScript() = default;
  ~KeyScript();
  KeyScript(const KeyScript&) = delete;
  KeyScript& operator=(const KeyScript&) = delete;

  // False, with a one-line message, if the file cannot be read or parsed.
  bool Open(const std::string& path, std::string& error);

  enum Result { Got, UsedUp, Interrupted, Fault };
  // The next key, blocking on a pipe until it comes. Interrupted: a signal
  // broke the wait. Fault: a parse error, message in `error`.
  Result Next(ScriptKey& key, std::string& error);
  // Takes the next key if it has been read already and is marked ahead.
  bool TakeAhead(ScriptKey& key);

 private:
  bool ParseCompleteLines(bool atEnd, std::string& error);

  std::string path_;
  int fd_ = -1;
  bool atEnd_ = false;
  int lineNumber_ = 0;
  std::string pending_;      // read but not yet a complete line
  std::size_t scanned_ = 0;  // pending_ holds no line end before this
  bool skipLf_ = false;      // the last piece ended on a CR
  std::deque<ScriptKey> keys_;
};
