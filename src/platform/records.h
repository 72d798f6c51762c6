// What the course keeps of each learner: who the learner is, the record
// file beside their STEXTE, the clock that dates each record, and the F4
// screen that shows them. The course builds the lines; the platform knows
// where they go and writes them safely.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "platform/text.h"

// --- learners -------------------------------------------------------------
// A first name a learner may have (UTF-8): 1 to 20 characters, each a
// letter (the accented ones the screen can draw included), a digit, a blank
// or a hyphen, with no blank at either end. Nothing else, so that no name
// can make a path.
bool IsLearnerName(std::string_view utf8);
// The learner of the run (UTF-8); "" for the default learner.
std::string LearnerName();
// The named learners that have a folder, sorted.
std::vector<std::string> KnownLearners();
// Makes `utf8` the learner ("" the default one): their folder holds their
// STEXTE and their records from now on, and they are remembered for the
// next start. A name that differs from a known one only in letter case is
// that learner. False when the name is not possible or its folder cannot
// be made (the learner then stays the same).
bool ChooseLearner(const std::string& utf8);

// --- the record file -------------------------------------------------------
enum class RecordWrite { Written, NotOurs, Failed };
// Appends one line to the record file `dosName` (e.g. "PROGRES.CSV") of the
// learner's folder, in one synced write, with `header` (and its line end)
// first when the file is new; a line torn by a power cut is closed first.
// A file whose first line is not `header`, that is not a regular file or
// that is over 16 MiB is NotOurs and left untouched. NotOurs and Failed are
// told once per run in one line on standard error; the course goes on.
// `line` and `header` are UTF-8 without their line end (CR LF is added).
RecordWrite AppendRecordLine(const Text& dosName, const std::string& header,
                             const std::string& line);
// Gives each whole line of the record file (without its line end) to
// `take`, in order, until `take` returns false; a last line without its
// line end (torn) is not given. False when there is no such file or it is
// not a regular file or is over 16 MiB.
bool ReadRecordLines(const Text& dosName, bool (*take)(std::string_view line, void* context),
                     void* context);
constexpr std::size_t RecordFileLimit = 16u << 20;

// The date and time now, ISO 8601 with the UTC offset
// ("2026-12-25T16:05:09+01:00"); scripted runs read the virtual clock on a
// fixed day in UTC, so their records repeat.
std::string ClockStamp();
// A line of the run's trace, a JSON object as given.
void TraceEvent(const std::string& json);

// --- the progress screen ---------------------------------------------------
// F4, from anywhere: the platform keeps the screen, the drawing state and
// the keys typed ahead, runs `screen` with an empty keyboard of its own,
// then gives everything back exactly. `screen` draws with the platform's
// graphics and reads keys with ReadKey; it returns true when it changed the
// learner, and the course then starts again from its main menu.
void SetProgressScreen(bool (*screen)());
// Runs `body`; true when it was cut short by a change of learner (open
// files closed), false when it returned.
bool RunRestartable(void (*body)());
