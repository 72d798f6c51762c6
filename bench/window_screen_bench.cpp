// The window's own scaling, in the process: a whole new picture (a new
// screen or palette) and a menu move, at the window sizes that matter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/graph.h"
#include "platform/private/window_screen.h"

namespace {

constexpr uint32_t Palettes[2][4] = {{0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},
                                     {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}};

std::vector<uint8_t> RandomScreen() {
  std::mt19937 random(1);
  std::vector<uint8_t> screen(ScreenWidth * ScreenHeight);
  for (auto& index : screen) index = uint8_t(random() & 3);
  return screen;
}

// Every frame a new palette: the whole picture is scaled again.
void WholePicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const std::vector<uint8_t> screen = RandomScreen();
  std::vector<uint32_t> target(std::size_t(width) * std::size_t(height));
  ScreenScaler scaler;
  int frame = 0;
  for (auto _ : state) {
    const PixelRect area =
        scaler.Update(screen.data(), Palettes[++frame & 1], 0, width, height, target.data(), width);
    benchmark::DoNotOptimize(area);
  }
}
BENCHMARK(WholePicture)->Args({1280, 960})->Args({1264, 948})->Args({1920, 1080})->Args({3840, 2160});

// A menu move: two 8-pixel bands of 140 pixels change colour.
void MenuMove(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  std::vector<uint8_t> screen = RandomScreen();
  std::vector<uint32_t> target(std::size_t(width) * std::size_t(height));
  ScreenScaler scaler;
  scaler.Update(screen.data(), Palettes[0], 0, width, height, target.data(), width);
  for (auto _ : state) {
    for (int y = 60; y < 76; ++y)
      for (int x = 90; x < 230; ++x) screen[std::size_t(y * ScreenWidth + x)] ^= 3;
    const PixelRect area =
        scaler.Update(screen.data(), Palettes[0], 0, width, height, target.data(), width);
    benchmark::DoNotOptimize(area);
  }
}
BENCHMARK(MenuMove)->Args({1280, 960});

// Nothing changed: the comparison alone.
void NothingChanged(benchmark::State& state) {
  const std::vector<uint8_t> screen = RandomScreen();
  std::vector<uint32_t> target(1280 * 960);
  ScreenScaler scaler;
  scaler.Update(screen.data(), Palettes[0], 0, 1280, 960, target.data(), 1280);
  for (auto _ : state) {
    const PixelRect area = scaler.Update(screen.data(), Palettes[0], 0, 1280, 960, target.data(), 1280);
    benchmark::DoNotOptimize(area);
  }
}
BENCHMARK(NothingChanged);

}  // namespace
