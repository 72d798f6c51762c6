// The key-script parser.
#include "platform/private/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the key-script parser against tables written by hand. Small builders spell out the
// expected ScriptKey values; one test feeds single lines to ParseScriptLine, the others feed whole
// texts to ParseScript and look at the keys or at the error's line, column and message. Whole keys
// are compared, flags included.
ScriptKey Plain(uint8_t code) { return ScriptKey{code, false, false, false}; }
ScriptKey Extended(uint8_t scan) { return ScriptKey{scan, true, false, false}; }
// Takes its key by value, so the mark goes on a copy and works over Plain and Extended alike.
ScriptKey Ahead(ScriptKey key) {
  key.ahead = true;
  return key;
}

struct ParseCase {
  const char* line;
  std::vector<ScriptKey> keys;
};

}  // namespace

TEST(KeyScriptParser, LinesGiveTheirKeys) {
  // The third flag is what tells the break key from a plain code 3.
  const ScriptKey brk{3, false, true, false};
  const ParseCase cases[] = {
      {"ab 1", {Plain('a'), Plain('b'), Plain(' '), Plain('1')}},
      {"gâteau", {Plain('g'), Plain(131), Plain('t'), Plain('e'), Plain('a'), Plain('u')}},
      {"é<Enter>", {Plain(130), Plain(13)}},
      {"<Enter><Esc><Tab><BS>", {Plain(13), Plain(27), Plain(9), Plain(8)}},
      {"<Up><Down><Left><Right>", {Extended(72), Extended(80), Extended(75), Extended(77)}},
      {"<Home><End><PgUp><PgDn>", {Extended(71), Extended(79), Extended(73), Extended(81)}},
      {"<Break>", {brk}},
      {"a<F2><Ahead><f3>",
       {Plain('a'), ScriptKey{0, false, false, false, SpeechKey::SpeakAgain},
        ScriptKey{0, false, false, true, SpeechKey::ToggleSpeech}}},
      {"<lt>>", {Plain('<'), Plain('>')}},
      {"<0><65><255>", {Plain(0), Plain(65), Plain(255)}},
      {"x<Ahead>y<Ahead><Up>", {Plain('x'), Ahead(Plain('y')), Ahead(Extended(72))}},
      {"<enter><ESC>", {Plain(13), Plain(27)}},
      // The browser's spellings of the same keys.
      {"<Escape><Backspace><ArrowUp><PageDown><Pause>", {Plain(27), Plain(8), Extended(72), Extended(81), brk}},
      {"a\r", {Plain('a')}},
      {"# a comment <Nonsense>", {}},
      {" # not a comment",
       {Plain(' '), Plain('#'), Plain(' '), Plain('n'), Plain('o'), Plain('t'), Plain(' '), Plain('a'), Plain(' '),
        Plain('c'), Plain('o'), Plain('m'), Plain('m'), Plain('e'), Plain('n'), Plain('t')}},
      {"", {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ScriptKey> keys;
    ScriptError error;
    // This assertion ends the whole test: when a line does not parse, the rows after it are not
    // tried. A wrong key list below lets them go on.
    ASSERT_TRUE(ParseScriptLine(c.line, 1, keys, error)) << error.message;
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(KeyScriptParser, FaultsNameLineAndColumn) {
  struct ErrorCase {
    const char* text;
    // Both count from 1, and the column counts characters, not bytes: é takes two bytes in UTF-8,
    // yet the fault in "é<256>" is at column 2, the "<" of the bad key.
    int line, column;
    const char* message;
  };
  const ErrorCase cases[] = {
      {"ab\n<Foo>", 2, 1, "unknown key <Foo>"},
      {"é<256>", 1, 2, "unknown key <256>"},
      {"<99999999999>", 1, 1, "unknown key <99999999999>"},  // no int overflow on the way
      {"<0255>", 1, 1, "unknown key <0255>"},
      {"<F11>", 1, 1, "unknown key <F11>"},  // the window's full screen, no key of the course
      {"<a>", 1, 1, "unknown key <a>"},
      {"<Up>x<", 1, 6, "without \">\""},
      {"# ok\n\nжb", 3, 1, "has no CP437 code"},
      {"ab€", 1, 3, "has no CP437 code"},
      {"a<Ahead>", 1, 2, "<Ahead> without a key"},
      {"a\xff", 1, 2, "not UTF-8"},
      // CR alone ends a line too, and CR LF is one line end.
      {"a\r<Foo>", 2, 1, "unknown key <Foo>"},
      {"a\r\n\r<Foo>", 3, 1, "unknown key <Foo>"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<ScriptKey> keys;
    ScriptError error;
    EXPECT_FALSE(ParseScript(c.text, keys, error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    // Looks for a part of the message, so a row needs to hold only the telling words.
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

TEST(KeyScriptParser, LineBreaksAreNotKeys) {
  std::vector<ScriptKey> keys;
  ScriptError error;
  // Five line ends, one comment and one empty line leave three keys; the 13 comes from <Enter>
  // alone.
  ASSERT_TRUE(ParseScript("a\r\n# note\nb\n\n<Enter>\n", keys, error));
  EXPECT_EQ(keys, (std::vector<ScriptKey>{Plain('a'), Plain('b'), Plain(13)}));
  // A file written with CR line ends: no Enter comes from them, and a
  // comment ends at its CR.
  keys.clear();
  ASSERT_TRUE(ParseScript("a\r# note\rb\r\r<Enter>\r", keys, error)) << error.message;
  EXPECT_EQ(keys, (std::vector<ScriptKey>{Plain('a'), Plain('b'), Plain(13)}));
  EXPECT_EQ(FormatScriptError("k.keys", ScriptError{4, 7, "unknown key <X>"}),
            "lexitut: key script k.keys, line 4, column 7: unknown key <X>");
}

TEST(KeyScriptParser, ALineOverTheLimitIsAFaultAtItsFirstCharacterPast) {
  std::vector<ScriptKey> keys;
  ScriptError error;
  // One byte per character, so the byte limit and the column agree: the first character past 65536
  // is column 65537.
  const std::string atLimit(ScriptLineMax, 'a');
  EXPECT_TRUE(ParseScript(atLimit + "\n", keys, error));
  // <Foo> would be a fault of its own at the same column; the message checked below shows that the
  // length is what gets reported.
  EXPECT_FALSE(ParseScript("x\n" + atLimit + "<Foo>" + "\n", keys, error));
  EXPECT_EQ(error.line, 2);
  EXPECT_EQ(error.column, static_cast<int>(ScriptLineMax) + 1);
  EXPECT_NE(error.message.find("line longer than 65536 bytes"), std::string::npos) << error.message;
}
