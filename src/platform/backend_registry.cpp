// The backends and the shot writer an edition links in, found by name, and
// the one turning of palette indices into host pixels that they all share.
#include <cstring>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/private/backend.h"

namespace {

// Static registration objects in the backend files fill one list and one writer slot during static
// initialisation. OpenBackend later searches the list and runs the chosen factory, while
// WriteShotFile turns a frame into RGB bytes for the writer. Both stores are reached through
// accessor functions that create them on first use.
struct Entry {
  std::string name;
  BackendRole role;
  BackendFactory factory;
};

// Function-local, so that it exists before the first backend file's static
// registration runs, whatever order the linker put the files in.
std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

ShotWriter& TheShotWriter() {
  static ShotWriter writer = nullptr;
  return writer;
}

const Entry* Find(const std::string& name, bool scripted) {
  const BackendRole wanted = scripted ? BackendRole::Quiet : BackendRole::Screen;
  // An empty name takes the first registered entry of the wanted role; a given name matches
  // whatever its role, so `scripted` then has no effect. The pointer returned goes into the
  // vector, so a later registration may invalidate it.
  for (const Entry& entry : Registry())
    if (name.empty() ? entry.role == wanted : entry.name == name) return &entry;
  return nullptr;
}

}  // namespace

BackendRegistration::BackendRegistration(const char* name, BackendRole role,
                                         BackendFactory factory) {
  Registry().push_back(Entry{name, role, factory});
}

// There is one slot, so a later registration replaces an earlier writer.
ShotWriterRegistration::ShotWriterRegistration(ShotWriter writer) { TheShotWriter() = writer; }

// The empty name is ruled out first because Find would take it as a request for the default screen
// backend.
bool HasBackend(const std::string& name) { return !name.empty() && Find(name, false) != nullptr; }

std::string BackendNames() {
  std::string names;
  for (const Entry& entry : Registry()) names += (names.empty() ? "" : ", ") + entry.name;
  return names;
}

std::unique_ptr<Backend> OpenBackend(const std::string& name, bool scripted,
                                     const BackendOptions& options, std::string& error) {
  const Entry* entry = Find(name, scripted);
  if (entry == nullptr) {
    error = name.empty()
                ? std::string("this edition has no ") + (scripted ? "quiet" : "screen") + " backend"
                : "no backend named " + name + " (there are: " + BackendNames() + ")";
    return nullptr;
  }
  return entry->factory(options, error);
}

bool WriteShotFile(const std::string& path, const uint8_t* indices, const uint32_t palette[4],
                   std::string& error) {
  if (TheShotWriter() == nullptr) {
    error = "this edition writes no screenshots";
    return false;
  }
  // Static keeps this large buffer off the stack; each call overwrites it.
  static uint8_t rgb[ScreenWidth * ScreenHeight * 3];
  PaletteToPixels(indices, palette, PixelOrder::Rgb, rgb);
  return TheShotWriter()(path, rgb, error);
}

void PaletteToPixels(const uint8_t* indices, const uint32_t palette[4], PixelOrder order,
                     void* out) {
  const int count = ScreenWidth * ScreenHeight;
  if (order == PixelOrder::Argb32) {
    uint32_t* pixel = static_cast<uint32_t*>(out);
    // The mask keeps the index within the four palette entries, and the top byte makes the pixel
    // opaque: 0x0055FFFF becomes 0xFF55FFFF.
    for (int i = 0; i < count; ++i) pixel[i] = 0xFF000000u | palette[indices[i] & 3];
    return;
  }
  const int size = order == PixelOrder::Rgba ? 4 : 3;
  uint8_t* byte = static_cast<uint8_t*>(out);
  for (int i = 0; i < count; ++i, byte += size) {
    const uint32_t rgb = palette[indices[i] & 3];
    // Written byte by byte, so the order is red, green, blue on any host: 0xAA5500 gives AA, 55,
    // 00.
    byte[0] = static_cast<uint8_t>(rgb >> 16);
    byte[1] = static_cast<uint8_t>(rgb >> 8);
    byte[2] = static_cast<uint8_t>(rgb);
    if (size == 4) byte[3] = 255;
  }
}
