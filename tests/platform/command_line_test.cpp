// The command line: options, refused arguments, the help and the version
// without a display, and where the texts are kept.
#include "platform/private/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

// Parses argument lists in the test process itself; what the built program prints and returns is
// checked by the CommandLineProgram tests.
TEST(CommandLine, OptionsAndRefusedArguments) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    bool fullScreen;
    const char* texts;
    const char* data;
    const char* fault;  // part of the refusal line
  };
  // Of two --texts the later one counts, and --help wins over a --version before it, but an
  // unknown option after --help still refuses the whole line. A word starting with dashes is not
  // taken as a value: "--texts --fullscreen" is refused for the missing directory, and fullScreen
  // stays false.
  const Case cases[] = {
      {{}, CommandLine::Run, false, "", "", ""},
      {{"--fullscreen"}, CommandLine::Run, true, "", "", ""},
      {{"--texts", "/t", "--data", "d"}, CommandLine::Run, false, "/t", "d", ""},
      {{"--texts=/t", "--data=d", "--fullscreen"}, CommandLine::Run, true, "/t", "d", ""},
      {{"--texts", "a", "--texts", "b"}, CommandLine::Run, false, "b", "", ""},
      {{"--help"}, CommandLine::ShowHelp, false, "", "", ""},
      {{"-h"}, CommandLine::ShowHelp, false, "", "", ""},
      {{"--version"}, CommandLine::ShowVersion, false, "", "", ""},
      {{"--version", "--help"}, CommandLine::ShowHelp, false, "", "", ""},
      {{"--bogus"}, CommandLine::Refuse, false, "", "", "option inconnue : --bogus"},
      {{"-f"}, CommandLine::Refuse, false, "", "", "option inconnue : -f"},
      {{"--help", "--bogus"}, CommandLine::Refuse, false, "", "", "--bogus"},
      {{"lecon"}, CommandLine::Refuse, false, "", "", "argument en trop : lecon"},
      {{"--texts"}, CommandLine::Refuse, false, "", "", "après --texts"},
      {{"--data="}, CommandLine::Refuse, false, "", "", "après --data"},
      {{"--texts", "--fullscreen"}, CommandLine::Refuse, false, "", "", "après --texts"},
      {{"--fullscreen=1"}, CommandLine::Refuse, false, "", "", "--fullscreen ne prend pas"},
  };
  for (const Case& c : cases) {
    // Only labels the trace, so that a failing case shows its arguments.
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.fullScreen, c.fullScreen);
    EXPECT_EQ(line.textsDir, c.texts);
    EXPECT_EQ(line.dataDir, c.data);
    // An empty fragment marks a case that must be accepted, and then no fault text may be set at
    // all.
    if (*c.fault == '\0') {
      EXPECT_EQ(line.fault, "");
    } else {
      // Searching backwards from position 0 can match only at the very start, so this checks the
      // prefix.
      EXPECT_EQ(line.fault.rfind("lexitut: ", 0), 0u) << line.fault;
      EXPECT_NE(line.fault.find(c.fault), std::string::npos) << line.fault;
      // The fault carries no line end of its own; the program adds it when printing.
      EXPECT_EQ(line.fault.find('\n'), std::string::npos);
    }
  }
}

