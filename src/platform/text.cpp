// CP437 <-> UTF-8: the course stores and draws CP437 bytes, the host (our
// sources, file names, traces, messages) speaks UTF-8.
#include "platform/text.h"

#include <unordered_map>

#include "platform/fontgen/cp437_table.h"

namespace {

// Unicode point -> CP437 code. Besides the 256 points of the table, the
// controls keep their own codes (a "\n" in a literal stays 10) and a few
// look-alike letters reach the code that shows them.
const std::unordered_map<char32_t, int>& CodeTable() {
  static const std::unordered_map<char32_t, int> table = [] {
    std::unordered_map<char32_t, int> t;
    for (int code = 0; code < 256; ++code) t.emplace(cp437::kGlyphUnicode[code], code);
    for (int code = 0; code < 32; ++code) t[char32_t(code)] = code;
    t[0x7F] = 127;
    t[0x03B2] = 225;  // Greek beta, drawn as sharp s
    t[0x03BC] = 230;  // Greek mu, drawn as micro sign
    t[0x2126] = 234;  // ohm sign
    t[0x2211] = 228;  // n-ary summation
    t[0x2205] = 237;  // empty set, drawn as phi
    t[0x2208] = 238;  // element of, drawn as epsilon
    return t;
  }();
  return table;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

int Cp437Code(char32_t codePoint) {
  const auto& table = CodeTable();
  auto it = table.find(codePoint);
  return it == table.end() ? -1 : it->second;
}

char32_t Cp437ToUnicode(unsigned char code) {
  // Tab, line feed and carriage return stay controls, so that texts and
  // messages keep their layout; every other code is the symbol it shows.
  if (code == 9 || code == 10 || code == 13) return code;
  return cp437::kGlyphUnicode[code];
}

std::size_t DecodeUtf8(std::string_view s, std::size_t at, char32_t& point) {
  const unsigned char c = static_cast<unsigned char>(s[at]);
  std::size_t length;
  if (c < 0x80) {
    point = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    length = 2;
    point = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3;
    point = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char d = static_cast<unsigned char>(s[at + i]);
    if ((d & 0xC0) != 0x80) return 0;
    point = (point << 6) | (d & 0x3F);
  }
  return length;
}

Text Cp437(const std::string& utf8) {
  Text out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t point;
    const std::size_t length = DecodeUtf8(utf8, i, point);
    if (length == 0) {  // a byte of no whole character is dropped
      ++i;
      continue;
    }
    i += length;
    const int code = Cp437Code(point);
    if (code >= 0) out += char(code);
  }
  return out;
}

Text Cp437(const char* utf8) { return Cp437(std::string(utf8 == nullptr ? "" : utf8)); }

std::string ToUtf8(const Text& cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

Text CutText(const Text& text, std::size_t maxLength) {
  return text.size() <= maxLength ? text : text.substr(0, maxLength);
}
