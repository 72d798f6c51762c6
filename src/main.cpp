// lexitut: an English course for French-speaking learners.
#include "platform/platform.h"
#include "app/app.h"

int main(int argc, char** argv) { return PlatformMain(argc, argv, ProgramMain); }
