// The sound itself, end to end: the course in SDL's dummy window with SDL's
// disk audio driver, which writes what the device plays to a file in real
// time. F2 on "This animal is a dog." writes speech as long as the sentence,
// F2 again while it speaks starts it over, and the same screens without F2
// write silence only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace {

constexpr int SampleRate = 22050;  // espeak-ng's, kept by the device (16-bit mono)

struct SoundRun {
  int exitCode = -1;
  std::string err, trace;
  std::vector<int16_t> samples;
};

long FileSize(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

template <typename Ready>
bool WaitUntil(Ready ready, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ready();
}

// Opens the animals consultation on a pipe and presses F2 `presses` times,
// the second a third of a second of sound after the first; lets three
// seconds of sound be written after that, then leaves.
SoundRun RunAnimals(int presses) {
  const bool speak = presses > 0;
  SoundRun run;
  const std::string dir = MakeRunDir("lexitut-sound");
  const std::string keys = dir + "/keys", audio = dir + "/audio.raw", trace = dir + "/trace.jsonl";
  if (mkfifo(keys.c_str(), 0600) != 0) return run;
  const StartedRun started = StartLexitut({.seed = Seed::None(),
                                           .keysPath = keys,
                                           .dir = dir,
                                           .data = SourceDataDir(),
                                           .env = {{"LEXITUT_VIDEO", "window"},
                                                   {"SDL_VIDEODRIVER", "dummy"},
                                                   {"SDL_AUDIODRIVER", "disk"},
                                                   {"SDL_DISKAUDIOFILE", audio}}});
  // No reader yet while the program starts: retry instead of blocking.
  int fd = -1;
  WaitUntil([&] { return (fd = open(keys.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 20000);
  auto type = [&](const std::string& text) {
    if (fd >= 0 && write(fd, text.data(), text.size()) < 0) std::perror("keys");
  };
  type(std::string("x1<Enter>3<Enter>1<Enter>") + (speak ? "<F2>" : "") + "\n");
  WaitUntil([&] { return Slurp(trace).find(speak ? "\"ev\":\"speak\"" : "a dog.") != std::string::npos; }, 20000);
  long start = FileSize(audio);
  if (presses > 1) {
    WaitUntil([&] { return FileSize(audio) >= start + SampleRate * 2 / 3; }, 20000);
    type("<F2>\n");
    start = FileSize(audio);
  }
  WaitUntil([&] { return FileSize(audio) >= start + 3L * SampleRate * 2; }, 20000);
  type("<Esc><Esc><Esc><Esc>\n");
  if (fd >= 0) close(fd);
  const RunResult result = FinishRun(started);
  run.exitCode = result.exitCode;
  run.err = result.err;
  run.trace = result.trace;
  const std::string bytes = Slurp(audio);
  run.samples.resize(bytes.size() / 2);
  std::memcpy(run.samples.data(), bytes.data(), run.samples.size() * 2);
  return run;
}

}  // namespace

struct Sound {
  double seconds = -1;  // from the first sound to the last, pauses included
  int peak = 0;
};

// Sound is what stands above 1% of full scale.
Sound Measure(const std::vector<int16_t>& samples) {
  Sound sound;
  long first = -1, last = -1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const int level = std::abs(int(samples[i]));
    sound.peak = std::max(sound.peak, level);
    if (level < 328) continue;
    if (first < 0) first = long(i);
    last = long(i);
  }
  if (first >= 0) sound.seconds = double(last - first) / SampleRate;
  return sound;
}

TEST(SpeechSound, F2WritesTheSentenceAndSilenceOtherwise) {
  const SoundRun spoken = RunAnimals(1);
  ASSERT_EQ(spoken.exitCode, 0) << spoken.err;
  EXPECT_EQ(spoken.err.find("no speech"), std::string::npos) << spoken.err;
  EXPECT_NE(spoken.trace.find("{\"ev\":\"speak\",\"text\":\"This animal is a dog.\"}"), std::string::npos);
  const Sound sentence = Measure(spoken.samples);
  EXPECT_GT(sentence.seconds, 0.9) << "five words at a beginner's pace";
  EXPECT_LT(sentence.seconds, 2.5);
  EXPECT_GT(sentence.peak, 32767 / 5);

  // F2 again while it speaks starts it over: a third of a second of the
  // first, then the whole sentence, not the two one after the other.
  const SoundRun again = RunAnimals(2);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const Sound twice = Measure(again.samples);
  EXPECT_GT(twice.seconds, sentence.seconds + 0.2);
  EXPECT_LT(twice.seconds, sentence.seconds + 0.9);

  const SoundRun silent = RunAnimals(0);
  ASSERT_EQ(silent.exitCode, 0) << silent.err;
  EXPECT_EQ(silent.trace.find("\"ev\":\"speak\""), std::string::npos);
  ASSERT_GT(silent.samples.size(), std::size_t(SampleRate)) << "the device played";
  for (int16_t sample : silent.samples) ASSERT_EQ(sample, 0);
}
