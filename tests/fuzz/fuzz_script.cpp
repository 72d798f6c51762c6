// The key-script parser on any text, read three ways: whole (ParseScript),
// from a file (checked when it is opened) and from a pipe (read line by line
// as keys are wanted). All three must give the same keys, or the same fault.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_support.h"
#include "platform/private/script.h"

namespace {

struct Outcome {
  std::vector<ScriptKey> keys;
  std::string fault;  // "" when the whole script was read
  bool operator==(const Outcome&) const = default;
};

const std::string Name = "script.keys";

Outcome Whole(const std::string& text) {
  Outcome out;
  ScriptError error;
  if (!ParseScript(text, out.keys, error)) out.fault = FormatScriptError(Name, error);
  // A fault stops the run before any key is used: the keys before it do not count.
  if (!out.fault.empty()) out.keys.clear();
  return out;
}

Outcome Drain(KeyScript& script, Outcome out) {
  for (;;) {
    ScriptKey key;
    std::string error;
    const KeyScript::Result result = script.Next(key, error);
    if (result == KeyScript::Got) out.keys.push_back(key);
    else if (result == KeyScript::Fault) {
      out.fault = error;
      return out;
    } else if (result == KeyScript::UsedUp) return out;
  }
}

Outcome FromFile(const std::string& text) {
  fuzz::WriteFile(Name, text);
  KeyScript script;
  Outcome out;
  if (!script.Open(Name, out.fault)) return out;
  return Drain(script, out);
}

Outcome FromPipe(const std::string& text) {
  unlink(Name.c_str());
  if (mkfifo(Name.c_str(), 0600) != 0) std::abort();
  // The writer feeds the FIFO in small pieces, so lines arrive cut anywhere.
  std::thread writer([&text] {
    const int fd = open(Name.c_str(), O_WRONLY);
    for (std::size_t at = 0; at < text.size(); at += 7) {
      const std::size_t n = text.size() - at < 7 ? text.size() - at : 7;
      if (write(fd, text.data() + at, n) < 0) break;
    }
    close(fd);
  });
  KeyScript script;
  Outcome out;
  const bool opened = script.Open(Name, out.fault);
  if (opened) out = Drain(script, out);
  writer.join();
  unlink(Name.c_str());
  if (!opened) std::abort();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterRunDirectory("script");
  // A reader that stops at a fault (a line over the limit) closes the pipe
  // while the writer still has bytes to send: its write fails, no signal.
  std::signal(SIGPIPE, SIG_IGN);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Outcome whole = Whole(text);
  const Outcome file = FromFile(text);
  if (!(file == whole)) std::abort();
  Outcome pipe = FromPipe(text);
  // A pipe gives the keys before a faulty line as they come; the fault is the same.
  if (!pipe.fault.empty()) pipe.keys.clear();
  if (!(pipe == whole)) std::abort();
  return 0;
}
