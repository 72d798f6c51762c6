// Texts a teacher brings in from another computer (the web page's "Importer
// des textes"): a .TXT file in UTF-8 (with or without a byte-order mark), in
// Windows-1252, or in the course's own CP437 form, put into the form the
// course writes and stored under the course's own rules.
#pragma once

#include <string>
#include <vector>

#include "platform/host_files.h"
#include "platform/text.h"

// The most texts the chooser shows whole: its instructions and its "(o/n)"
// question stay above "ESC:retour au menu" up to this many names. Import
// adds no text past it.
constexpr int TextsShownWhole = 32;
// A file larger than this is no text of the course's size, whatever it holds.
constexpr std::size_t ImportBytesMax = 64 * 1024;

struct TextImport {
  bool refused = false;
  std::string reason;        // why it was refused, in French
  Text name;                 // the text's name as given (CP437, without .TXT)
  bool nameChanged = false;  // letters CP437 lacks were replaced in the name
  std::vector<Text> lines;   // the file as the course writes it, "\" lines included
  int replaced = 0;          // characters CP437 lacks, given their nearest letters
  bool laidOut = false;      // plain text put into lines of 16 and four pieces
  bool cut = false;          // only the first four pieces were kept
};

// Reads a file brought in: its name must end in ".TXT" and be a name the
// course takes; its contents become the lines of a text of at most four
// pieces of four lines of at most 16 characters. Touches no file.
TextImport PrepareTextImport(const std::string& fileName, const std::string& bytes);

// Stores a prepared text as "stexte\" + name + ".txt", the way the course
// saves a typed one: written under a work name, then put in place in one
// step, so a failed import leaves no half text and the old one whole.
// Returns 0 or the DOS error.
int StoreImportedText(const TextImport& text);

// The course's answer to a file the host hands over, one line of three
// fields separated by tabs: what happened ("imported", "replaced", "exists":
// a text of that name is there and `replace` was not given, "refused"), the
// text's name as the chooser lists it, and what to tell the user in French.
std::string ImportHostFile(const HostFile& file);
