// Run time: the random generator, the heap of lesson scopes, and the error
// report through the real entry point.
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/private/shared.h"
#include "support/test_support.h"

namespace {

std::vector<int> Draws(int count, int n) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random(n));
  return out;
}

}  // namespace

TEST(Random, StaysInRangeAndRepeatsFromItsSeed) {
  RuntimeStart(7);
  const std::vector<int> first = Draws(2000, 9);
  std::set<int> seen(first.begin(), first.end());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  RuntimeStart(7);
  EXPECT_EQ(Draws(2000, 9), first);
  RuntimeStart(8);
  EXPECT_NE(Draws(2000, 9), first);
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
}

TEST(Random, RandomizeKeepsAFixedSeedAndOtherwiseFollowsTheClock) {
  // LEXITUT_SEED: Randomize changes nothing, the sequence runs on.
  RuntimeStart(3);
  const std::vector<int> straight = Draws(20, 100);
  RuntimeStart(3);
  std::vector<int> withRandomize = Draws(10, 100);
  Randomize();
  for (int v : Draws(10, 100)) withRandomize.push_back(v);
  EXPECT_EQ(withRandomize, straight);

  // No seed: the time of day decides.
  RuntimeStart(-1);
  SetVirtualClockForTest(12LL * 3600 * 1000);
  Randomize();
  const std::vector<int> noon = Draws(20, 100);
  SetVirtualClockForTest(12LL * 3600 * 1000 + 10);
  Randomize();
  EXPECT_NE(Draws(20, 100), noon);
  SetVirtualClockForTest(12LL * 3600 * 1000);
  Randomize();
  EXPECT_EQ(Draws(20, 100), noon);
}

// Starts close together in time (and neighbouring LEXITUT_SEED values) must
// not ask the same first questions: the first draws of 100 neighbouring
// seeds spread over the range instead of repeating.
TEST(Random, NeighbouringSeedsStartApart) {
  for (int64_t base : {0LL, 1LL, 4320000LL /* noon in hundredths */, 8639999LL}) {
    std::set<int> firstAnimal;
    std::set<std::vector<int>> openings;
    for (int64_t seed = base; seed < base + 100; ++seed) {
      RuntimeStart(seed);
      firstAnimal.insert(Random(26));
      RuntimeStart(seed);
      openings.insert(Draws(3, 26));
    }
    EXPECT_GE(firstAnimal.size(), 20u) << "seeds from " << base;
    EXPECT_GE(openings.size(), 95u) << "seeds from " << base;
  }
  // The clock goes through the same mixing: a start one hundredth later
  // gives another first draw at least most of the time.
  RuntimeStart(-1);
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    SetVirtualClockForTest(12LL * 3600 * 1000 + i * 10);
    Randomize();
    const int a = Random(26);
    SetVirtualClockForTest(12LL * 3600 * 1000 + i * 10 + 10);
    Randomize();
    if (Random(26) == a) ++same;
  }
  EXPECT_LE(same, 15);
}

TEST(Heap, ScopesGiveBackWhatWasTakenInThem) {
  const std::size_t before = HeapUsed();
  uint8_t* outer = GetMem(16006);
  {
    LessonScope lesson;
    uint8_t* a = GetMem(2501);
    for (std::size_t i = 0; i < 2501; ++i) ASSERT_EQ(a[i], 0);
    a[0] = 1;
    {
      LessonScope inner;
      GetMem(10);
      EXPECT_EQ(HeapUsed(), before + 16006 + 2501 + 10);
    }
    EXPECT_EQ(HeapUsed(), before + 16006 + 2501);
    // Memory given back and taken again comes zeroed.
    HeapMark mark = MarkHeap();
    GetMem(2501)[5] = 9;
    ReleaseHeap(mark);
    EXPECT_EQ(GetMem(2501)[5], 0);
  }
  EXPECT_EQ(HeapUsed(), before + 16006);
  outer[16005] = 1;
  // Ending the program unwinds through the scopes.
  try {
    LessonScope lesson;
    GetMem(1000);
    EndProgram(3);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.code, 3);
  }
  EXPECT_EQ(HeapUsed(), before + 16006);
  HeapFreeAll();
  EXPECT_EQ(HeapUsed(), 0u);
}

namespace {

void Overflow() {
  for (;;) GetMem(16006);
}

void ErrorWithAFileOpen() {
  DosFile file;
  DosCreate(Cp437("notes.txt"), file);
  DosWriteLine(file, Cp437("écrit"));
  RunError(2, "ReadSentences", Cp437("sphrase\\forêt.txt"));
}

}  // namespace

TEST(RunError, ReportsAndEndsWithItsNumber) {
  const RunResult overflow = RunPiece({.seed = Seed::None()}, Overflow);
  EXPECT_EQ(overflow.exitCode, 203);
  EXPECT_EQ(overflow.err, "Runtime error 203 at GetMem: heap overflow\n");
  EXPECT_EQ(TraceLines(overflow.trace, "exit"), std::vector<std::string>{"{\"ev\":\"exit\",\"code\":203}"});

  const RunResult missing = RunPiece({.seed = Seed::None()}, ErrorWithAFileOpen);
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "Runtime error 2 at ReadSentences: file not found: sphrase\\forêt.txt\n");
  EXPECT_EQ(Slurp(missing.dir + "/NOTES.TXT"),
            "\x82"
            "crit\r\n");
}
