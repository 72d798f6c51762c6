// The sentence exercise's tables and the rules of its layout.
#pragma once

#include "platform/text.h"
#include "widgets/quiz.h"
#include "vocabulary/theme_menu.h"

constexpr int SentenceCount = 9;  // records an exercise reads and asks
constexpr int SentenceFieldCount = 5;
constexpr std::size_t SentenceLineMax = 255;

// The exercises that are not object themes, at their places in the menu,
// and their files; an object theme's file is its row's sentenceFile.
inline constexpr FixedLesson SentenceLessons[] = {{1, "LES COULEURS"}, {3, "LES NOMBRES"}, {5, "LE CORPS"}};
inline constexpr const char* SentenceLessonFiles[] = {"couleurs", "nombres", "corps"};
static_assert(std::size(SentenceLessonFiles) == std::size(SentenceLessons), "a file for each exercise");

// Five parallel tables indexed by the sentence number 1..9 (index 0 unused).
struct SentenceTable {
  Text before[SentenceCount + 1];
  Text answer[SentenceCount + 1];
  Text altAnswer[SentenceCount + 1];
  Text after[SentenceCount + 1];
  Text translation[SentenceCount + 1];
};
extern SentenceTable SentenceTables;

// "sphrase\" + theme + ".txt".
Text SentenceFilePath(const Text& theme);
// Empties the nine records.
void ClearSentenceTables();
// Stores line k (1..45) of a sentence file in its record and field, cut to
// 255 characters; other line numbers are not stored.
void StoreSentenceLine(int k, const Text& line);
// Reads the theme's file into the tables; a file that cannot be opened stops
// the program with the run-time error report. Lines past the end of the file
// read as empty texts.
void ReadSentenceFile(const Text& theme);

// Slots 1..9 of `order` get the sentence numbers 1..9 in a random order.
void ShuffleSentenceOrder(int order[SentenceCount + 1]);

// Where slot k (1..9) of the word list is drawn, given the lengths of the
// words in the slots: three a row at y = 35, 47, 59, the row's words 30
// pixels apart.
struct WordPlace {
  int x = 0;
  int y = 0;
};
WordPlace WordListPlace(const int slotLength[SentenceCount + 1], int k);

// The blank, the width of its highlight in cells and the letters its field
// takes: shorter for the answer "six".
Text SentenceBlank(const Text& answer);
int BlankCells(const Text& answer);
int AnswerLetters(const Text& answer);
// The sentence line as first drawn: before + blank + after.
Text SentenceLine(int n);
// What follows the found word: `after`, with the full stop the snake's
// sentence lacks.
Text SentenceEnding(int n);
// Left edge of the translation in the status band.
int TranslationLeft(int n);

// The exercise of one theme: the nine sentences asked in turn, then one key
// (none after Esc). Its counts are for the score screen.
// The sentence menu "LES PHRASES" and its exercises.
void SentenceMenu();
QuizScore RunSentenceExercise(const Text& theme);
void ShowStatusMessage(const Text& text);
void ShowSentenceTranslation(int n);
// What sentence n takes as right: its word, or the other word of its record
// in an entry not ended by Tab.
RightAnswers SentenceAnswers(int n);
