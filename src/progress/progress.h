// What the course remembers of each learner: one line in PROGRES.CSV for
// every quiz that reaches its score screen, and the F4 screen "MES PROGRÈS"
// that shows them.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "platform/text.h"
#include "widgets/quiz.h"

// One quiz as the record file keeps it; texts in UTF-8.
struct ProgressRecord {
  std::string date;     // ISO 8601 with the UTC offset
  std::string learner;  // "" for the default learner
  std::string lesson;   // its French menu name: "LES ANIMAUX", "CONJUGAISON"
  std::string quiz;     // the mode or range as the menu names it
  int questions = 0;
  int mistakes = 0;                // wrong answers
  int givenUp = 0;                 // questions given up
  int mark = 0;                    // out of 20, as the score screen shows it
  std::vector<std::string> words;  // the English given up, in the order met
};

extern const Text ProgressFileName;  // "PROGRES.CSV"
// The header line (a UTF-8 byte order mark first, so that a spreadsheet
// reads the accents right), without its line end.
const std::string& ProgressHeader();
// The line of a record, without its line end: fields between ";", quoted
// when they hold ";", a quote or a line break (RFC 4180); the words in one
// field, between ", ".
std::string ProgressCsvLine(const ProgressRecord& record);
// Reads a line written so; false when it is not one (a torn or foreign
// line), `record` then unspecified.
bool ReadProgressCsvLine(std::string_view line, ProgressRecord& record);
// The JSON of the trace's "progress" line.
std::string ProgressTraceLine(const ProgressRecord& record);

// A menu item's name without its number: "3 LES ANIMAUX" -> "LES ANIMAUX".
Text MenuName(const Text& item);

// Records a finished quiz of `lesson`, `quiz` (menu names, CP437): the
// line appended to the learner's PROGRES.CSV and written in the trace. A
// quiz that completed no question is not recorded.
void RecordQuiz(const Text& lesson, const Text& quiz, const QuizScore& score);
// The score screen, then the record, as the learner leaves it: where every
// quiz ends.
void ShowRecordedScore(const Text& lesson, const Text& quiz, const QuizScore& score);

// --- the progress screen ---------------------------------------------------
// What the screen shows of one lesson.
struct LessonProgress {
  std::string lesson;
  int quizzes = 0;
  int last = 0;
  int best = 0;
  int recent[10] = {};  // the last marks, oldest first
  int recentCount = 0;
};
struct WordToReview {
  std::string english;
  int times = 0;
};
struct ProgressSummary {
  std::vector<LessonProgress> lessons;                // in the order first practised
  std::map<std::string, int, std::less<>> wordTimes;  // each English given up, how often
  std::vector<WordToReview> words;                    // given up most first, then A to Z
  int records = 0;
  bool notOurs = false;  // the file is there but is not a progress file
};
// Adds one record to the summary.
void AddToSummary(ProgressSummary& summary, const ProgressRecord& record);
// Lists the words given up most first; called once all records are in.
void SortWordsToReview(ProgressSummary& summary);
// The learner's file read into a summary.
ProgressSummary ReadProgress();

// Reads the learner's file and draws "MES PROGRÈS" over the whole screen.
void DrawProgress();
// Draws "MES PROGRÈS" for the learner and waits: Esc or F4 goes back, "C"
// changes learner. True when the learner changed.
bool ProgressScreen();
// Registers the screen with the platform's F4.
void StartProgressScreen();
