// The sentence-file reader on any bytes, then the whole exercise drawn on
// them: the word list, the nine sentences, each answer given up and shown
// with its ending, the translation under Tab.
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "texts/sentences.h"

namespace {

void Exercise() {
  fuzz::StartScreen();
  RunSentenceExercise(Text("couleurs"));
}

std::string Keys() {
  // Tab, then two wrong answers give each sentence up; digits are never
  // taken by the field, so no file line can be one of these answers. The
  // Esc keys end the exercise should the keys and sentences drift apart.
  std::string keys;
  for (int n = 0; n < 9; ++n) keys += "<Tab>7<Enter>7<Enter>\n";
  keys += "x\n";
  for (int n = 0; n < 40; ++n) keys += "<Esc>";
  return keys + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterRunDirectory("sentences");
  mkdir("sphrase", 0777);
  fuzz::WriteFile("keys.txt", Keys());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The run directory's sphrase\ is looked in before the installation's.
  fuzz::WriteFile("sphrase/couleurs.txt", std::string(reinterpret_cast<const char*>(data), size));
  const int code = PlatformMain(Exercise);
  if (code != 0) std::abort();
  for (int n = 1; n <= SentenceCount; ++n)
    if (SentenceTables.before[n].size() > SentenceLineMax || SentenceTables.translation[n].size() > SentenceLineMax)
      std::abort();
  return 0;
}
