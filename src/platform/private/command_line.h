// The program's command line: what the options ask for, and the texts the
// program prints about itself (--help, --version, a refused option). Pure:
// nothing here looks at the host, so every case can be tested.
#pragma once
#include "platform/private/guard.h"

#include <string>
#include <vector>

struct CommandLine {
  enum Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Run;
  bool fullScreen = false;
  std::string textsDir;  // --texts: the directory that holds STEXTE ("" if not given)
  std::string dataDir;   // --data: the installation data ("" if not given)
  std::string learner;   // --eleve: the learner's first name ("" if not given)
  std::string fault;     // Refuse: one line naming the option at fault
};

// `args` are the arguments after the program's name. The first faulty
// argument refuses the whole line, even after --help or --version.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage in French; `textsPlace` is where this run would keep STEXTE.
std::string UsageText(const std::string& textsPlace);
// The line printed after a refused option.
std::string UsageHint();
std::string VersionText();  // "lexitut 1.0"

// The directory that holds STEXTE: --texts, else LEXITUT_TEXTS, else the
// current directory ("." ) for a scripted run, else $XDG_DATA_HOME/lexitut
// (an absolute XDG_DATA_HOME only), else $HOME/.local/share/lexitut, else
// the current directory. Null or empty strings count as not given.
std::string ChooseTextsDir(const std::string& option, const char* lexitutTexts, bool scripted,
                           const char* xdgDataHome, const char* home);
