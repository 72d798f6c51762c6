// The body lesson: fifteen parts of the body on the body picture, with
// numbered labels, pointer lines, a menu of names and a two-half quiz.
#pragma once
#include <cstdint>
#include "platform/text.h"
#include "widgets/widgets.h"
#include "vocabulary/word_table.h"

constexpr int BodyPartCount = 15;
// Parts 1..15 (index 0 unused): `english` the name with its article in small
// letters, `englishUpper` the same in capitals, `french` the French name with
// its article, `phonetic` the pronunciation.
using BodyWords = WordEntry[BodyPartCount + 1];
extern BodyWords BodyTable;

struct BodyLabel {
  int16_t x = 0;  // top left of the label text
  int16_t y = 0;
  Text text;
};
extern BodyLabel BodyLabels[BodyPartCount + 1];  // 1..15, set once at start-up
extern MenuItems BodyMenuItems;                  // the fifteen names, title "LE CORPS" in slot 16

// One flag per body part, numbered from 1 (index 0 unused).
using BodyPartFlags = bool[BodyPartCount + 1];

void FillBodyTable();
// Normal: paper-coloured text on the highlight colour; lit (the part being
// shown): black on the ground colour.
void DrawBodyLabel(BodyLabel label, bool lit);
void DrawAllBodyLabels();
void DrawQuizLabels(const BodyPartFlags& chosen);
void DrawBodyPointers();
void BodyConsultation(int x, int y, int count, const MenuItems& items, const BodyWords& table);
void ShowBodyHelp();
void ClearBodyHelp();
void ShowBodyTranslation(int i, const BodyWords& table);
