// DOS file services. Paths are DOS paths as the course writes them
// ("anglpic\gâteau.pcc", "stexte\" + name + ".txt"): backslash separators,
// case-insensitive names, CP437 letters. Read-only installation data
// (anglpic\, sphrase\) is looked for in the current directory, then in the
// installed data directory; everything else is relative to the texts
// directory (the current directory in scripted runs). Created names are DOS
// capitals (stexte\essai.txt -> STEXTE/ESSAI.TXT).
// Results are DOS error codes (DosError).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "platform/text.h"

// The codes the file services return, as DOS and the run time's report
// number them.
enum DosError : int {
  DosOk = 0,
  DosFileNotFound = 2,
  DosPathNotFound = 3,
  DosTooManyOpenFiles = 4,
  DosAccessDenied = 5,
  DosInvalidHandle = 6,
  DosNoMoreFiles = 18,
  DosDiskReadError = 100,
  DosDiskWriteError = 101,
};

struct DosFile {
  int handle = -1;
};

// Opens only regular files, never waiting (a FIFO is "not a file"). In the
// learner's folder a link is not a file either: only the installation's data
// may be reached through one.
int DosOpenRead(const Text& path, DosFile& file);
// Why the last file service given `path` failed, in words ("not found", "not
// a file", "permission denied: /home/x", ...); "" when it did not fail.
std::string DosOpenProblem(const Text& path);
// Truncates an existing regular file; never writes through a link.
int DosCreate(const Text& path, DosFile& file);
// A file of its own for a text being written, in the folder of `path`
// ("stexte\saisie.txt.tmp"): named after path's last part and a token no
// other run holds, made new (never an existing entry, never through a link)
// and locked while it is open, so that runs sharing the folder never write
// into one another's. Such files left by runs that died are removed first
// (a locked one belongs to a live run and is left alone). Their names are
// not DOS 8.3 names: no listing shows them.
int DosCreateUnique(const Text& path, DosFile& file);
// 0 when a text may be written at `path`: nothing is there, or a regular
// file; DosAccessDenied for a folder, a link, a FIFO or a device.
int DosCheckReplaceable(const Text& path);
// Puts a file made by DosCreateUnique on the disk, then in the place of `to`
// in one step (replacing a regular file there), puts the folder's new entry
// on the disk, and closes the file. A reader sees the old text or the new
// one, never a part, and a power cut after it loses neither.
int DosCommit(DosFile& file, const Text& to);
// The whole of `bytes` written as the file `path` the same way: a file of
// its own named as DosCreateUnique names one after `typing`, then DosCommit.
// A failure leaves the old file as it was.
int DosSaveFile(const Text& path, const Text& typing, const std::string& bytes);
// Reads up to `capacity` bytes; `got` receives the count read. 100 on a read
// error.
int DosReadBytes(DosFile& file, uint8_t* buffer, std::size_t capacity, std::size_t& got);
// Reads one line ending in CR LF (or LF, or the end of the file), without the
// line end, keeping its first `keep` characters: the rest of a longer line is
// skipped without being stored. Returns false at the end of the file (nothing
// read) and on an error, which `error` then holds (100: read error).
bool DosReadLine(DosFile& file, Text& line, std::size_t keep, int& error);
// Writes the text and CR LF, and puts it on the disk at once.
int DosWriteLine(DosFile& file, const Text& line);
int DosClose(DosFile& file);
// Puts file `from` in the place of `to` in one step, replacing `to` if it
// exists: a reader sees the old file or the new one, never a part. Both must
// be regular files (not links).
int DosReplace(const Text& from, const Text& to);
int DosMkDir(const Text& path);
int DosErase(const Text& path);

enum { FaArchive = 0x20 };
struct SearchRec {
  Text name;  // DOS name as listed, e.g. "ESSAI.TXT"
  int32_t size = 0;
  int attr = 0;
  int internal = -1;  // platform's cursor
};
// Pattern such as "stexte\*.txt". Returns 0 and fills rec, or 18 when none.
// Lists regular files only (not links), whatever `attr` asks, whose host
// names are DOS names (no "\", "/" or ":"); of case twins, the one every
// service picks, once.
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
