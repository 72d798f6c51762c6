// lexitut: an English course for French-speaking learners.
#include "platform/platform.h"
#include "shell/shell.h"

int main() { return PlatformMain(ProgramMain); }
