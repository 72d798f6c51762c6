// A lesson that reaches down only: allowed.
#include "widgets/quiz.h"
#include "vocabulary/word_table.h"
