// The record of each quiz: its CSV line, read back, and written where the
// learner's files are.
#include "progress/progress.h"

#include <algorithm>
#include <charconv>

#include "platform/records.h"
#include "widgets/widgets.h"

// Turns a finished quiz into a record, writes it as JSON for the trace and as one CSV line for the
// file, and reads that file back into a summary by lesson and by word. Writing runs from
// ShowRecordedScore through RecordQuiz to ProgressCsvLine. Reading runs from ReadProgress, which
// hands TakeLine to the record reader: the first line must equal the header, and each later line
// takes a short path without quotes or the full CSV path. Both paths apply the same limits and end
// in AddMark and AddWord, so they must keep agreeing on the field order. The word list is sorted
// once the reading is over.
const Text ProgressFileName = "PROGRES.CSV";

namespace {

constexpr char Separator = ';';
// The header, the array in ProgressCsvLine and the indexes used by both readers all depend on this
// count and order; a new column has to be added to each of them.
constexpr int FieldCount = 9;

bool NeedsQuotes(std::string_view field) { return field.find_first_of(";\"\r\n") != std::string_view::npos; }

// A field as RFC 4180 writes it; a line break inside becomes a blank, so
// that one record is always one line.
std::string CsvField(std::string_view field) {
  std::string plain;
  // Done before the quoting test, so the line breaks NeedsQuotes looks for are already gone when
  // it is called from here.
  for (char c : field) plain += (c == '\r' || c == '\n') ? ' ' : c;
  if (!NeedsQuotes(plain)) return plain;
  std::string quoted = "\"";
  for (char c : plain) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Splits a line into its fields; false when a quoted field is not closed or
// a quote stands inside an unquoted one.
bool SplitCsv(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t at = 0;
  for (;;) {
    std::string field;
    if (at < line.size() && line[at] == '"') {
      ++at;
      for (;;) {
        if (at >= line.size()) return false;
        if (line[at] == '"') {
          // Two quotes in a row inside a quoted field stand for one: "a""b" gives a"b. A single
          // quote closes the field.
          if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += line[at++];
      }
      // After the closing quote only a separator or the end of the line may follow, so "ab"c is
      // refused.
      if (at < line.size() && line[at] != Separator) return false;
    } else {
      const std::size_t end = std::min(line.find(Separator, at), line.size());
      field = std::string(line.substr(at, end - at));
      if (field.find('"') != std::string::npos) return false;
      at = end;
    }
    fields.push_back(std::move(field));
    // Tested before the separator is skipped, so a line ending in ";" goes round once more and
    // yields a last empty field: "a;" gives two fields. A record with no words given up ends that
    // way and still counts nine.
    if (at >= line.size()) return true;
    ++at;  // the separator
  }
}

bool ReadCount(std::string_view text, int limit, int& value) {
  // Five characters at most keep the number within 99999, which an int holds.
  if (text.empty() || text.size() > 5) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" parses as 12 but stops before the x and is refused. A
  // minus sign is parsed, so negative values are turned away here.
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= limit;
}

// What makes a line a record, whichever way it was read: a date and a
// lesson, and the four counts (fields 4 to 7) within their limits.
bool ReadRecordCounts(const std::string_view (&fields)[FieldCount], int& questions, int& mistakes, int& givenUp,
                      int& mark) {
  // The learner and the quiz name may be empty; an empty learner is the default one.
  return !fields[0].empty() && !fields[2].empty() && ReadCount(fields[4], 9999, questions) &&
         ReadCount(fields[5], 99999, mistakes) && ReadCount(fields[6], 9999, givenUp) && ReadCount(fields[7], 20, mark);
}

// The words given up, as the last field lists them (", " between them).
template <typename Take>
void ForEachWord(std::string_view words, Take take) {
  while (!words.empty()) {
    // Without a further separator cut is npos, and substr then takes all that remains: "cat, dog"
    // gives "cat", then "dog". An empty list calls take not at all.
    const std::size_t cut = words.find(", ");
    take(words.substr(0, cut));
    if (cut == std::string_view::npos) break;
    words.remove_prefix(cut + 2);
  }
}

std::string JsonText(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass for
    // control characters; unsigned, they are copied through unchanged.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

const std::string& ProgressHeader() {
  // The byte order mark is a literal of its own because a hex escape takes every hex digit that
  // follows: joined to "date", \xBF would swallow the d and the a.
  static const std::string header =
      "\xEF\xBB\xBF"
      "date;prénom;leçon;exercice;questions;erreurs;abandons;note;mots abandonnés";
  return header;
}

std::string ProgressCsvLine(const ProgressRecord& record) {
  std::string words;
  for (const std::string& word : record.words) words += (words.empty() ? "" : ", ") + word;
  const std::string fields[FieldCount] = {record.date,
                                          record.learner,
                                          record.lesson,
                                          record.quiz,
                                          std::to_string(record.questions),
                                          std::to_string(record.mistakes),
                                          std::to_string(record.givenUp),
                                          std::to_string(record.mark),
                                          words};
  std::string line;
  for (int i = 0; i < FieldCount; ++i) line += (i == 0 ? "" : ";") + CsvField(fields[i]);
  return line;
}

bool ReadProgressCsvLine(std::string_view line, ProgressRecord& record) {
  std::vector<std::string> fields;
  if (!SplitCsv(line, fields) || fields.size() != FieldCount) return false;
  // Clears what the caller's record held; the words are appended below and would otherwise pile up
  // on old ones.
  record = ProgressRecord{};
  std::string_view views[FieldCount];
  for (int i = 0; i < FieldCount; ++i) views[i] = fields[std::size_t(i)];
  if (!ReadRecordCounts(views, record.questions, record.mistakes, record.givenUp, record.mark)) return false;
  record.date = fields[0];
  record.learner = fields[1];
  record.lesson = fields[2];
  record.quiz = fields[3];
  ForEachWord(fields[8], [&](std::string_view word) { record.words.emplace_back(word); });
  return true;
}

std::string ProgressTraceLine(const ProgressRecord& record) {
  std::string words;
  for (const std::string& word : record.words) words += (words.empty() ? "" : ",") + JsonText(word);
  return "{\"ev\":\"progress\",\"date\":" + JsonText(record.date) + ",\"learner\":" + JsonText(record.learner) +
         ",\"lesson\":" + JsonText(record.lesson) + ",\"quiz\":" + JsonText(record.quiz) +
         ",\"questions\":" + std::to_string(record.questions) + ",\"mistakes\":" + std::to_string(record.mistakes) +
         ",\"givenUp\":" + std::to_string(record.givenUp) + ",\"mark\":" + std::to_string(record.mark) +
         ",\"words\":[" + words + "]}";
}

Text MenuName(const Text& item) {
  std::size_t at = 0;
  while (at < item.size() && item[at] >= '0' && item[at] <= '9') ++at;
  // The digits are dropped only when a blank follows them. "12 RETOUR" gives "RETOUR", while "3D"
  // or a bare "12" sets at back to 0 and stays whole.
  if (at > 0 && at < item.size() && item[at] == ' ') ++at;
  else at = 0;
  Text name = item.substr(at);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void RecordQuiz(const Text& lesson, const Text& quiz, const QuizScore& score) {
  // A mark needs at least one question, so this comes before ScoreLines is called.
  if (score.questions == 0) return;
  ProgressRecord record;
  record.date = ClockStamp();
  record.learner = LearnerName();
  record.lesson = ToUtf8(lesson);
  record.quiz = ToUtf8(quiz);
  record.questions = score.questions;
  // The names cross over here: wrongTries becomes mistakes, while the score's errors are the
  // questions given up.
  record.mistakes = score.wrongTries;
  record.givenUp = score.errors;
  // Worked out from the same two values DrawScore receives in ShowRecordedScore; wrong tries are
  // not passed to it.
  record.mark = ScoreLines(score.errors, score.questions).mark;
  for (const Text& word : score.givenUp) record.words.push_back(ToUtf8(word));
  TraceEvent(ProgressTraceLine(record));
  AppendRecordLine(ProgressFileName, ProgressHeader(), ProgressCsvLine(record));
}

void ShowRecordedScore(const Text& lesson, const Text& quiz, const QuizScore& score) {
  if (score.questions == 0) return;
  // Kept as soon as the mark is on the screen, before the wait: a child who
  // closes the window or the tab on the score screen keeps that mark.
  DrawScore(score.errors, score.questions);
  RecordQuiz(lesson, quiz, score);
  WaitKeyOrTap();
}

// --- the summary -----------------------------------------------------------

namespace {

void AddMark(ProgressSummary& summary, std::string_view lessonName, int mark) {
  ++summary.records;
  LessonProgress* lesson = nullptr;
  // Lessons are matched by their exact name, and a new one goes to the end, which keeps them in
  // the order first met.
  for (LessonProgress& known : summary.lessons)
    if (known.lesson == lessonName) lesson = &known;
  if (lesson == nullptr) {
    summary.lessons.push_back(LessonProgress{});
    lesson = &summary.lessons.back();
    lesson->lesson = std::string(lessonName);
  }
  ++lesson->quizzes;
  lesson->last = mark;
  lesson->best = std::max(lesson->best, mark);
  // When ten marks are held, the oldest is dropped: marks 1 to 9 move down to 0 to 8, the count
  // falls to 9, and the new mark goes in at index 9. The array is never written past its end.
  if (lesson->recentCount == 10) {
    std::copy(lesson->recent + 1, lesson->recent + 10, lesson->recent);
    --lesson->recentCount;
  }
  lesson->recent[lesson->recentCount++] = mark;
}

void AddWord(ProgressSummary& summary, std::string_view english) {
  if (english.empty()) return;
  // The map's std::less<> lets it search by string_view, so a std::string is built only for a word
  // not met before.
  const auto found = summary.wordTimes.find(english);
  if (found != summary.wordTimes.end()) ++found->second;
  else summary.wordTimes.emplace(std::string(english), 1);
}

// A line without quotes, read in place: most lines are. False when it is
// not a record.
bool AddPlainLine(ProgressSummary& summary, std::string_view line) {
  std::string_view fields[FieldCount];
  std::size_t at = 0;
  for (int i = 0; i < FieldCount; ++i) {
    // The first eight fields end at a separator, and a missing one refuses the line; the ninth
    // takes all that is left, so extra separators end up in it and are caught after the loop.
    const std::size_t end = i + 1 < FieldCount ? line.find(Separator, at) : line.size();
    if (end == std::string_view::npos) return false;
    fields[i] = line.substr(at, end - at);
    at = end + 1;
  }
  if (fields[8].find(Separator) != std::string_view::npos) return false;  // a field too many
  int questions = 0, mistakes = 0, givenUp = 0, mark = 0;
  // All checks come before the first change to the summary, so a refused line leaves no
  // half-counted record.
  if (!ReadRecordCounts(fields, questions, mistakes, givenUp, mark)) return false;
  AddMark(summary, fields[2], mark);
  ForEachWord(fields[8], [&](std::string_view word) { AddWord(summary, word); });
  return true;
}

}  // namespace

void AddToSummary(ProgressSummary& summary, const ProgressRecord& record) {
  AddMark(summary, record.lesson, record.mark);
  for (const std::string& english : record.words) AddWord(summary, english);
}

void SortWordsToReview(ProgressSummary& summary) {
  summary.words.clear();
  for (const auto& [english, times] : summary.wordTimes) summary.words.push_back({english, times});
  // Higher counts first, equal counts by the bytes of the word: dog 3, ant 1, cat 1.
  std::stable_sort(summary.words.begin(), summary.words.end(), [](const WordToReview& a, const WordToReview& b) {
    return a.times != b.times ? a.times > b.times : a.english < b.english;
  });
}

namespace {

struct Reading {
  ProgressSummary* summary;
  bool first = true;
};

bool TakeLine(std::string_view line, void* context) {
  Reading& reading = *static_cast<Reading*>(context);
  if (reading.first) {
    reading.first = false;
    // The comparison is exact, byte order mark included. On a mismatch no line has been counted
    // yet, so the summary holds only the notOurs flag.
    if (line != ProgressHeader()) {
      reading.summary->notOurs = true;
      return false;
    }
    return true;
  }
  // Without a quote no field needs unescaping, so the line can be cut up in place. On either path
  // a line that is no record is skipped and the reading goes on.
  if (line.find('"') == std::string_view::npos) {
    AddPlainLine(*reading.summary, line);
    return true;
  }
  ProgressRecord record;
  if (ReadProgressCsvLine(line, record)) AddToSummary(*reading.summary, record);
  return true;
}

}  // namespace

ProgressSummary ReadProgress() {
  ProgressSummary summary;
  Reading reading{&summary};
  ReadRecordLines(ProgressFileName, TakeLine, &reading);
  // Builds the list from wordTimes, so it has to follow the last line read. If no line came, the
  // summary stays empty and notOurs stays false.
  SortWordsToReview(summary);
  return summary;
}
