// Between the parts of the platform layer (not for program code).
#pragma once
#include <string>
#include "platform/text.h"

// Trace (LEXITUT_TRACE): one JSON object per line. Graphics calls the first
// two; the host side owns the file and the rest.
void TraceInit(int mode);
void TraceText(int x, int y, int colour, int font, int size, const Text& text);
void TraceFile(const char* op, const Text& path);
std::string JsonString(const std::string& utf8);  // quoted and escaped

// Graphics state reset for tests and backends.
void ResetGraphicsForTest();
