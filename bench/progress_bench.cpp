// The learner's records: F4's screen drawn from a file of 10,000 records
// (years of daily use), and one record appended, with and without the disk
// sync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "platform/graph.h"
#include "platform/private/shared.h"
#include "platform/records.h"
#include "progress/progress.h"

// Every allocation counted, so the peak a drawing adds is measured exactly.
namespace {
std::atomic<long long> liveBytes{0}, peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size + 16);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const long long now = liveBytes += static_cast<long long>(size);
  long long peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + 16;
}
// Not inlined: inlined into a caller, its free() stands beside a call of
// operator new there, which GCC takes for a mismatched pair.
[[gnu::noinline]] void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - 16;
  liveBytes -= static_cast<long long>(*static_cast<std::size_t*>(block));
  std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::string MakeDir(const char* base) {
  std::string dir = std::string(base) + "/lexitut-bench-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  return dir;
}

void UseTexts(const std::string& dir) {
  DosSetTextsDir(dir);
  std::string fault;
  LearnersStart(nullptr, false, dir, "", fault);
}

// 10,000 records over the nine lessons, a few words given up in each.
void WriteYears(const std::string& dir) {
  const char* lessons[] = {"LES COULEURS", "LES NOMBRES", "LES ANIMAUX", "LES VETEMENTS", "LE CORPS",
                           "DIVERS",       "LES PHRASES", "LES TEXTES",  "CONJUGAISON"};
  const char* words[] = {"dog", "cat", "the shoulder", "forty two", "am", "yellow", "shirt", "elephant"};
  std::ofstream out(dir + "/PROGRES.CSV", std::ios::binary);
  out << ProgressHeader() << "\r\n";
  for (int k = 0; k < 10000; ++k) {
    ProgressRecord record;
    record.date = "2026-12-25T16:05:09+01:00";
    record.lesson = lessons[k % 9];
    record.quiz = "INTERROGATION";
    record.questions = 10;
    record.mistakes = k % 7;
    record.givenUp = k % 3;
    record.mark = (k * 7) % 21;
    for (int w = 0; w < record.givenUp; ++w) record.words.push_back(words[(k + w) % 8]);
    out << ProgressCsvLine(record) << "\r\n";
  }
}

void ProgressScreenFromTenThousandRecords(benchmark::State& state) {
  const std::string dir = MakeDir("/tmp");
  WriteYears(dir);
  UseTexts(dir);
  int driver = CGA, mode = CGAC0;
  InitGraph(driver, mode, "");
  const long long before = liveBytes.load();
  peakBytes = before;
  for (auto _ : state) DrawProgress();
  state.counters["peak_growth_KiB"] = static_cast<double>(peakBytes.load() - before) / 1024;
  state.counters["kept_KiB"] = static_cast<double>(liveBytes.load() - before) / 1024;
  std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(ProgressScreenFromTenThousandRecords)->Unit(benchmark::kMillisecond);

// On a memory file system, where the sync costs next to nothing: the
// append itself (open, lock, header check, one write, close).
void AppendRecordWithoutTheSync(benchmark::State& state) {
  const std::string dir = MakeDir("/dev/shm");
  UseTexts(dir);
  const std::string line = "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;25;4;2;19;dog, cat";
  for (auto _ : state) AppendRecordLine("PROGRES.CSV", ProgressHeader(), line);
  std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(AppendRecordWithoutTheSync)->Unit(benchmark::kMicrosecond);

// On the disk: the same append, its sync included.
void AppendRecordOnTheDisk(benchmark::State& state) {
  const char* home = std::getenv("HOME");
  const std::string dir = MakeDir(home != nullptr ? home : "/tmp");
  UseTexts(dir);
  const std::string line = "2026-12-25T16:05:09+01:00;;LES ANIMAUX;INTERROGATION;25;4;2;19;dog, cat";
  for (auto _ : state) AppendRecordLine("PROGRES.CSV", ProgressHeader(), line);
  std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(AppendRecordOnTheDisk)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
