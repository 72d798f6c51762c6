// The trace of a run (LEXITUT_TRACE): one JSON object per line, written as
// things happen and flushed before every wait, so a driver reading it sees
// everything the program did before it blocked.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/private/shared.h"

namespace {

std::FILE* traceFile = nullptr;
std::string tracePath;

// A trace that cannot be written (a reader that went away, a full disk) is
// said once on standard error and no longer written; the run itself, and
// its exit status, go on as they were.
void Failed(int err) {
  std::fclose(traceFile);
  traceFile = nullptr;
  std::fprintf(stderr, "lexitut: cannot write the trace %s: %s\n", tracePath.c_str(),
               std::strerror(err));
}

void Line(const std::string& json) {
  if (traceFile == nullptr) return;
  errno = 0;
  if (std::fputs(json.c_str(), traceFile) < 0 || std::fputc('\n', traceFile) == EOF)
    Failed(errno != 0 ? errno : EIO);
}

}  // namespace

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

bool TraceOpen(const std::string& path) {
  TraceClose();
  traceFile = std::fopen(path.c_str(), "w");
  tracePath = path;
  return traceFile != nullptr;
}

void TraceClose() {
  if (traceFile == nullptr) return;
  errno = 0;
  if (std::fflush(traceFile) != 0) {
    Failed(errno != 0 ? errno : EIO);
    return;
  }
  std::fclose(traceFile);
  traceFile = nullptr;
}

void TraceFlush() {
  if (traceFile == nullptr) return;
  errno = 0;
  if (std::fflush(traceFile) != 0) Failed(errno != 0 ? errno : EIO);
}

void TraceInit(int mode) { Line("{\"ev\":\"init\",\"mode\":" + std::to_string(mode) + "}"); }

void TraceText(int x, int y, int colour, int font, int size, const Text& text) {
  if (traceFile == nullptr) return;
  Line("{\"ev\":\"text\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
       ",\"colour\":" + std::to_string(colour) + ",\"font\":" + std::to_string(font) +
       ",\"size\":" + std::to_string(size) + ",\"text\":" + JsonString(ToUtf8(text)) + "}");
}

void TraceFile(const char* op, const Text& path) {
  if (traceFile == nullptr) return;
  Line("{\"ev\":\"file\",\"op\":" + JsonString(op) + ",\"path\":" + JsonString(ToUtf8(path)) + "}");
}

void TraceWait(const std::string& shot) {
  if (shot.empty()) Line("{\"ev\":\"wait\"}");
  else Line("{\"ev\":\"wait\",\"shot\":" + JsonString(shot) + "}");
}

void TraceKey(int code) { Line("{\"ev\":\"key\",\"code\":" + std::to_string(code) + "}"); }

void TraceDelay(unsigned milliseconds) {
  Line("{\"ev\":\"delay\",\"ms\":" + std::to_string(milliseconds) + "}");
}

void TraceSpeak(const std::string& englishUtf8) {
  Line("{\"ev\":\"speak\",\"text\":" + JsonString(englishUtf8) + "}");
}

void TraceLine(const std::string& json) { Line(json); }

void TraceFrame() { Line("{\"ev\":\"frame\"}"); }

void TraceExit(int code) {
  Line("{\"ev\":\"exit\",\"code\":" + std::to_string(code) + "}");
  TraceFlush();
}
