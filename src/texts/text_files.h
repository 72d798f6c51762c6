// The learner's text files: their names, the writer's path and the reader
// that puts a file back into four pieces of four lines.
#pragma once

#include "platform/dos.h"
#include "platform/text.h"

constexpr std::size_t TextNameMax = 8;
constexpr std::size_t TextLineMax = 16;
constexpr int PieceCount = 4;
constexpr int PieceLines = 4;

// A name the learner may give a text: one to eight letters (accented ones
// too), "-" or "_", and not a device's name. Anything else could leave
// STEXTE or be refused by DOS.
bool IsValidTextName(const Text& name);
// A name DOS and Windows keep for a device, whatever its extension and its
// letter case: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9 ("con.txt",
// "Nul"). A file of that name cannot be made or opened there.
bool IsDeviceName(const Text& name);
// "stexte\" + name + ".txt".
Text TextFilePath(const Text& name);
// Where a text is written while it is typed, then put in place of its file
// in one step: each run's typing file is named after this one with a token
// of its own (DosCreateUnique), a name no listing of STEXTE shows (it is not
// a DOS 8.3 name) and no text can have. One left by a run stopped while
// typing is never read; the next text written removes it.
Text UnfinishedTextPath();

struct TextPieces {
  Text line[PieceCount][PieceLines];  // all empty until read
};

// Puts the lines of a text file into the pieces one at a time: a line "\"
// ends the current piece, any other line is its next line. The reader never
// stores outside the four pieces of four lines: lines past a piece's fourth
// and "\" lines inside the fourth piece are skipped.
struct PieceReader {
  int piece = 0;
  int line = 0;
  bool done = false;  // the fourth line of the fourth piece is stored
};
// Takes one file line (cut to 16 characters); returns false once the text is
// complete and no further line is wanted.
bool TakeTextLine(PieceReader& reader, TextPieces& pieces, const Text& fileLine);
// Reads "stexte\" + name + ".txt"; stops the program with the run-time error
// report when the file cannot be opened or closed.
void ReadTextFile(const Text& name, TextPieces& pieces);
