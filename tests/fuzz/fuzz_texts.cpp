// The learner's texts, both ways. The first input byte picks the way:
// - even: the bytes are a text file; it is read into the four pieces, the
//   pieces are written back in the text format, and reading that back must
//   give the same pieces;
// - odd: the bytes are keys typed into the text-writing screen; the file it
//   leaves must be in the text format, and reading it back must give the
//   lines in the file.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/dos.h"
#include "widgets/widgets.h"
#include "texts/text_files.h"
#include "texts/texts.h"

namespace {

TextPieces readBack;

void ReadEssai() { ReadTextFile(Text("ESSAI"), readBack); }

void WriteEssai() {
  fuzz::StartScreen();
  CreateText();
}

void Read(TextPieces& pieces) {
  if (PlatformMain(ReadEssai) != 0) std::abort();
  pieces = readBack;
}

void RoundTripFile(const std::string& bytes) {
  fuzz::WriteFile("STEXTE/ESSAI.TXT", bytes);
  TextPieces first;
  Read(first);
  std::string written;
  for (int p = 0; p < PieceCount; ++p) {
    for (int l = 0; l < PieceLines; ++l) {
      const Text& line = first.line[p][l];
      if (line.size() > TextLineMax) std::abort();
      written += line + "\r\n";
    }
    written += "\\\r\n";
  }
  fuzz::WriteFile("STEXTE/ESSAI.TXT", written);
  TextPieces second;
  Read(second);
  for (int p = 0; p < PieceCount; ++p)
    for (int l = 0; l < PieceLines; ++l)
      if (second.line[p][l] != first.line[p][l]) std::abort();
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) std::abort();  // every line ends in CR LF
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void TypeText(const uint8_t* data, std::size_t size) {
  unlink("STEXTE/ESSAI.TXT");
  std::string keys = "essai<Enter>o<Enter>\n";
  for (std::size_t i = 0; i < size; ++i) keys += "<" + std::to_string(data[i]) + ">";
  // However the keys end, the text is left with Esc (and the rest is spare).
  for (int n = 0; n < 40; ++n) keys += "<Esc>";
  fuzz::WriteFile("keys.txt", keys + "\n");
  if (PlatformMain(WriteEssai) != 0) std::abort();
  const std::vector<std::string> lines = Lines(fuzz::ReadFile("STEXTE/ESSAI.TXT"));
  if (lines.size() > 20) std::abort();
  std::vector<std::string> textLines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i % 5 == 4) {
      if (line != "\\") std::abort();
      continue;
    }
    if (line.size() > TextLineMax) std::abort();
    for (unsigned char c : line)
      if (c < 32 || c == 127 || c == '\\' || (c >= '0' && c <= '9')) std::abort();
    textLines.push_back(line);
  }
  fuzz::WriteFile("keys.txt", "\n");
  TextPieces pieces;
  Read(pieces);
  for (std::size_t i = 0; i < textLines.size(); ++i)
    if (pieces.line[i / 4][i % 4] != textLines[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterRunDirectory("texts");
  mkdir("STEXTE", 0777);
  fuzz::WriteFile("keys.txt", "\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) RoundTripFile(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  else TypeText(data + 1, size - 1);
  return 0;
}
