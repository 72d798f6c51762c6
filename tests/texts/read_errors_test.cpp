// A disk that fails while a sentence file or a text is read: the run-time
// error report with the path, never blank sentences or empty lines taken for
// the end of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/private/shared.h"
#include "platform/runtime.h"
#include "texts/sentences.h"
#include "texts/text_files.h"
#include "support/test_support.h"

namespace {

void WriteLines(const std::string& path, int count) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < count; ++i) out << "line " << i << "\r\n";
}

void SentencesOnAFailingDisk() {
  WriteLines("sphrase/couleurs.txt", 45);
  DosFailReadsForTest(100);
  ReadSentenceFile(Text("couleurs"));
  Report("read to the end");
}

void TextOnAFailingDisk() {
  WriteLines("STEXTE/ESSAI.TXT", 20);
  DosFailReadsForTest(30);
  TextPieces pieces;
  ReadTextFile(Text("ESSAI"), pieces);
  Report("read to the end");
}

TEST(ReadErrors, AreReportedWithThePath) {
  struct Case {
    void (*piece)();
    const char* message;
  } cases[] = {
      {SentencesOnAFailingDisk, "Runtime error 100 at RunSentenceExercise: disk read error: sphrase\\couleurs.txt\n"},
      {TextOnAFailingDisk, "Runtime error 100 at RunReorderExercise: disk read error: stexte\\ESSAI.txt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const RunResult run = RunPiece({.seed = Seed::None()}, c.piece);
    EXPECT_EQ(run.exitCode, 100);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.report, "");
    EXPECT_NE(run.trace.find("{\"ev\":\"exit\",\"code\":100}"), std::string::npos);
  }
}

}  // namespace
