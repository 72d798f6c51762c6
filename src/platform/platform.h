// The one entry point between the host and the course. main() calls
// PlatformMain with the program's start-up routine; it picks a backend
// (window, or headless when LEXITUT_KEYS is set), runs the program, and
// returns the exit code however the program ended.
#pragma once

int PlatformMain(void (*program)());
