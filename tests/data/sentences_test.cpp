// The six sentence files as the exercise reads and draws them: nine records
// of five CP437 lines ended by CR LF, within the room the screen gives, the
// special answers in place, and each file the conversion of its UTF-8 source.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/harness.h"

namespace {

const char* const Themes[] = {"couleurs", "animaux", "nombres", "vetements", "corps", "divers"};

struct Record {
  Text before, answer, altAnswer, after, translation;
};

// Splits at CR LF; false if a CR or LF stands anywhere else or the last line
// has no CR LF.
bool SplitCrLf(const std::string& bytes, std::vector<Text>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return false;
    Text line = bytes.substr(start, end - start);
    if (line.find_first_of("\r\n") != Text::npos) return false;
    lines.push_back(line);
    start = end + 2;
  }
  return true;
}

std::vector<Record> Records(const std::vector<Text>& lines) {
  std::vector<Record> records;
  for (std::size_t k = 0; k + 4 < lines.size(); k += 5)
    records.push_back({lines[k], lines[k + 1], lines[k + 2], lines[k + 3], lines[k + 4]});
  return records;
}

std::vector<Text> ReadDataFile(const std::string& theme) {
  std::vector<Text> lines;
  const std::string bytes = Slurp(std::string(LEXITUT_SOURCE_DIR) + "/data/sphrase/" + theme + ".txt");
  EXPECT_TRUE(SplitCrLf(bytes, lines)) << theme << ": every line ends with CR LF";
  return lines;
}

TEST(SentenceFiles, NineRecordsWithinTheScreensRoom) {
  for (const char* theme : Themes) {
    const std::vector<Text> lines = ReadDataFile(theme);
    ASSERT_EQ(lines.size(), 45u) << theme;
    const std::vector<Record> records = Records(lines);
    std::vector<std::size_t> answerLengths;
    for (const Record& r : records) {
      const std::string where = std::string(theme) + " \"" + ToUtf8(r.answer) + "\"";
      const std::size_t room = r.answer == "six" ? 27 : 25;
      EXPECT_LE(r.before.size() + r.after.size(), room) << where;
      EXPECT_LE(r.translation.size(), 40u) << where;
      EXPECT_FALSE(r.answer.empty()) << where;
      EXPECT_LE(r.answer.size(), 12u) << where;
      for (unsigned char c : r.answer)
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << where << ": letters only";
      EXPECT_FALSE(r.altAnswer.empty()) << where;
      for (unsigned char c : r.altAnswer) EXPECT_FALSE(c >= '0' && c <= '9') << where;
      // The blank brings its own leading blank, and the word is drawn one
      // cell before `after`.
      EXPECT_FALSE(r.before.empty() || r.before.back() == ' ') << where;
      EXPECT_FALSE(r.after.empty() || r.after.front() == ' ') << where;
      EXPECT_FALSE(r.translation.empty()) << where;
      answerLengths.push_back(r.answer.size());
      EXPECT_EQ(std::count_if(records.begin(), records.end(), [&](const Record& o) { return o.answer == r.answer; }), 1)
          << where << ": the word list shows each word once";
    }
    // The list is shuffled: any three words may share a row.
    std::sort(answerLengths.begin(), answerLengths.end(), std::greater<>());
    EXPECT_LE(90 + 8 * (answerLengths[0] + answerLengths[1] + answerLengths[2]), 320u) << theme;
  }
}

TEST(SentenceFiles, TheSpecialAnswersStandWhereTheExerciseLooks) {
  struct Special {
    const char* theme;
    const char* answer;
  };
  for (const Special s : {Special{"nombres", "six"}, Special{"divers", "table"}, Special{"animaux", "snake"}}) {
    const std::vector<Record> records = Records(ReadDataFile(s.theme));
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.answer == s.answer; });
    ASSERT_NE(found, records.end()) << s.theme << " has \"" << s.answer << "\"";
    // The exercise adds the snake's full stop itself.
    if (std::string(s.answer) == "snake") {
      EXPECT_NE(found->after.back(), '.');
    }
  }
  // Every other sentence brings its own full stop.
  for (const char* theme : Themes) {
    for (const Record& r : Records(ReadDataFile(theme))) {
      if (r.answer != "snake") {
        EXPECT_EQ(r.after.back(), '.') << theme << " " << ToUtf8(r.answer);
      }
    }
  }
}

TEST(SentenceFiles, EachIsTheConversionOfItsSource) {
  for (const char* theme : Themes) {
    std::vector<std::string> sourceLines;
    std::string source = Slurp(std::string(LEXITUT_SOURCE_DIR) + "/tools/sentences/" + theme + ".txt");
    std::size_t start = 0;
    while (start < source.size()) {
      std::size_t end = source.find('\n', start);
      if (end == std::string::npos) end = source.size();
      const std::string line = source.substr(start, end - start);
      if (!line.empty() && line[0] != '#' && line.find_first_not_of(' ') != std::string::npos)
        sourceLines.push_back(line);
      start = end + 1;
    }
    const std::vector<Text> lines = ReadDataFile(theme);
    ASSERT_EQ(lines.size(), sourceLines.size()) << theme;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // Every character of the source has its CP437 code.
      EXPECT_EQ(ToUtf8(Cp437(sourceLines[k])), sourceLines[k]) << theme << " line " << k + 1;
      EXPECT_EQ(lines[k], Cp437(sourceLines[k])) << theme << " line " << k + 1;
    }
  }
}

}  // namespace
