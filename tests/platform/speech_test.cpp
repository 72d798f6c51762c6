// Hearing the English through the real entry point: what F2 and F3 say and
// when, that the program never reads them, and where the automatic-speech
// switch is kept (interactive runs only).
#include "platform/speech.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backends/settings_file.h"
#include "platform/private/shared.h"
#include "platform/keyboard.h"
#include "support/test_support.h"

namespace {

// Runs LEXITUT_TEST_OPS: A shows "This  animal is  a dog.", B "the head",
// E nothing to hear; R ReadKey, P KeyPressed (both reported); T F3 as the
// keyboard gives it.
void Screens() {
  const char* ops = std::getenv("LEXITUT_TEST_OPS");
  for (const char* op = ops; op != nullptr && *op != '\0'; ++op) {
    switch (*op) {
      case 'A': SetSpokenText("This  animal is  a dog."); break;
      case 'B': SetSpokenText("the head"); break;
      case 'E': SetSpokenText(""); break;
      case 'R': Report(std::to_string(ReadKey()) + " "); break;
      case 'P': Report(std::to_string(KeyPressed() ? 1 : 0) + " "); break;
      case 'T': ToggleSpeech(); break;
      default: break;
    }
  }
}

std::vector<std::string> Spoken(const std::string& trace) {
  std::vector<std::string> texts;
  for (const std::string& line : TraceLines(trace, "\"ev\":\"speak\"")) {
    const std::size_t at = line.find("\"text\":\"") + 8;
    texts.push_back(line.substr(at, line.rfind('"') - at));
  }
  return texts;
}

struct SpeechCase {
  const char* name;
  const char* keys;
  const char* ops;
  const char* report;    // what the program read (and KeyPressed said)
  std::size_t keyLines;  // keys of the trace: only what the program read
  std::vector<std::string> spoken;
};

const std::string Dog = "This animal is a dog.";

const SpeechCase kSpeechCases[] = {
    {"F2 says the screen's English, again each time", "<F2>a<F2><F2>b", "ARR", "97 98 ", 2, {Dog, Dog, Dog}},
    {"F2 on a screen with nothing to hear", "<F2>a", "AER", "97 ", 1, {}},
    {"F3 says each new text as it comes", "<F3>a<F3>b", "RARB", "97 98 ", 2, {Dog}},
    {"the same text again is not new", "<F3>a", "RAABAEA", "97 ", 1, {Dog, "the head", Dog, Dog}},
    {"typed ahead, taken before the program looks", "a<Ahead><F2>b", "ARPR", "97 0 98 ", 2, {Dog}},
    {"the scan code half of an extended key waits", "<Up><F2>x", "ARRR", "0 72 120 ", 3, {Dog}},
};

}  // namespace

TEST(Speech, SpeechKeysAreThePlatformsAndNeverReachTheProgram) {
  for (const SpeechCase& c : kSpeechCases) {
    SCOPED_TRACE(c.name);
    const RunResult run =
        RunPiece({.seed = Seed::None(), .keys = c.keys, .env = {{"LEXITUT_TEST_OPS", c.ops}}}, Screens);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.report, c.report);
    EXPECT_EQ(Spoken(run.trace), c.spoken);
    EXPECT_EQ(TraceLines(run.trace, "\"ev\":\"key\"").size(), c.keyLines);
  }
}

TEST(Speech, SpokenFormIsUtf8WithSingleBlanks) {
  EXPECT_EQ(SpokenForm(Cp437("  These clothes are  trousers. ")), "These clothes are trousers.");
  EXPECT_EQ(SpokenForm(Cp437("I am. You are.")), "I am. You are.");
  EXPECT_EQ(SpokenForm(Cp437("café")), "café");
  EXPECT_EQ(SpokenForm("   "), "");
}

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

TEST(Speech, ScriptedRunsNeitherReadNorWriteTheSetting) {
  const std::string config = MakeRunDir("lexitut-config");
  const RunResult run = RunPiece(
      {.seed = Seed::None(), .keys = "<F3>a", .env = {{"LEXITUT_TEST_OPS", "RA"}, {"XDG_CONFIG_HOME", config}}},
      Screens);
  EXPECT_EQ(run.report, "97 ");
  EXPECT_EQ(Spoken(run.trace), std::vector<std::string>{Dog});
  EXPECT_FALSE(Exists(config + "/lexitut"));

  // A kept "on" does not carry into a scripted run either.
  mkdir((config + "/lexitut").c_str(), 0700);
  std::ofstream(config + "/lexitut/settings") << "autospeech=on\n";
  const RunResult kept = RunPiece(
      {.seed = Seed::None(), .keys = "a", .env = {{"LEXITUT_TEST_OPS", "AR"}, {"XDG_CONFIG_HOME", config}}}, Screens);
  EXPECT_EQ(Spoken(kept.trace), std::vector<std::string>{});
}

