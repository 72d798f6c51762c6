// Texts of the program: byte strings in code page 437, as the course stores
// and draws them. The host speaks UTF-8; these helpers are the only bridge.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

using Text = std::string;  // CP437 bytes; at most 255 unless a record says less

// Converts a UTF-8 literal (as written in our sources) to CP437. A character
// that CP437 lacks is dropped.
Text Cp437(const char* utf8);
Text Cp437(const std::string& utf8);
// CP437 to UTF-8, for traces, host file names and messages.
std::string ToUtf8(const Text& cp437);
// The CP437 code of one Unicode code point, or -1 if it has none.
int Cp437Code(char32_t codePoint);
char32_t Cp437ToUnicode(unsigned char code);
// Decodes the UTF-8 character at `at` into `point`; returns its length in
// bytes, 0 if it is malformed or cut short.
std::size_t DecodeUtf8(std::string_view utf8, std::size_t at, char32_t& point);
// Storing a longer text cuts it to the maximum.
Text CutText(const Text& text, std::size_t maxLength);
