// The key-script parser and reader.
#include "platform/private/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/private/host_keys.h"
#include "platform/private/shared.h"
#include "platform/text.h"

namespace {

// A named key as the script gives it; false for a name the course never
// gets (unknown, or a key the host keeps such as F11).
bool ScriptKeyNamed(std::string_view name, ScriptKey& key) {
  const HostKey host = HostKeyNamed(name);
  switch (host.kind) {
    case HostKey::Code: key.code = host.code; return true;
    case HostKey::Extended:
      key.code = host.code;
      key.extended = true;
      return true;
    // A script holds no Ctrl: its <Pause> is the Ctrl+Pause it names.
    case HostKey::Break:
    case HostKey::Pause:
      key.code = host.code;
      key.brk = true;
      return true;
    case HostKey::SpeakAgain: key.speech = SpeechKey::SpeakAgain; return true;
    case HostKey::ToggleSpeech: key.speech = SpeechKey::ToggleSpeech; return true;
    case HostKey::Progress: key.speech = SpeechKey::Progress; return true;
    case HostKey::NotOurs:
    case HostKey::FullScreen: return false;
  }
  return false;
}

bool Fail(ScriptError& error, int line, int column, std::string message) {
  error.line = line;
  error.column = column;
  error.message = std::move(message);
  return false;
}

// The fault of a line longer than ScriptLineMax bytes, at the first character
// past them: the same whether the script is read whole or from a pipe.
bool FailTooLong(std::string_view line, int lineNumber, ScriptError& error) {
  int column = 1;
  for (std::size_t i = 0; i < ScriptLineMax && i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return Fail(error, lineNumber, column,
              "line longer than " + std::to_string(ScriptLineMax) + " bytes");
}

}  // namespace

bool ParseScriptLine(std::string_view line, int lineNumber, std::vector<ScriptKey>& keys,
                     ScriptError& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.empty() && line.front() == '#') return true;
  bool ahead = false;
  int aheadColumn = 0;
  int column = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    ++column;
    ScriptKey key;
    if (line[at] == '<') {
      const std::size_t close = line.find('>', at + 1);
      if (close == std::string_view::npos)
        return Fail(error, lineNumber, column,
                    "\"<\" without \">\" (write <lt> for the key \"<\")");
      const std::string_view name = line.substr(at + 1, close - at - 1);
      const int nameColumn = column;
      // The name's characters count as columns too.
      for (std::size_t i = at + 1; i <= close; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
      at = close + 1;
      if (SameKeyName(name, "Ahead")) {
        ahead = true;
        aheadColumn = nameColumn;
        continue;
      }
      if (SameKeyName(name, "lt")) {
        key.code = '<';
      } else if (!ScriptKeyNamed(name, key)) {
        // At most three digits are looked at, so no name can overflow.
        bool digits = !name.empty() && name.size() <= 3;
        int value = 0;
        for (std::size_t i = 0; digits && i < name.size(); ++i) {
          if (name[i] < '0' || name[i] > '9') digits = false;
          else value = value * 10 + (name[i] - '0');
        }
        if (!digits || value > 255)
          return Fail(error, lineNumber, nameColumn, "unknown key <" + std::string(name) + ">");
        key.code = static_cast<uint8_t>(value);
      }
    } else {
      char32_t point = 0;
      const std::size_t length = DecodeUtf8(line, at, point);
      if (length == 0) return Fail(error, lineNumber, column, "not UTF-8");
      const int code = Cp437Code(point);
      if (code < 0)
        return Fail(error, lineNumber, column,
                    "\"" + std::string(line.substr(at, length)) + "\" has no CP437 code");
      key.code = static_cast<uint8_t>(code);
      at += length;
    }
    key.ahead = ahead;
    ahead = false;
    keys.push_back(key);
  }
  if (ahead) return Fail(error, lineNumber, aheadColumn, "<Ahead> without a key after it");
  return true;
}

bool ParseScript(std::string_view text, std::vector<ScriptKey>& keys, ScriptError& error) {
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    if (line.size() > ScriptLineMax) return FailTooLong(line, lineNumber, error);
    if (!ParseScriptLine(line, lineNumber, keys, error)) return false;
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
      ++start;  // CR LF is one line end
  }
  return true;
}