// An interactive run (here in SDL's dummy window, without a sound device)
// starts with the kept switch, and F3 keeps the new one; no sound device is
// one line on standard error and nothing else changes.
TEST(Speech, InteractiveRunKeepsTheSwitchAndRunsSilentWithoutSound) {
  const std::string dir = MakeRunDir("lexitut-speech");
  const std::string config = dir + "/config";
  mkdir(config.c_str(), 0700);
  mkdir((config + "/lexitut").c_str(), 0700);
  std::ofstream(config + "/lexitut/settings") << "other=kept\nautospeech=on\n";
  const StartedRun started = StartPiece({.seed = Seed::None(),
                                         .dir = dir,
                                         .env = {{"LEXITUT_KEYS", ""},
                                                 {"LEXITUT_TEST_OPS", "ATR"},
                                                 {"XDG_CONFIG_HOME", config},
                                                 {"SDL_VIDEODRIVER", "dummy"},
                                                 {"SDL_AUDIODRIVER", "no-such-driver"}}},
                                        Screens);
  ASSERT_TRUE(WaitForText(dir + "/trace.jsonl", "{\"ev\":\"wait\"}"));
  kill(started.pid, SIGTERM);
  const RunResult run = FinishRun(started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Spoken(run.trace), std::vector<std::string>{Dog});
  EXPECT_EQ(Slurp(config + "/lexitut/settings"), "autospeech=off\nother=kept\n");
  EXPECT_NE(run.err.find("lexitut: no speech ("), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

// A voice that cannot start (no audio device, espeak-ng without its data)
// is one line on standard error, whatever the libraries would have said;
// the run goes on as before and the trace still says what would be heard.
TEST(Speech, VoiceThatCannotStartIsOneLineAndTheRunGoesOn) {
  const std::string emptyData = MakeRunDir("lexitut-espeak");
  mkdir((emptyData + "/espeak-ng-data").c_str(), 0700);
  const struct {
    const char* name;
    Env env;
  } cases[] = {
      {"no audio device", {{"SDL_AUDIODRIVER", "no-such-driver"}}},
      {"no espeak-ng data", {{"SDL_AUDIODRIVER", "dummy"}, {"ESPEAK_DATA_PATH", emptyData}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Env env = c.env;
    env.insert(env.end(), {{"LEXITUT_VIDEO", "window"}, {"SDL_VIDEODRIVER", "dummy"}, {"LEXITUT_TEST_OPS", "ARR"}});
    const RunResult run = RunPiece({.seed = Seed::None(), .keys = "<F2>a<F2>b", .env = env}, Screens);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.report, "97 98 ");
    EXPECT_EQ(Spoken(run.trace), (std::vector<std::string>{Dog, Dog}));
    EXPECT_EQ(run.err.rfind("lexitut: no speech (", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST(SettingsFile, KeptWholeInTheXdgConfigDirectory) {
  const std::string home = MakeRunDir("lexitut-home");
  const std::string xdg = home + "/xdg";
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string keptXdg = savedXdg ? savedXdg : "", keptHome = savedHome ? savedHome : "";
  setenv("HOME", home.c_str(), 1);

  // XDG_CONFIG_HOME first; a directory that does not exist yet is made.
  setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  std::string value;
  EXPECT_FALSE(LoadSettingFile("autospeech", value));
  SaveSettingFile("autospeech", "on");
  SaveSettingFile("colour", "grey");
  SaveSettingFile("autospeech", "off");
  ASSERT_TRUE(LoadSettingFile("autospeech", value));
  EXPECT_EQ(value, "off");
  EXPECT_EQ(Slurp(xdg + "/lexitut/settings"), "autospeech=off\ncolour=grey\n");

  // A relative XDG_CONFIG_HOME is ignored: ~/.config.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  SaveSettingFile("autospeech", "on");
  EXPECT_EQ(Slurp(home + "/.config/lexitut/settings"), "autospeech=on\n");

  // Lines that are not settings are dropped at the next save; no temporary
  // file is left behind.
  unsetenv("XDG_CONFIG_HOME");
  std::ofstream(home + "/.config/lexitut/settings") << "garbage\n=x\nautospeech=on\n";
  SaveSettingFile("autospeech", "off");
  EXPECT_EQ(Slurp(home + "/.config/lexitut/settings"), "autospeech=off\n");
  EXPECT_EQ(system(("test $(ls -A '" + home + "/.config/lexitut' | wc -l) -eq 1").c_str()), 0);

  // Where the file cannot be kept, the run goes on.
  std::ofstream(home + "/blocked");
  setenv("XDG_CONFIG_HOME", (home + "/blocked").c_str(), 1);
  testing::internal::CaptureStderr();
  SaveSettingFile("autospeech", "on");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot keep the setting"), std::string::npos);
  EXPECT_FALSE(LoadSettingFile("autospeech", value));

  if (savedXdg) setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", keptHome.c_str(), 1);
}
