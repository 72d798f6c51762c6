// The application uses every layer below it: allowed.
#include "lessons/lessons.h"
#include "widgets/widgets.h"
