// The desktop voice: espeak-ng synthesises on a thread of its own and its
// sound is queued on an SDL audio device. Besides the window, the only file
// that includes SDL; it starts SDL's audio alone, so a voice needs no window.
//
// espeak-ng is not safe to call from two threads, so every call of it is made
// on the synthesis thread. The program's thread only hands over a text and
// clears what is still queued, so a key is never delayed by speech.
#include "platform/backends/espeak_voice.h"

#include <SDL.h>
#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace {

// British English: the course teaches British spelling and words ("colour",
// "grey", "trousers"), and its pronunciation guides are written for them.
constexpr const char* VoiceLanguage = "en-gb";
// Words a minute, for a beginner: espeak-ng's default is 175; at 130 "This
// animal is a dog." takes 1.8 s and every word stands apart.
constexpr int BeginnerRate = 130;
// Milliseconds of sound that espeak-ng hands over at a time: short, so the
// first sound is queued soon after the text.
constexpr int ChunkMs = 60;
// espeak-ng's sample rate in every version we know of; the device is opened
// at it before espeak-ng starts, and again if espeak-ng says otherwise.
constexpr int UsualSampleRate = 22050;

// While a voice starts, what SDL's sound drivers and espeak-ng write on
// standard error goes nowhere: without a sound card ALSA writes a screenful
// of complaints, and espeak-ng names each data file it misses; the course
// says why it is silent in one line of its own. Nothing else runs meanwhile
// (the program's thread waits for the voice, the synthesis thread for it).
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    kept_ = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_ >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    if (devNull >= 0) close(devNull);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (kept_ >= 0) {
      dup2(kept_, STDERR_FILENO);
      close(kept_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int kept_ = -1;
};

class EspeakVoice;
EspeakVoice* speaking = nullptr;  // espeak-ng has one callback for the process
std::atomic<void (*)()> firstSoundWatch{nullptr};

class EspeakVoice final : public Voice {
 public:
  ~EspeakVoice() override {
    if (worker_.joinable()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        ++generation_;
      }
      wake_.notify_one();
      worker_.join();
    }
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    speaking = nullptr;
  }

  bool Open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("no audio: ") + SDL_GetError();
      return false;
    }
    audioStarted_ = true;
    // The device first: without one, espeak-ng is not even started.
    device_ = OpenDevice(UsualSampleRate);
    if (device_ == 0) {
      error = std::string("no audio device: ") + SDL_GetError();
      return false;
    }
    std::promise<int> started;
    std::future<int> rate = started.get_future();
    speaking = this;
    worker_ = std::thread([this, &started] { Run(started); });
    const int sampleRate = rate.get();
    if (sampleRate <= 0) {
      error = "espeak-ng did not start with an English voice";
      return false;
    }
    if (sampleRate != UsualSampleRate) {
      SDL_CloseAudioDevice(device_);
      device_ = OpenDevice(sampleRate);
      if (device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return false;
      }
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Say(const std::string& englishUtf8) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++generation_;
      SDL_ClearQueuedAudio(device_);
      text_ = englishUtf8;
      pending_ = true;
    }
    wake_.notify_one();
  }

  void Stop() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    pending_ = false;
    SDL_ClearQueuedAudio(device_);
  }

 private:
  // 16-bit mono at espeak-ng's rate, which SDL converts for the device if
  // it must.
  static SDL_AudioDeviceID OpenDevice(int sampleRate) {
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }

  // The synthesis thread: starts espeak-ng, then says each text handed over.
  void Run(std::promise<int>& started) {
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, ChunkMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    // Chosen by language, not by a voice file name, which differs between
    // espeak-ng versions.
    espeak_VOICE wanted{};
    wanted.languages = VoiceLanguage;
    bool ready = sampleRate > 0 && espeak_SetVoiceByProperties(&wanted) == EE_OK &&
                 espeak_SetParameter(espeakRATE, BeginnerRate, 0) == EE_OK;
    espeak_SetSynthCallback(&EspeakVoice::Sound);
    started.set_value(ready ? sampleRate : -1);
    for (;;) {
      std::string text;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return pending_ || quitting_; });
        if (quitting_) break;
        text = text_;
        pending_ = false;
        synthGeneration_ = generation_;
        firstQueued_ = false;
      }
      if (ready)
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     nullptr);
    }
    if (sampleRate > 0) espeak_Terminate();
  }

  // espeak-ng's callback, on the synthesis thread: queues a chunk, or stops
  // the synthesis (returns 1) when a newer text or the end came meanwhile.
  static int Sound(short* samples, int count, espeak_EVENT*) {
    EspeakVoice* self = speaking;
    if (self == nullptr) return 1;
    bool first = false;
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      if (self->generation_ != self->synthGeneration_) return 1;
      if (samples == nullptr || count <= 0) return 0;
      SDL_QueueAudio(self->device_, samples, static_cast<Uint32>(count) * sizeof(short));
      // The first sound is the first chunk that is not silence.
      if (!self->firstQueued_)
        first = self->firstQueued_ =
            std::any_of(samples, samples + count, [](short sample) { return sample != 0; });
    }
    void (*watch)() = firstSoundWatch.load();
    if (first && watch != nullptr) watch();
    return 0;
  }

  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::thread worker_;
  std::mutex mutex_;  // guards what follows, and orders queueing and clearing
  std::condition_variable wake_;
  std::string text_;
  bool pending_ = false;
  bool quitting_ = false;
  uint64_t generation_ = 0;       // one more for every Say, Stop and the end
  uint64_t synthGeneration_ = 0;  // the generation being synthesised
  bool firstQueued_ = false;
};

}  // namespace

void WatchFirstSound(void (*firstSound)()) { firstSoundWatch = firstSound; }

std::unique_ptr<Voice> MakeEspeakVoice(std::string& error) {
  if (speaking != nullptr) {
    error = "a voice is already speaking";
    return nullptr;
  }
  auto voice = std::make_unique<EspeakVoice>();
  if (!voice->Open(error)) return nullptr;
  return voice;
}
