// The learner's text files. A text is written as it is typed (see
// CreateText); this file knows the names and how a file reads back.
#include "texts/text_files.h"

#include "platform/runtime.h"

namespace {

// Letters of code page 437 that DOS takes in a file name: the Latin ones and
// the accented letters of codes 128 to 154 and 160 to 165.
bool IsNameLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return (c >= 128 && c <= 154) || (c >= 160 && c <= 165);
}

}  // namespace

bool IsDeviceName(const Text& name) {
  Text base = name.substr(0, name.find('.'));
  for (char& c : base) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

bool IsValidTextName(const Text& name) {
  if (name.empty() || name.size() > TextNameMax || IsDeviceName(name)) return false;
  for (unsigned char c : name)
    if (!IsNameLetter(c) && c != '-' && c != '_') return false;
  return true;
}

Text TextFilePath(const Text& name) { return Text("stexte\\") + name + ".txt"; }

Text UnfinishedTextPath() { return Text("stexte\\saisie.txt.tmp"); }

bool TakeTextLine(PieceReader& reader, TextPieces& pieces, const Text& fileLine) {
  if (reader.done) return false;
  const Text line = CutText(fileLine, TextLineMax);
  if (line == "\\") {
    // A "\" past the third ends no piece: there is no fifth to go to.
    if (reader.piece < PieceCount - 1) {
      ++reader.piece;
      reader.line = 0;
    }
    return true;
  }
  if (reader.line < PieceLines) {
    pieces.line[reader.piece][reader.line] = line;
    ++reader.line;
    if (reader.piece == PieceCount - 1 && reader.line == PieceLines) reader.done = true;
  }
  return !reader.done;
}

void ReadTextFile(const Text& name, TextPieces& pieces) {
  pieces = TextPieces{};
  const Text path = TextFilePath(name);
  DosFile file;
  const int opened = DosOpenRead(path, file);
  if (opened != 0) RunError(opened, "RunReorderExercise", path);
  PieceReader reader;
  Text line;
  int error = 0;
  while (DosReadLine(file, line, TextLineMax, error) && TakeTextLine(reader, pieces, line)) {
  }
  if (error != 0) {
    DosClose(file);
    RunError(error, "RunReorderExercise", path);
  }
  const int closed = DosClose(file);
  if (closed != 0) RunError(closed, "RunReorderExercise", path);
}
