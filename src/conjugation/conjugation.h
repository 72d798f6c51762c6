// Conjugation: the present tense of seven verbs.
#pragma once
#include "widgets/quiz.h"

void ConjugationMenu();

// The quiz: seven verbs of seven lines, each line a question.
QuizScore ConjugationQuiz();
// The form of a verb's line in capitals or in small letters.
RightAnswers ConjugationAnswers(int verb, int line);
