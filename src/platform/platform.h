// The one entry point between the host and the course. main() calls
// PlatformMain with its arguments and the program's start-up routine; it
// reads the command line (--help and --version need no display), picks a
// backend (window, or headless when LEXITUT_KEYS is set), runs the program,
// and returns the exit code however the program ended.
#pragma once

int PlatformMain(int argc, char** argv, void (*program)());
// The same with no arguments.
int PlatformMain(void (*program)());
