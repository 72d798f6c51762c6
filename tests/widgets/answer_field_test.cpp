// The typed-answer fields, driven by key scripts under the real platform.
#include <gtest/gtest.h>

#include "platform/graph.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "support/test_support.h"

namespace {

// What the child's field is asked to do.
int fieldMaxLen = 0;
bool numberField = false;

void FieldPiece() {
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  DrawPanel(40, 100, 200, 112, 3);
  AnswerEntry entry = numberField ? ReadNumberAnswer(50, 102, fieldMaxLen) : ReadWordAnswer(50, 102, fieldMaxLen);
  // The ending key comes back with the text and stays in LastKey as well.
  Report(std::to_string(entry.key) + "/" + std::to_string(LastKey) + ":" + entry.text);
}

struct FieldCase {
  const char* name;
  bool number;
  int maxLen;
  const char* keys;
  std::string answer;
  int lastKey;
};

TEST(AnswerFields, KeysGiveTextAndEndingKey) {
  const FieldCase cases[] = {
      {"first key Enter", false, 10, "<Enter>", " ", 13},
      {"first key Esc", false, 10, "<Esc>", " ", 27},
      {"first key Tab", true, 2, "<Tab>", " ", 9},
      {"erase all then Enter", false, 10, "ab<BS><BS><Enter>", "", 13},
      {"Backspace in an empty field", false, 10, "<BS><BS>ca<BS>t<Enter>", "ct", 13},
      {"word ends by Tab", false, 10, "dog<Tab>", "dog", 9},
      {"digit in a word field", false, 10, "c4a7t<Enter>", "cat", 13},
      {"only a digit in a word field", false, 10, "7<Enter>", "", 13},
      {"letter in a number field", true, 2, "1x23", "12", '3'},
      {"accented letter", false, 10, "g<130>n<Enter>", Cp437("gén"), 13},
      // A French keyboard's top row is no digit in a field (only menus read it so).
      {"French top row in a number field", true, 2, "&<130>4<Enter>", "4", 13},
      {"French top row in a word field", false, 10, "<130>t<130><Enter>", Cp437("été"), 13},
      {"maxLen 1, Backspace goes on", false, 1, "a<BS>b<Enter>", "b", 13},
      {"maxLen 1, next key ends unstored", false, 1, "ab", "a", 'b'},
      {"full field, Esc stays seen", true, 2, "12<Esc>", "12", 27},
      {"full field, Backspace goes on", true, 2, "12<BS>3<Enter>", "13", 13},
      // The 0 of an extended key is a character; its scan code is dropped.
      {"arrow in a word field", false, 10, "a<Left>b<Enter>", std::string("a\0b", 3), 13},
      {"key typed ahead is dropped", false, 10, "<Ahead>xyz<Enter>", "yz", 13},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    numberField = c.number;
    fieldMaxLen = c.maxLen;
    RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = c.keys, .data = SourceDataDir()}, FieldPiece);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.report, std::to_string(c.lastKey) + "/" + std::to_string(c.lastKey) + ":" + c.answer);
  }
}

}  // namespace
