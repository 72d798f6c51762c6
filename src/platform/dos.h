// DOS file services. Paths are DOS paths as the course writes them
// ("anglpic\gâteau.pcc", "stexte\" + name + ".txt"): backslash separators,
// case-insensitive names, CP437 letters. Read-only installation data
// (anglpic\, sphrase\) is looked for in the current directory, then in the
// installed data directory; everything else is relative to the texts
// directory (the current directory in scripted runs). Created names are DOS
// capitals (stexte\essai.txt -> STEXTE/ESSAI.TXT).
// Results are DOS error codes: 0 success, 2 file not found, 3 path not found,
// 5 access denied, 18 no more files, 100 disk read error, 101 disk write error.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "platform/text.h"

struct DosFile {
  int handle = -1;
};

// Opens only regular files, never waiting (a FIFO is "not a file").
int DosOpenRead(const Text& path, DosFile& file);
// Why the last DosOpenRead of `path` failed, in words ("not found", "not a
// file", "permission denied", ...); "" when it did not fail.
std::string DosOpenProblem(const Text& path);
int DosCreate(const Text& path, DosFile& file);  // truncates an existing file
// Reads up to `capacity` bytes; `got` receives the count read. 100 on a read
// error.
int DosReadBytes(DosFile& file, uint8_t* buffer, std::size_t capacity, std::size_t& got);
// Reads one line ending in CR LF (or LF, or the end of the file), without the
// line end, keeping its first `keep` characters: the rest of a longer line is
// skipped without being stored. Returns false at the end of the file (nothing
// read) and on an error, which `error` then holds (100: read error).
bool DosReadLine(DosFile& file, Text& line, std::size_t keep, int& error);
bool DosEof(DosFile& file);
// Writes the text and CR LF, and puts it on the disk at once.
int DosWriteLine(DosFile& file, const Text& line);
int DosClose(DosFile& file);
// Puts file `from` in the place of `to` in one step, replacing `to` if it
// exists: a reader sees the old file or the new one, never a part.
int DosReplace(const Text& from, const Text& to);
int DosMkDir(const Text& path);
int DosErase(const Text& path);
bool DosDirectoryExists(const Text& path);

enum { FaArchive = 0x20 };
struct SearchRec {
  Text name;  // DOS name as listed, e.g. "ESSAI.TXT"
  int32_t size = 0;
  int attr = 0;
  int internal = -1;  // platform's cursor
};
// Pattern such as "stexte\*.txt". Returns 0 and fills rec, or 18 when none.
// Only regular files are listed, whatever `attr` asks.
int FindFirst(const Text& pattern, int attr, SearchRec& rec);
int FindNext(SearchRec& rec);

// Free bytes of the disk that holds STEXTE (or, before it is made, the disk
// it will be made on), whatever drive is asked; -1 if unknown. LEXITUT_DISK_FREE
// (bytes), when set, is the figure instead: runs compared across machines
// (the browser's with the desktop's) see the same free space.
int64_t DiskFree(int drive);
void GetTime(int& hour, int& minute, int& second, int& hundredths);

// The host places a read-only DOS path was looked for in, for error messages.
std::string SearchedPlaces(const Text& path);
