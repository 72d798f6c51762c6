// The word table: the object items' words followed by the number words, each
// with its four forms.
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

// An object item's entry, made from its row of the item table.
WordEntry ItemWords(const ObjectItem& item);

// The object items take entries 1 to ObjectItemCount; the number words
// follow: one to nineteen, then twenty to ninety.
constexpr int FirstNumberEntry = ObjectItemCount + 1;
constexpr int NumberWordCount = 27;
constexpr int WordTableSize = ObjectItemCount + NumberWordCount;

// Numbered from 1 (index 0 unused); filled by LoadWordTable.
extern WordEntry WordTable[WordTableSize + 1];

void LoadWordTable();