// The environment values come in as parameters, so no case depends on the variables of the machine
// running the test.
TEST(CommandLine, TextsDirectoryChoice) {
  struct Case {
    const char* option;
    // Null stands for an unset variable; an empty string must give the same result as null.
    const char* lexitutTexts;
    bool scripted;
    const char* xdg;
    const char* home;
    const char* dir;
  };
  // The order of choice is the option, then lexitutTexts, then "." for a scripted run, then xdg
  // with /lexitut added, then .local/share/lexitut under home, and "." when nothing is left. A
  // relative xdg is passed over: "relative" with home /home/ana gives
  // /home/ana/.local/share/lexitut. The option and lexitutTexts are used as they stand, with
  // nothing added.
  const Case cases[] = {
      {"", nullptr, false, nullptr, "/home/ana", "/home/ana/.local/share/lexitut"},
      {"", nullptr, false, "", "/home/ana", "/home/ana/.local/share/lexitut"},
      {"", nullptr, false, "/data", "/home/ana", "/data/lexitut"},
      {"", nullptr, false, "relative", "/home/ana", "/home/ana/.local/share/lexitut"},
      {"", nullptr, false, nullptr, nullptr, "."},
      {"", "", false, nullptr, "/home/ana", "/home/ana/.local/share/lexitut"},
      {"", "/env", false, "/data", "/home/ana", "/env"},
      {"/opt", "/env", false, "/data", "/home/ana", "/opt"},
      {"", nullptr, true, "/data", "/home/ana", "."},
      {"", "/env", true, "/data", "/home/ana", "/env"},
      {"/opt", nullptr, true, nullptr, nullptr, "/opt"},
  };
  for (const Case& c : cases) {
    // Null pointers become "-" here, because appending a null const char* to a std::string is
    // undefined.
    SCOPED_TRACE(std::string(c.option) + "|" + (c.lexitutTexts ? c.lexitutTexts : "-") + "|" +
                 (c.scripted ? "scripted" : "window") + "|" + (c.xdg ? c.xdg : "-"));
    EXPECT_EQ(ChooseTextsDir(c.option, c.lexitutTexts, c.scripted, c.xdg, c.home), c.dir);
  }
}

namespace {

// The built program with no display and no key script: what --help and a
// refused option do before any window is tried.
RunResult RunWithoutDisplay(const std::vector<std::string>& args, const Env& env = {}) {
  RunSetup setup{.seed = Seed::None(), .env = WithoutDisplay()};
  // The caller's variables are added to the display-less environment, not put in its place.
  setup.env.insert(setup.env.end(), env.begin(), env.end());
  return RunLexitut(setup, args);
}

}  // namespace

TEST(CommandLineProgram, HelpAndVersionNeedNoDisplay) {
  // Setting XDG_DATA_HOME makes the directory named in the help predictable: /srv/eleve gives
  // /srv/eleve/lexitut/STEXTE.
  const RunResult help = RunWithoutDisplay({"--help"}, {{"XDG_DATA_HOME", "/srv/eleve"}});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_EQ(help.err, "");
  for (const char* part : {"--fullscreen", "--texts DOSSIER", "--data DOSSIER", "--eleve PRÉNOM", "F11", "Alt+Entrée",
                           "F4", "PROGRES.CSV", "/srv/eleve/lexitut/STEXTE"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
  // The help names the directory this very command line would use, so --texts is still honoured
  // beside -h.
  EXPECT_NE(RunWithoutDisplay({"--texts", "/ici", "-h"}).out.find("/ici/STEXTE"), std::string::npos);

  const RunResult version = RunWithoutDisplay({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, VersionText() + "\n");
  EXPECT_EQ(version.out.rfind("lexitut 1.", 0), 0u) << version.out;
}

TEST(CommandLineProgram, RefusedOptionIsNamedWithTheUsageHint) {
  // The first is an unknown option, the second a known one whose value is missing; both must end
  // the same way.
  for (const char* args : {"--plein-ecran", "--data"}) {
    const RunResult run = RunWithoutDisplay({args});
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.out, "");
    // The expected text is built from the parser's own fault, so this pins the layout, fault line
    // then hint line, and not the wording.
    EXPECT_EQ(run.err, ParseCommandLine({args}).fault + "\n" + UsageHint() + "\n");
    EXPECT_NE(run.err.find(args), std::string::npos) << run.err;
  }
}

TEST(CommandLineProgram, ALearnerIsAFirstNameOrTheProgramDoesNotStart) {
  EXPECT_EQ(ParseCommandLine({"--eleve", "Léa"}).learner, "Léa");
  EXPECT_EQ(ParseCommandLine({"--eleve=Jean-Luc"}).learner, "Jean-Luc");
  EXPECT_EQ(ParseCommandLine({"--eleve"}).action, CommandLine::Refuse);
  // A slash or a dot is enough for refusal: "Léa" is accepted above, "Léa.csv" is not.
  for (const char* name : {"../x", "a/b", "Léa.csv"}) {
    const RunResult run = RunWithoutDisplay({"--eleve", name});
    EXPECT_EQ(run.exitCode, 2) << name;
    EXPECT_NE(run.err.find("n'est pas un prénom possible"), std::string::npos) << run.err;
  }
}
