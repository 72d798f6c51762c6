// The word table: 76 words with their four forms, and the object flags.
#pragma once
#include "platform/text.h"
#include "vocabulary/object_items.h"

struct WordEntry {
  Text english;
  Text englishUpper;
  Text french;
  Text phonetic;
};

// An entry from UTF-8 literals, each text cut to 20 characters.
WordEntry MakeWordEntry(const char* english, const char* englishUpper, const char* french, const char* phonetic);

// Numbered from 1 (index 0 unused): 80 entries, 76 used.
extern WordEntry WordTable[81];

// The object items take entries 1 to ObjectItemCount; the number words
// follow: one to nineteen, then twenty to ninety.
constexpr int FirstNumberEntry = ObjectItemCount + 1;

// Five lists of 16-bit flags, numbered from 1, room for 80 items.
using ObjectFlags = int[81];
extern ObjectFlags pictureMode, plural, takesAn, feminine, takesThe;

void LoadWordTable(ObjectFlags& pictureModeList, ObjectFlags& pluralList, ObjectFlags& takesAnList,
                   ObjectFlags& feminineList, ObjectFlags& takesTheList, WordEntry (&table)[81]);
