// Numbers 1 to 100 in words, built from the number rows of the word table.
#pragma once
#include "platform/text.h"

// Forms: 'a' English in small letters, 'A' English in capitals, 't' French,
// 'p' pronunciation of the English. Any other letter gives the capitals for
// 1..99 and an empty text for 100.
Text NumberWords(int n, char form);
// first alone when second is exactly one blank, else first, a blank and
// second; cut to 30 characters.
Text JoinWords(const Text& first, const Text& second);
// The French words and the pronunciation of n in two panels at the bottom left.
void ShowNumberTranslation(int n);
