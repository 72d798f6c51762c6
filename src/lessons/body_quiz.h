// The body quiz's answers. BodyQuiz itself, run by the body lesson, is
// declared with the lesson.
#pragma once
#include "lessons/body.h"
#include "widgets/quiz.h"

// The label digit of part p among the chosen parts: one right text.
RightAnswers BodyDigitAnswers(const BodyPartFlags& chosen, int p);
// The name of part p, article included, in capitals or in small letters.
RightAnswers BodyNameAnswers(int p);
