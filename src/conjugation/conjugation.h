// Conjugation: the present tense of seven verbs.
#pragma once

void ConjugationMenu();

// The quiz, exposed for tests.
void ConjugationQuiz();
