// The present tense of seven English verbs: English forms, the pronunciation
// guide for French readers, the French forms, and the screens that show them.
#pragma once
#include "platform/text.h"

constexpr int VerbCount = 7;
constexpr int PersonCount = 7;  // I, you, he, she, we, you, they

// Stem followed by ending, cut to at most 7 characters.
Text JoinForm(const Text& stem, const Text& ending);

// The English form of verb 1..7 on line 1..7, in capitals or small letters.
Text EnglishForm(int verb, int line, bool capitals);
Text EnglishPronoun(int line);  // "I ", "YOU ", ... with one trailing blank
Text EnglishLine(int verb, int line);
// A line as it is said: "I am", "You are", "He is".
Text SpokenLine(int verb, int line);
// The whole table as it is said: "I am. You are. He is. ... They are."
Text SpokenTable(int verb);
Text PhoneticLine(int verb, int line);
Text FrenchLine(int verb, int line);

void DrawFrenchForms(int verb);
void DrawPhoneticBe();
void DrawPhoneticForms(int verb);
// Tab's help: the pronunciation and the French forms of verb 1..7.
void DrawVerbGuide(int verb);
void DrawVerbBubble();
// The table of verb 1..7 until Enter or Esc; Tab adds the pronunciation and
// the French forms.
void ShowVerbTable(int verb);
