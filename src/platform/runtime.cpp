// Run time: the random generator, the heap of lesson scopes, and the ways the
// program ends.
#include "platform/runtime.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/dos.h"
#include "platform/private/shared.h"

volatile std::sig_atomic_t terminateRequested = 0;

namespace {

// A 32-bit linear congruential generator of our own: the same seed gives the
// same sequence on every host.
uint32_t randomState = 0;
bool seedFixed = false;

struct Block {
  std::unique_ptr<uint8_t[]> memory;
  std::size_t size;
};
std::vector<Block> blocks;  // in allocation order; a mark is a count of blocks
std::size_t heapUsed = 0;

const char* Reason(int code) {
  switch (code) {
    case DosFileNotFound: return "file not found";
    case DosPathNotFound: return "path not found";
    case DosTooManyOpenFiles: return "too many open files";
    case DosAccessDenied: return "file access denied";
    case DosInvalidHandle: return "invalid file handle";
    case DosDiskReadError: return "disk read error";
    case DosDiskWriteError: return "disk write error";
    case 203: return "heap overflow";
    default: return "error";
  }
}

}  // namespace

uint32_t MixSeed(uint64_t seed) {
  // One splitmix64 step: every input bit reaches every output bit, so seeds
  // one apart (two starts a hundredth of a second apart, LEXITUT_SEED 1 and
  // 2) start the generator at unrelated states.
  uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<uint32_t>(z >> 32);
}

void RuntimeStart(int64_t seed) {
  seedFixed = seed >= 0;
  randomState = seedFixed ? MixSeed(static_cast<uint64_t>(seed)) : 0;
}

int Random(int n) {
  randomState = randomState * 1664525u + 1013904223u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(randomState) * static_cast<uint64_t>(n)) >> 32);
}

void Randomize() {
  if (seedFixed) return;
  int hour, minute, second, hundredths;
  GetTime(hour, minute, second, hundredths);
  randomState =
      MixSeed(static_cast<uint64_t>(((hour * 60 + minute) * 60 + second) * 100 + hundredths));
}

HeapMark MarkHeap() { return HeapMark{blocks.size()}; }

void ReleaseHeap(HeapMark mark) {
  while (blocks.size() > mark.depth) {
    heapUsed -= blocks.back().size;
    blocks.pop_back();
  }
}

uint8_t* GetMem(std::size_t size) {
  if (size > HeapLimit - heapUsed) RunError(203, "GetMem", Text());
  Block block{std::make_unique<uint8_t[]>(size == 0 ? 1 : size), size};
  std::memset(block.memory.get(), 0, size == 0 ? 1 : size);
  uint8_t* memory = block.memory.get();
  blocks.push_back(std::move(block));
  heapUsed += size;
  return memory;
}

std::size_t HeapUsed() { return heapUsed; }

void HeapFreeAll() { ReleaseHeap(HeapMark{0}); }

void EndProgram(int code) {
  std::fflush(stdout);
  throw ProgramEnd{code};
}

void RunError(int code, const char* place, const Text& path) {
  std::string message =
      "Runtime error " + std::to_string(code) + " at " + place + ": " + Reason(code);
  if (!path.empty()) {
    message += ": " + ToUtf8(path);
    // What the host said, where the DOS code alone would not tell it (a
    // directory or a FIFO is as "denied" as a file without permission; a
    // folder that cannot be made says which and why).
    const std::string why = DosOpenProblem(path);
    if (!why.empty() && why != "not found" && why != "path not found") message += " (" + why + ")";
  }
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  EndProgram(code);
}

void FatalMessage(int code, const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  EndProgram(code);
}
