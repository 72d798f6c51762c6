// Placeholder until the sentences and texts are built.
#include "texts/texts.h"
void SentenceMenu() {}
void TextsMenu() {}
