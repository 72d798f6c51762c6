// The program's command line and the texts it prints about itself.
#include "platform/private/command_line.h"

#ifndef LEXITUT_VERSION
// Stands in when the build defines no LEXITUT_VERSION; a build that sets its own must give a
// quoted string, since VersionText appends it to text.
#define LEXITUT_VERSION "0"
#endif

namespace {

// An environment variable that is set but empty counts the same as one that is not set, which
// getenv reports as null.
bool Given(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

// Reads the arguments left to right and stops at the first fault. A repeated option keeps its last
// value.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool help = false;
  bool version = false;
  // Starts again from a fresh CommandLine, so a refused line carries none of the options read
  // before the fault.
  const auto refuse = [&line](const std::string& fault) {
    line = CommandLine{};
    line.action = CommandLine::Refuse;
    line.fault = "lexitut: " + fault;
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--texts=DIR" is the same as "--texts DIR".
    const std::size_t equals = arg.find('=');
    // Only the first "=" cuts: "--texts=/a=b" gives the name "--texts" and the value "/a=b".
    // Without "=", equals is npos and substr keeps the whole argument. "-h=x" is not cut, so it
    // ends as an unknown option.
    const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, equals) : arg;
    const bool inlineValue = name.size() != arg.size();
    if (name == "--texts" || name == "--data" || name == "--eleve") {
      std::string value;
      if (inlineValue) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        // Moving i past the value keeps the loop from refusing it as an extra argument. A folder
        // whose name starts with "--" can still be given as "--texts=--name".
        value = args[++i];  // an option in its place means the value was forgotten
      }
      // Catches "--texts=", "--texts" as the last argument, "--texts" before another "--" option,
      // and an empty argument as the value.
      if (value.empty())
        return refuse(
            std::string(name == "--eleve" ? "il manque le prénom" : "il manque le dossier") +
            " après " + name);
      (name == "--texts" ? line.textsDir : name == "--data" ? line.dataDir : line.learner) = value;
      continue;
    }
    if (name == "--fullscreen" || name == "--help" || name == "-h" || name == "--version") {
      if (inlineValue) return refuse("l'option " + name + " ne prend pas de valeur");
      if (name == "--fullscreen") line.fullScreen = true;
      else if (name == "--version") version = true;
      else help = true;
      continue;
    }
    if (!arg.empty() && arg[0] == '-') return refuse("option inconnue : " + arg);
    return refuse("argument en trop : " + arg);
  }
  // Decided after the loop, so a bad argument following --help is still refused; with both flags,
  // help wins in either order.
  if (help) line.action = CommandLine::ShowHelp;
  else if (version) line.action = CommandLine::ShowVersion;
  return line;
}

std::string UsageText(const std::string& textsPlace) {
  return "Utilisation : lexitut [OPTION]...\n"
         "Cours d'anglais pour les francophones, dans une fenêtre.\n"
         "\n"
         "Options :\n"
         "  --fullscreen     commence en plein écran\n"
         "  --texts DOSSIER  garde les textes (le dossier STEXTE) dans DOSSIER\n"
         "  --data DOSSIER   prend les images et les phrases du cours dans DOSSIER\n"
         "  --eleve PRÉNOM   l'élève qui travaille : ses textes et ses notes à part\n"
         "  --help           affiche cette aide\n"
         "  --version        affiche la version\n"
         "\n"
         "Touches :\n"
         "  F11 ou Alt+Entrée  plein écran, ou retour à la fenêtre\n"
         "  F2                 dit l'anglais de l'écran à voix haute\n"
         "  F3                 lecture automatique de l'anglais (oui ou non)\n"
         "  F4                 mes progrès : les notes de l'élève, et changer d'élève\n"
         "  flèches, chiffres et Entrée pour choisir ; Échap pour revenir\n"
         "\n"
         "Vos textes sont gardés dans " +
         textsPlace +
         "\n"
         "(LEXITUT_TEXTS=DOSSIER ou --texts DOSSIER en choisit un autre),\n"
         "et vos notes dans PROGRES.CSV, à côté ; chaque élève nommé a les siens\n"
         "dans eleves/PRÉNOM/ (LEXITUT_LEARNER=PRÉNOM ou --eleve PRÉNOM).\n";
}

std::string UsageHint() {
  return "Utilisation : lexitut [--fullscreen] [--texts DOSSIER] [--data DOSSIER] [--eleve PRÉNOM] "
         "; "
         "« lexitut --help » pour l'aide.";
}

std::string VersionText() { return std::string("lexitut ") + LEXITUT_VERSION; }

// The first place that applies wins: the option, LEXITUT_TEXTS, then the defaults.
std::string ChooseTextsDir(const std::string& option, const char* lexitutTexts, bool scripted,
                           const char* xdgDataHome, const char* home) {
  if (!option.empty()) return option;
  if (Given(lexitutTexts)) return lexitutTexts;
  // Comes before the XDG and HOME places, so a scripted run without an explicit choice stays out
  // of the learner's own folder.
  if (scripted) return ".";
  // The XDG rule: a relative XDG_DATA_HOME is ignored.
  if (Given(xdgDataHome) && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/lexitut";
  if (Given(home)) return std::string(home) + "/.local/share/lexitut";
  return ".";
}
