// The headless backend: shows nothing. Scripted runs take their keys from
// the script, so the only waits here are the real-time ones, and those sleep.
#include <poll.h>

#include "platform/private/backend.h"

namespace {

class Headless final : public Backend {
 public:
  void Present(const uint8_t*, const uint32_t*) override {}
  HostEvent WaitEvent(int timeoutMs) override {
    // Sleeps until the time is up or a signal comes.
    poll(nullptr, 0, timeoutMs < 0 ? -1 : timeoutMs);
    return HostEvent{};
  }
  HostEvent PollEvent() override { return HostEvent{}; }
  void Close() override {}
};

std::unique_ptr<Backend> MakeHeadless(const BackendOptions&, std::string&) {
  return std::make_unique<Headless>();
}

const BackendRegistration registered{"headless", BackendRole::Quiet, &MakeHeadless};

}  // namespace
