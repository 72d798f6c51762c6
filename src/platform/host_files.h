// Files the host hands to the course while it runs: the web page's
// "Importer des textes" gives each chosen file's name and bytes. The course
// says at start-up what becomes of them; a backend only passes them on.
#pragma once
#include <string>

struct HostFile {
  std::string name;      // as the host has it, UTF-8, without a folder
  std::string bytes;     // the file's contents, untouched
  bool replace = false;  // the user agreed to replace a text of that name
};

// The course's answer is one UTF-8 line for the host to act on and show.
using HostFileHandler = std::string (*)(const HostFile& file);
void SetHostFileHandler(HostFileHandler handler);
// Hands one file to the course's handler; "" when the course took none.
std::string HandHostFile(const HostFile& file);
