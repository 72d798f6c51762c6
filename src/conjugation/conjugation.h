// Conjugation: the present tense of seven verbs.
#pragma once

void ConjugationMenu();
