// The sentence files of the sentence menu (its fixed exercises and every
// object theme of the table) as the exercise reads and draws them: nine
// records of five CP437 lines ended by CR LF, within the room the screen
// gives, the special answers in place, and each file the conversion of its
// UTF-8 source.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/harness.h"
#include "texts/sentences.h"
#include "vocabulary/object_items.h"

namespace {

// The files the sentence menu opens.
std::vector<std::string> MenuFiles() {
  std::vector<std::string> files(std::begin(SentenceLessonFiles), std::end(SentenceLessonFiles));
  for (const ObjectTheme& theme : ObjectThemes) files.push_back(theme.sentenceFile);
  return files;
}
const std::vector<std::string> Themes = MenuFiles();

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
  for (const std::string& theme : Themes) {
    const std::vector<Text> lines = ReadDataFile(theme);
    ASSERT_EQ(lines.size(), 45u) << theme;
    const std::vector<Record> records = Records(lines);
    std::vector<std::size_t> answerLengths;
    for (const Record& r : records) {
      const std::string where = theme + " \"" + ToUtf8(r.answer) + "\"";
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

// Each file of the menu is there, made from its source, and no other.
TEST(SentenceFiles, TheDataAndSourcesAreTheMenusFiles) {
  namespace fs = std::filesystem;
  const std::set<std::string> wanted(Themes.begin(), Themes.end());
  EXPECT_EQ(wanted.size(), Themes.size()) << "each exercise a file of its own";
  for (const char* dir : {"/data/sphrase", "/tools/sentences"}) {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(std::string(LEXITUT_SOURCE_DIR) + dir))
      if (entry.path().extension() == ".txt") found.insert(entry.path().stem().string());
    EXPECT_EQ(found, wanted) << dir;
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
  for (const std::string& theme : Themes) {
    for (const Record& r : Records(ReadDataFile(theme))) {
      if (r.answer != "snake") {
        EXPECT_EQ(r.after.back(), '.') << theme << " " << ToUtf8(r.answer);
      }
    }
  }
}

TEST(SentenceFiles, EachIsTheConversionOfItsSource) {
  for (const std::string& theme : Themes) {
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