std::string FormatScriptError(const std::string& file, const ScriptError& error) {
  return "lexitut: key script " + file + ", line " + std::to_string(error.line) + ", column " +
         std::to_string(error.column) + ": " + error.message;
}

KeyScript::~KeyScript() {
  if (fd_ >= 0) close(fd_);
}

bool KeyScript::Open(const std::string& path, std::string& error) {
  path_ = path;
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    error = "lexitut: cannot read the key script " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  const bool known = fstat(fd_, &info) == 0;
  if (known && S_ISDIR(info.st_mode)) {
    error = "lexitut: cannot read the key script " + path + ": " + std::strerror(EISDIR);
    return false;
  }
  if (!known || !S_ISREG(info.st_mode)) return true;  // read lazily
  // A file: read and check it whole now, line by line as it comes, so that
  // a line without end is a fault before it fills the memory.
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "lexitut: cannot read the key script " + path + ": " + std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    pending_.append(chunk, std::size_t(n));
    if (!ParseCompleteLines(false, error)) return false;
  }
  atEnd_ = true;
  close(fd_);
  fd_ = -1;
  return ParseCompleteLines(true, error);
}

bool KeyScript::ParseCompleteLines(bool atEnd, std::string& error) {
  std::vector<ScriptKey> parsed;
  std::size_t start = 0;
  bool ok = true;
  for (;;) {
    if (start >= pending_.size()) break;  // all read is parsed
    if (skipLf_) {
      // The LF of a CR LF whose CR ended the previous piece read.
      skipLf_ = false;
      if (pending_[start] == '\n' && ++start >= pending_.size()) break;
    }
    // Only what came since the last look is searched: a long line costs its
    // length once, not once per piece of it.
    std::size_t end = pending_.find_first_of("\r\n", std::max(start, scanned_));
    const std::string_view rest = std::string_view(pending_).substr(start);
    if (end == std::string::npos) {
      ScriptError fault;
      if (rest.size() > ScriptLineMax) {
        FailTooLong(rest, lineNumber_ + 1, fault);
        error = FormatScriptError(path_, fault);
        ok = false;
        break;
      }
      if (!atEnd) break;
      end = pending_.size();
    }
    const std::string_view line = rest.substr(0, end - start);
    ScriptError fault;
    ++lineNumber_;
    const bool sound = line.size() > ScriptLineMax
                           ? FailTooLong(line, lineNumber_, fault)
                           : ParseScriptLine(line, lineNumber_, parsed, fault);
    if (!sound) {
      error = FormatScriptError(path_, fault);
      ok = false;
      break;
    }
    start = end + 1;
    if (end < pending_.size() && pending_[end] == '\r') {
      if (start < pending_.size()) {
        if (pending_[start] == '\n') ++start;  // CR LF is one line end
      } else {
        skipLf_ = true;  // the LF, if one follows, is still to come
      }
    }
  }
  if (!ok) return false;
  start = std::min(start, pending_.size());
  pending_.erase(0, start);
  scanned_ = pending_.size();
  keys_.insert(keys_.end(), parsed.begin(), parsed.end());
  return true;
}

KeyScript::Result KeyScript::Next(ScriptKey& key, std::string& error) {
  while (keys_.empty()) {
    if (atEnd_ || fd_ < 0) return UsedUp;
    // A stream that never stops sending (/dev/zero) still lets a
    // termination request through.
    if (terminateRequested) return Interrupted;
    char chunk[4096];
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) return Interrupted;
    if (n < 0) {
      error = "lexitut: cannot read the key script " + path_ + ": " + std::strerror(errno);
      return Fault;
    }
    if (n == 0) {
      atEnd_ = true;
    } else {
      pending_.append(chunk, std::size_t(n));
    }
    if (!ParseCompleteLines(atEnd_, error)) return Fault;
  }
  key = keys_.front();
  keys_.pop_front();
  return Got;
}

bool KeyScript::TakeAhead(ScriptKey& key) {
  if (keys_.empty() || !keys_.front().ahead) return false;
  key = keys_.front();
  keys_.pop_front();
  return true;
}
