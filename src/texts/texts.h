// Sentences and texts: the sentence exercise and the learner's own texts.
#pragma once

void SentenceMenu();
void TextsMenu();
