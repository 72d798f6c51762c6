// Times F2 to the first sound queued: the platform's own F2 handling with
// the desktop voice, as a window run has it, on one sentence, again and
// again; each F2 comes while the last one is still being said, so the time
// includes stopping it. Prints the first (cold) time, the median and the
// slowest, in milliseconds.
//
//   lexitut_speech_bench [RUNS [SENTENCE]]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backends/espeak_voice.h"
#include "platform/private/backend.h"
#include "platform/private/shared.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace {

using Clock = std::chrono::steady_clock;

std::mutex mutex;
std::condition_variable heardChanged;
bool heard = false;

void Heard() {
  std::lock_guard<std::mutex> lock(mutex);
  heard = true;
  heardChanged.notify_all();
}

// The window's voice without its window.
class VoiceOnly final : public Backend {
 public:
  void Present(const uint8_t*, const uint32_t*) override {}
  HostEvent WaitEvent(int) override { return HostEvent{}; }
  HostEvent PollEvent() override { return HostEvent{}; }
  void Close() override {}
  std::unique_ptr<Voice> MakeVoice(std::string& error) override { return MakeEspeakVoice(error); }
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const char* sentence = argc > 2 ? argv[2] : "The dog barks at the door.";
  WatchFirstSound(Heard);
  VoiceOnly host;
  SpeechStart(&host, false);
  SetSpokenText(Cp437(sentence));
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      heard = false;
    }
    const Clock::time_point start = Clock::now();
    SpeakAgain();
    std::unique_lock<std::mutex> lock(mutex);
    if (!heardChanged.wait_for(lock, std::chrono::seconds(5), [] { return heard; })) {
      std::fprintf(stderr, "speech bench: no sound queued within 5 s\n");
      SpeechStop();
      return 1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // still speaking
  }
  SpeechStop();
  const double first = times.front();
  std::sort(times.begin(), times.end());
  std::printf("F2 to first sound queued, \"%s\", %d runs: first %.1f ms, median %.1f ms, slowest %.1f ms\n", sentence,
              runs, first, times[times.size() / 2], times.back());
  return 0;
}
