// Run time: random numbers, the heap of lesson scopes, ending the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/text.h"

int Random(int n);  // 0 .. n-1
void Randomize();   // seeds from the clock (kept by LEXITUT_SEED)

// Heap with a state that can be recorded and given back in one step.
struct HeapMark {
  std::size_t depth = 0;
};
HeapMark MarkHeap();
void ReleaseHeap(HeapMark mark);
// Zeroed memory owned by the innermost open scope; stops the program with
// run-time error 203 when the heap is exhausted.
uint8_t* GetMem(std::size_t size);
std::size_t HeapUsed();

// What a lesson allocates lives in the scope its entry point opens; the
// scope gives it back on every way out.
struct LessonScope {
  HeapMark mark;
  LessonScope() : mark(MarkHeap()) {}
  ~LessonScope() { ReleaseHeap(mark); }
  LessonScope(const LessonScope&) = delete;
  LessonScope& operator=(const LessonScope&) = delete;
};

// The run-time error report: restores the screen, prints
// "Runtime error N at PLACE" with the reason and the DOS path on standard
// error, and ends with exit code N.
[[noreturn]] void RunError(int code, const char* place, const Text& path);
// Restores the screen, prints one line on standard error, exits with `code`.
[[noreturn]] void FatalMessage(int code, const std::string& message);
