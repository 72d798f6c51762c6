// DOS file services on the host's file system.
//
// A DOS path such as "anglpic\gâteau.pcc" is split at its backslashes; each
// part is looked up in the host directory with its letter case ignored (DOS
// does not tell cases apart), CP437 letters standing for the host name's
// UTF-8 letters. The read-only installation data (anglpic\, sphrase\) is
// looked for in the current directory first, then in the data directories,
// so the course starts from any directory; everything else (the learner's
// STEXTE) lives in the texts directory, made on first use. New files and
// directories get DOS capitals. Where several host entries fold to one DOS
// name (STEXTE and stexte), the first in byte order is the one every
// service uses, so listing, reading, writing and erasing agree.
#include "platform/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include "platform/private/shared.h"

namespace {

struct OpenFile {
  std::FILE* file = nullptr;
  // Bytes left before the injected read fault; -1: none injected.
  long long readsBeforeFault = -1;
  // A file of its own (DosCreateUnique): its host path and folder.
  std::string uniquePath, uniqueDir;
};
std::vector<OpenFile> openFiles;  // handle -> file
long long injectedReadFault = -1;

// Why the last open for reading failed, in words, and of which path.
Text problemPath;
std::string problem;
std::vector<std::string> dataDirs;
std::string textsDir = ".";

struct Search {
  std::vector<std::pair<Text, int32_t>> found;  // DOS name, size
  std::size_t next = 0;
};
std::map<int, Search> searches;
int nextSearch = 1;

// DOS capitals of code page 437, as DOS's own upper-case table has them:
// a to z, the accented letters that have a capital in the code page (é É,
// ç Ç, ü Ü, ä Ä, å Å, æ Æ, ö Ö, ñ Ñ), and the others their plain capital.
unsigned char DosUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x81: return 0x9A;  // ü
    case 0x82: return 0x90;  // é
    case 0x84: return 0x8E;  // ä
    case 0x86: return 0x8F;  // å
    case 0x87: return 0x80;  // ç
    case 0x91: return 0x92;  // æ
    case 0x94: return 0x99;  // ö
    case 0xA4: return 0xA5;  // ñ
    case 0x83:
    case 0x85:
    case 0xA0: return 'A';  // â à á
    case 0x88:
    case 0x89:
    case 0x8A: return 'E';  // ê ë è
    case 0x8B:
    case 0x8C:
    case 0x8D:
    case 0xA1: return 'I';  // ï î ì í
    case 0x93:
    case 0x95:
    case 0xA2: return 'O';  // ô ò ó
    case 0x96:
    case 0x97:
    case 0xA3: return 'U';  // û ù ú
    case 0x98: return 'Y';  // ÿ
    default: return c;
  }
}

// Letter case folded the DOS way for comparing: two names match when DOS
// would write them with the same capitals.
char32_t Fold(char32_t c) {
  const int code = Cp437Code(c);
  if (code < 0) return c;
  return Cp437ToUnicode(DosUpper(static_cast<unsigned char>(code)));
}

std::u32string FoldCp437(const Text& name) {
  std::u32string out;
  for (unsigned char c : name) out += Fold(Cp437ToUnicode(c));
  return out;
}

// Host name (UTF-8) as code points; false when it is not valid UTF-8.
bool HostNamePoints(const std::string& name, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < name.size()) {
    char32_t point;
    const std::size_t length = DecodeUtf8(name, i, point);
    if (length == 0) return false;
    out += point;
    i += length;
  }
  return true;
}

bool FoldUtf8(const std::string& name, std::u32string& out) {
  if (!HostNamePoints(name, out)) return false;
  for (char32_t& c : out) c = Fold(c);
  return true;
}

// The host name as DOS lists it: CP437 in DOS capitals; false if a letter
// has no CP437 code.
bool HostNameToDos(const std::string& name, Text& dos) {
  std::u32string points;
  if (!HostNamePoints(name, points)) return false;
  dos.clear();
  for (char32_t p : points) {
    const int code = Cp437Code(p);
    // A host name holding a DOS separator would name another path.
    if (code < 32 || code == '\\' || code == '/' || code == ':') return false;
    dos += static_cast<char>(DosUpper(static_cast<unsigned char>(code)));
  }
  return true;
}

Text DosCapitals(const Text& name) {
  Text out = name;
  for (char& c : out) c = static_cast<char>(DosUpper(static_cast<unsigned char>(c)));
  return out;
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entry itself, a link not followed: 0 none, else its st_mode.
mode_t EntryMode(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

std::string Join(const std::string& base, const std::string& name) {
  if (base.empty() || base == ".") return name;
  return base.back() == '/' ? base + name : base + "/" + name;
}

// The entry of `dir` that `component` names, letter case ignored ("" if
// none): of case twins, the first in byte order, whichever spelling is asked.
std::string FindEntry(const std::string& dir, const Text& component) {
  DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) return "";
  const std::u32string wanted = FoldCp437(component);
  std::vector<std::string> matches;
  while (dirent* entry = readdir(listing)) {
    std::u32string folded;
    if (FoldUtf8(entry->d_name, folded) && folded == wanted) matches.emplace_back(entry->d_name);
  }
  closedir(listing);
  if (matches.empty()) return "";
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

// Splits at backslashes. Empty parts (a leading "\", a doubled "\"), "."
// and ".." and host separators are refused: a DOS path of the course never
// leaves the directory it starts in.
bool SplitDosPath(const Text& path, std::vector<Text>& parts) {
  parts.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('\\', start);
    Text part = path.substr(start, end == Text::npos ? Text::npos : end - start);
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string("/:\0", 3)) != Text::npos)
      return false;
    parts.push_back(part);
    if (end == Text::npos) break;
    start = end + 1;
  }
  return true;
}

bool IsReadOnlyData(const std::vector<Text>& parts) {
  if (parts.empty()) return false;
  const std::u32string first = FoldCp437(parts.front());
  return first == U"ANGLPIC" || first == U"SPHRASE";
}

// Resolves `parts` under `base`. error 3: a directory is missing; 2: the
// last part is missing (unless forCreate, which names it in DOS capitals).
std::string ResolveUnder(const std::string& base, const std::vector<Text>& parts, bool forCreate,
                         int& error) {
  std::string host = base;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string entry = FindEntry(host, parts[i]);
    if (entry.empty() || !IsDirectory(Join(host, entry))) {
      error = DosPathNotFound;
      return "";
    }
    host = Join(host, entry);
  }
  std::string entry = FindEntry(host, parts.back());
  if (entry.empty()) {
    if (!forCreate) {
      error = DosFileNotFound;
      return "";
    }
    entry = ToUtf8(DosCapitals(parts.back()));
  }
  error = DosOk;
  return Join(host, entry);
}

std::vector<std::string> Bases(const std::vector<Text>& parts, bool searchData) {
  if (!searchData || !IsReadOnlyData(parts)) return {textsDir};
  std::vector<std::string> bases{"."};
  bases.insert(bases.end(), dataDirs.begin(), dataDirs.end());
  return bases;
}

std::string Resolve(const Text& path, bool forCreate, bool searchData, int& error) {
  std::vector<Text> parts;
  if (!SplitDosPath(path, parts)) {
    error = DosPathNotFound;
    return "";
  }
  int best = DosPathNotFound;
  for (const std::string& base : Bases(parts, searchData && !forCreate)) {
    int e = 0;
    std::string host = ResolveUnder(base, parts, forCreate, e);
    if (e == 0) {
      error = DosOk;
      return host;
    }
    if (e == DosFileNotFound) best = DosFileNotFound;  // the directory is there, the file is not
  }
  error = best;
  return "";
}

int ErrnoToDos(int err, int fallback) {
  switch (err) {
    case ENOENT: return DosFileNotFound;
    case ENOTDIR: return DosPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO:
    case ELOOP:
    case EEXIST: return DosAccessDenied;
    case EMFILE:
    case ENFILE: return DosTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EIO: return fallback;
    default: return fallback;
  }
}

int AddFile(std::FILE* f, bool forReading) {
  OpenFile entry;
  entry.file = f;
  entry.readsBeforeFault = forReading ? injectedReadFault : -1;
  for (std::size_t i = 0; i < openFiles.size(); ++i) {
    if (openFiles[i].file == nullptr) {
      openFiles[i] = entry;
      return static_cast<int>(i);
    }
  }
  openFiles.push_back(entry);
  return static_cast<int>(openFiles.size() - 1);
}

OpenFile* EntryOf(const DosFile& file) {
  if (file.handle < 0 || static_cast<std::size_t>(file.handle) >= openFiles.size()) return nullptr;
  OpenFile& entry = openFiles[static_cast<std::size_t>(file.handle)];
  return entry.file == nullptr ? nullptr : &entry;
}

std::FILE* FileOf(const DosFile& file) {
  const OpenFile* entry = EntryOf(file);
  return entry == nullptr ? nullptr : entry->file;
}

// How many of `wanted` bytes may still be read before the injected fault.
std::size_t ReadRoom(const OpenFile& entry, std::size_t wanted) {
  if (entry.readsBeforeFault < 0) return wanted;
  return std::min(wanted, static_cast<std::size_t>(entry.readsBeforeFault));
}

void CountRead(OpenFile& entry, std::size_t n) {
  if (entry.readsBeforeFault >= 0) entry.readsBeforeFault -= static_cast<long long>(n);
}

// One byte, EOF at the end, or -2 on a read error.
int GetByte(OpenFile& entry) {
  if (ReadRoom(entry, 1) == 0) return -2;
  const int c = std::getc(entry.file);
  if (c == EOF) return std::ferror(entry.file) ? -2 : EOF;
  CountRead(entry, 1);
  return c;
}

const char* ProblemWords(int err) {
  switch (err) {
    case ENOENT: return "not found";
    case ENOTDIR: return "path not found";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "read-only";
    case ELOOP: return "not a file";
    default: return std::strerror(err);
  }
}

void SetProblem(const Text& path, const std::string& why) {
  problemPath = path;
  problem = why;
}

// What an entry that is there but cannot be written is, in words.
std::string WhatEntryIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISLNK(mode)) return "a link, not a file";
  return "not a file";
}

// The texts directory and its missing parents are made before anything is
// created in it; private to the learner, as the XDG rule asks. When it
// cannot be, `why` says what is wrong and where ("permission denied: /x"),
// and the result is the DOS code.
int EnsureTextsDir(std::string& why) {
  why.clear();
  std::size_t at = 0;
  while (at != std::string::npos) {
    at = textsDir.find('/', at + 1);
    const std::string partial = textsDir.substr(0, at);
    if (partial.empty()) continue;
    struct stat info {};
    if (stat(partial.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) continue;
      why = "not a folder: " + partial;
      return DosPathNotFound;
    }
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      const int err = errno;
      // The folder that refused the new one is the one to name.
      const std::size_t cut = partial.find_last_of('/');
      const std::string parent = cut == std::string::npos ? "."
                                 : cut == 0               ? "/"
                                                          : partial.substr(0, cut);
      why = std::string(ProblemWords(err)) + ": " + (err == ENOENT ? partial : parent);
      return ErrnoToDos(err, DosAccessDenied);
    }
  }
  return DosOk;
}

// Opens a file for reading or writing without ever blocking (a FIFO would
// wait for a writer) and only when it is a regular file; `why` says why it
// cannot.
std::FILE* OpenRegular(const std::string& host, int flags, const char* mode, int& err,
                       std::string& why) {
  const int fd = open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    err = errno;
    why = err == ENXIO ? "not a file" : ProblemWords(err);
    return nullptr;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    err = EISDIR;
    why = "not a file";
    return nullptr;
  }
  const int status = fcntl(fd, F_GETFL);
  if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, mode);
  if (f == nullptr) {
    err = errno;
    why = ProblemWords(err);
    close(fd);
  }
  return f;
}

// 8.3 name split into its two halves; false if the name is not one.
bool SplitEightThree(const Text& name, Text& base, Text& ext) {
  const std::size_t dot = name.find('.');
  base = name.substr(0, dot);
  ext = dot == Text::npos ? Text() : name.substr(dot + 1);
  if (ext.find('.') != Text::npos) return false;
  return !base.empty() && base.size() <= 8 && ext.size() <= 3;
}

// A name or pattern half in its 8 (or 3) character DOS form: "*" fills the
// rest with "?", blanks pad.
std::u32string Expand(const Text& half, std::size_t width) {
  std::u32string out;
  const std::u32string folded = FoldCp437(half);
  for (char32_t c : folded) {
    if (out.size() == width) break;
    if (c == U'*') {
      while (out.size() < width) out += U'?';
      break;
    }
    out += c;
  }
  while (out.size() < width) out += U' ';
  return out;
}

// The learner's files are never reached through a link: only the
// installation's read-only data may be (a package may link its files).
int NoFollowFor(const Text& path) {
  std::vector<Text> parts;
  return SplitDosPath(path, parts) && IsReadOnlyData(parts) ? 0 : O_NOFOLLOW;
}

std::string FolderOf(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
}

// Takes the lock that tells a live run's typing file from a dead one's. The
// browser's file system belongs to one page, and has no locks to take.
bool LockFile(int fd) {
#ifdef __EMSCRIPTEN__
  (void)fd;
  return true;
#else
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

// A token for a file name no other run picks: random bits, and the process
// id should the host give none.
std::string UniqueToken() {
  uint32_t bits = 0;
  if (getentropy(&bits, sizeof bits) != 0) {
    static uint32_t counter = 0;
    bits = static_cast<uint32_t>(getpid()) * 2654435761u ^
           static_cast<uint32_t>(std::time(nullptr)) ^ ++counter * 40503u;
  }
  char token[16];
  std::snprintf(token, sizeof token, "%08X", bits);
  return token;
}

// Whether the host name is a file of its own made from `stem` (or the one
// fixed name earlier runs used for every text, `stem` itself).
bool IsUniqueName(const std::string& name, const std::u32string& stem) {
  std::u32string folded;
  if (!FoldUtf8(name, folded) || folded.size() < stem.size() ||
      folded.compare(0, stem.size(), stem) != 0)
    return false;
  return folded.size() == stem.size() || folded[stem.size()] == U'.';
}

// Removes the files of their own that runs which died while writing left in
// `dir`. A live run holds a lock on its file, so only unlocked regular files
// (never links, never another kind of entry) are removed, and only when the
// name still names the file that was locked.
void RemoveDeadRunsFiles(const std::string& dir, const std::u32string& stem) {
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> names;
  while (dirent* entry = readdir(listing))
    if (IsUniqueName(entry->d_name, stem)) names.emplace_back(entry->d_name);
  closedir(listing);
  for (const std::string& name : names) {
    const std::string host = Join(dir, name);
    const int fd = open(host.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {
    }, named{};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && LockFile(fd) &&
        lstat(host.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev)
      unlink(host.c_str());
    close(fd);
  }
}

bool WriteAllBytes(std::FILE* f, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
}

// Puts the folder's entries on the disk. A host that cannot sync a folder
// (EINVAL) has nothing more to put there.

}  // namespace

bool SyncFolder(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

bool DosWildcardMatch(const Text& pattern, const Text& name) {
  Text nameBase, nameExt;
  if (!SplitEightThree(name, nameBase, nameExt)) return false;
  const std::size_t dot = pattern.find('.');
  const Text patternBase = pattern.substr(0, dot);
  const Text patternExt = dot == Text::npos ? Text() : pattern.substr(dot + 1);
  const std::u32string p = Expand(patternBase, 8) + Expand(patternExt, 3);
  const std::u32string n = Expand(nameBase, 8) + Expand(nameExt, 3);
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != U'?' && p[i] != n[i]) return false;
  return true;
}

void DosSetDataDirs(const std::vector<std::string>& dirs) { dataDirs = dirs; }

bool HostMakeDirectories(const std::string& path, unsigned mode) {
  if (IsDirectory(path)) return true;
  std::size_t at = 0;
  while (at != std::string::npos) {
    at = path.find('/', at + 1);
    const std::string partial = path.substr(0, at);
    if (!partial.empty() && !IsDirectory(partial))
      mkdir(partial.c_str(), static_cast<mode_t>(mode));
  }
  return IsDirectory(path);
}

void DosSetTextsDir(const std::string& dir) { textsDir = dir.empty() ? "." : dir; }
std::string DosTextsDir() { return textsDir; }

std::string DosFreeSpaceDir() {
  int error = 0;
  const std::string texts = ResolveUnder(textsDir, {Text("STEXTE")}, false, error);
  if (error == 0 && IsDirectory(texts)) return texts;
  // Not made yet: the disk it will be made on.
  std::string dir = textsDir;
  for (;;) {
    if (IsDirectory(dir)) return dir;
    const std::size_t cut = dir.find_last_of('/');
    if (cut == std::string::npos) return ".";
    dir = cut == 0 ? "/" : dir.substr(0, cut);
  }
}

std::vector<std::string> DefaultDataDirs() {
  const char* env = std::getenv("LEXITUT_DATA");
  if (env != nullptr && *env != '\0') return {env};
  std::vector<std::string> dirs;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string self(exe, std::size_t(n));
    const std::string dir = self.substr(0, self.rfind('/'));
    dirs.push_back(dir);                        // a build tree
    dirs.push_back(dir + "/../share/lexitut");  // an installation, wherever it is
  }
  dirs.push_back(LEXITUT_INSTALL_DATADIR);
  return dirs;
}

std::string DosHostPath(const Text& path, bool forCreate, int& error) {
  return Resolve(path, forCreate, true, error);
}

void DosCloseAll() {
  for (OpenFile& entry : openFiles) {
    if (entry.file != nullptr) std::fclose(entry.file);
    entry = OpenFile{};
  }
  searches.clear();
}

void DosFailReadsForTest(long long afterBytes) { injectedReadFault = afterBytes; }

std::string DosOpenProblem(const Text& path) {
  return path == problemPath ? problem : std::string();
}

int DosOpenRead(const Text& path, DosFile& file) {
  TraceFile("open", path);
  file.handle = -1;
  problemPath = path;
  problem.clear();
  int error = 0;
  const std::string host = Resolve(path, false, true, error);
  if (error != 0) {
    problem = error == DosFileNotFound ? "not found" : "path not found";
    return error;
  }
  int err = 0;
  std::FILE* f = OpenRegular(host, O_RDONLY | NoFollowFor(path), "rb", err, problem);
  if (f == nullptr) return ErrnoToDos(err, DosAccessDenied);
  problemPath.clear();
  file.handle = AddFile(f, true);
  return DosOk;
}

namespace {

// The texts' folder made if need be before `path` is made in it; its
// problem, if any, kept for the message about `path`.
int MakeTextsDirFor(const Text& path) {
  std::string why;
  const int made = EnsureTextsDir(why);
  if (made != DosOk) SetProblem(path, why);
  return made;
}

// What every create does first: traced, the handle cleared, the texts'
// folder made if need be (its problem kept for the message), and the host
// path the DOS path names, for creating.
int StartCreate(const Text& path, DosFile& file, std::string& host) {
  TraceFile("create", path);
  SetProblem(Text(), "");
  file.handle = -1;
  if (const int made = MakeTextsDirFor(path); made != DosOk) return made;
  int error = 0;
  host = Resolve(path, true, false, error);
  return error;
}

}  // namespace

int DosCreate(const Text& path, DosFile& file) {
  std::string host;
  if (const int started = StartCreate(path, file, host); started != DosOk) return started;
  std::string why;
  const mode_t mode = EntryMode(host);
  if (mode != 0 && !S_ISREG(mode)) {
    SetProblem(path, WhatEntryIs(mode));
    return DosAccessDenied;
  }
  int err = 0;
  std::FILE* f = OpenRegular(host, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, "wb", err, why);
  if (f == nullptr) {
    SetProblem(path, why);
    return ErrnoToDos(err, DosDiskWriteError);
  }
  file.handle = AddFile(f, false);
  return DosOk;
}

int DosCreateUnique(const Text& path, DosFile& file) {
  std::string named;
  if (const int started = StartCreate(path, file, named); started != DosOk) return started;
  const std::string dir = FolderOf(named);
  std::vector<Text> parts;
  SplitDosPath(path, parts);
  const Text stemDos = DosCapitals(parts.back());
  const std::string stem = ToUtf8(stemDos);
  RemoveDeadRunsFiles(dir, FoldCp437(stemDos));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string host = Join(dir, stem + "." + UniqueToken());
    const int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;  // someone's entry: another name
    if (fd < 0) {
      const int err = errno;
      SetProblem(path, std::string(ProblemWords(err)) + ": " + dir);
      return ErrnoToDos(err, DosDiskWriteError);
    }
    // Locked before anything is written; should a cleaner have taken the
    // new file away in between, it is given up and another one made.
    struct stat opened {
    }, now{};
    if (!LockFile(fd) || fstat(fd, &opened) != 0 || lstat(host.c_str(), &now) != 0 ||
        now.st_ino != opened.st_ino || now.st_dev != opened.st_dev) {
      close(fd);
      continue;
    }
    std::FILE* f = fdopen(fd, "wb");
    if (f == nullptr) {
      close(fd);
      unlink(host.c_str());
      return DosTooManyOpenFiles;
    }
    file.handle = AddFile(f, false);
    openFiles[static_cast<std::size_t>(file.handle)].uniquePath = host;
    openFiles[static_cast<std::size_t>(file.handle)].uniqueDir = dir;
    return DosOk;
  }
  SetProblem(path, "no free name in " + dir);
  return DosAccessDenied;
}

int DosCheckReplaceable(const Text& path) {
  SetProblem(Text(), "");
  int error = 0;
  const std::string host = Resolve(path, true, false, error);
  if (error != 0) return error;
  const mode_t mode = EntryMode(host);
  if (mode == 0 || S_ISREG(mode)) return DosOk;
  SetProblem(path, WhatEntryIs(mode));
  return DosAccessDenied;
}

int DosCommit(DosFile& file, const Text& to) {
  TraceFile("replace", to);
  SetProblem(Text(), "");
  OpenFile* entry = EntryOf(file);
  if (entry == nullptr || entry->uniquePath.empty()) return DosInvalidHandle;
  const std::string source = entry->uniquePath;
  const std::string dir = entry->uniqueDir;
  std::FILE* f = entry->file;
  int result = DosOk;
  // On the disk before it takes the text's name: a power cut then leaves
  // the old text or the whole new one, never an empty file.
  if (std::fflush(f) != 0 || fsync(fileno(f)) != 0) result = DosDiskWriteError;
  std::string target;
  if (result == DosOk) {
    int error = 0;
    target = Resolve(to, true, false, error);
    if (error != 0) result = error;
  }
  if (result == DosOk) {
    const mode_t mode = EntryMode(target);
    if (mode != 0 && !S_ISREG(mode)) {
      SetProblem(to, WhatEntryIs(mode));
      result = DosAccessDenied;
    }
  }
  // The lock is held until the file has its new name, so no cleaner takes
  // it for a dead run's.
  if (result == DosOk && std::rename(source.c_str(), target.c_str()) != 0)
    result = ErrnoToDos(errno, DosAccessDenied);
  if (result == DosOk && !SyncFolder(dir)) result = DosDiskWriteError;
  openFiles[static_cast<std::size_t>(file.handle)] = OpenFile{};
  file.handle = -1;
  if (std::fclose(f) != 0 && result == DosOk) result = DosDiskWriteError;
  return result;
}

int DosSaveFile(const Text& path, const Text& typing, const std::string& bytes) {
  DosFile file;
  const int created = DosCreateUnique(typing, file);
  if (created != DosOk) return created;
  std::FILE* f = FileOf(file);
  if (!WriteAllBytes(f, bytes)) {
    const std::string left = openFiles[static_cast<std::size_t>(file.handle)].uniquePath;
    DosClose(file);
    unlink(left.c_str());
    return DosDiskWriteError;
  }
  return DosCommit(file, path);
}

int DosReadBytes(DosFile& file, uint8_t* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  OpenFile* entry = EntryOf(file);
  if (entry == nullptr) return DosInvalidHandle;
  const std::size_t room = ReadRoom(*entry, capacity);
  got = std::fread(buffer, 1, room, entry->file);
  CountRead(*entry, got);
  if (std::ferror(entry->file)) return DosDiskReadError;
  if (got == room && room < capacity) return DosDiskReadError;  // the injected fault
  return DosOk;
}

bool DosReadLine(DosFile& file, Text& line, std::size_t keep, int& error) {
  line.clear();
  error = 0;
  OpenFile* entry = EntryOf(file);
  if (entry == nullptr) {
    error = DosInvalidHandle;
    return false;
  }
  std::FILE* f = entry->file;
  int c = GetByte(*entry);
  if (c == -2) {
    error = DosDiskReadError;
    return false;
  }
  if (c == EOF || c == 26) {  // Ctrl-Z ends a DOS text file
    if (c == 26) std::ungetc(c, f);
    return false;
  }
  // One character more than is kept, so that a CR just before the line end
  // is still seen; the rest of a longer line is skipped, never stored.
  while (c != EOF && c != '\n' && c != 26) {
    if (line.size() <= keep) line += static_cast<char>(c);
    c = GetByte(*entry);
    if (c == -2) {
      error = DosDiskReadError;
      return false;
    }
  }
  if (c == 26) std::ungetc(c, f);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > keep) line.resize(keep);
  return true;
}

int DosWriteLine(DosFile& file, const Text& line) {
  std::FILE* f = FileOf(file);
  if (f == nullptr) return DosInvalidHandle;
  return WriteAllBytes(f, line + "\r\n") ? DosOk : DosDiskWriteError;
}

int DosClose(DosFile& file) {
  std::FILE* f = FileOf(file);
  if (f == nullptr) return DosInvalidHandle;
  openFiles[static_cast<std::size_t>(file.handle)] = OpenFile{};
  file.handle = -1;
  return std::fclose(f) == 0 ? DosOk : DosDiskWriteError;
}

int DosReplace(const Text& from, const Text& to) {
  TraceFile("replace", to);
  SetProblem(Text(), "");
  int error = 0;
  const std::string source = Resolve(from, false, false, error);
  if (error != 0) return error;
  const std::string target = Resolve(to, true, false, error);
  if (error != 0) return error;
  const mode_t targetMode = EntryMode(target);
  if (!S_ISREG(EntryMode(source)) || (targetMode != 0 && !S_ISREG(targetMode)))
    return DosAccessDenied;
  if (std::rename(source.c_str(), target.c_str()) != 0) return ErrnoToDos(errno, DosAccessDenied);
  return DosOk;
}

int DosMkDir(const Text& path) {
  TraceFile("mkdir", path);
  SetProblem(Text(), "");
  std::vector<Text> parts;
  if (!SplitDosPath(path, parts)) return DosPathNotFound;
  if (const int made = MakeTextsDirFor(path); made != DosOk) return made;
  int error = 0;
  const std::string host = ResolveUnder(textsDir, parts, true, error);
  if (error != 0) return error;
  if (const mode_t mode = EntryMode(host); mode != 0) {
    // DOS: access denied. Said in words, the learner's helper sees why.
    if (!S_ISDIR(mode)) SetProblem(path, "not a folder: " + host);
    else if (access(host.c_str(), R_OK | W_OK | X_OK) != 0)
      SetProblem(path, std::string(ProblemWords(errno)) + ": " + host);
    return DosAccessDenied;
  }
  if (mkdir(host.c_str(), 0777) != 0) {
    const int err = errno;
    SetProblem(path, std::string(ProblemWords(err)) + ": " + FolderOf(host));
    return ErrnoToDos(err, DosAccessDenied);
  }
  return DosOk;
}

int DosErase(const Text& path) {
  TraceFile("erase", path);
  SetProblem(Text(), "");
  int error = 0;
  const std::string host = Resolve(path, false, false, error);
  if (error != 0) return error;
  // A link is taken away itself, never what it points at.
  if (S_ISDIR(EntryMode(host))) return DosAccessDenied;
  if (unlink(host.c_str()) != 0) return ErrnoToDos(errno, DosAccessDenied);
  return DosOk;
}

int FindFirst(const Text& pattern, int /*attr*/, SearchRec& rec) {
  TraceFile("find", pattern);
  RefreshHostFiles();
  if (rec.internal >= 0) searches.erase(rec.internal);
  rec.internal = -1;
  const std::size_t cut = pattern.rfind('\\');
  const Text wildcard = cut == Text::npos ? pattern : pattern.substr(cut + 1);
  std::string dir = textsDir;
  if (cut != Text::npos) {
    // The directory is looked up like a file in it would be.
    int error = 0;
    const std::string probe = Resolve(pattern.substr(0, cut) + "\\X", true, false, error);
    if (error != 0) return error;
    const std::size_t slash = probe.rfind('/');
    dir = slash == std::string::npos ? "." : probe.substr(0, slash);
  }
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return DosPathNotFound;
  // DOS name, host name: of case twins, the host name first in byte order is
  // the one FindEntry resolves the DOS name to.
  std::vector<std::pair<Text, std::string>> names;
  while (dirent* entry = readdir(listing)) {
    Text dosName;
    if (!HostNameToDos(entry->d_name, dosName)) continue;
    if (!DosWildcardMatch(wildcard, dosName)) continue;
    names.emplace_back(dosName, entry->d_name);
  }
  closedir(listing);
  // Directory order differs between hosts; sorted, a run repeats exactly.
  std::sort(names.begin(), names.end());
  Search search;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0 && names[i].first == names[i - 1].first) continue;  // a twin
    struct stat info {};
    if (lstat(Join(dir, names[i].second).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const int32_t size = info.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(info.st_size);
    search.found.emplace_back(names[i].first, size);
  }
  if (search.found.empty()) return DosNoMoreFiles;
  rec.internal = nextSearch++;
  searches[rec.internal] = std::move(search);
  return FindNext(rec);
}

int FindNext(SearchRec& rec) {
  auto it = searches.find(rec.internal);
  if (it == searches.end()) return DosNoMoreFiles;
  Search& search = it->second;
  if (search.next >= search.found.size()) {
    searches.erase(it);
    rec.internal = -1;
    return DosNoMoreFiles;
  }
  rec.name = search.found[search.next].first;
  rec.size = search.found[search.next].second;
  rec.attr = FaArchive;
  ++search.next;
  return DosOk;
}

int64_t DiskFree(int /*drive*/) {
  const char* fixed = std::getenv("LEXITUT_DISK_FREE");
  if (fixed != nullptr && *fixed != '\0') return std::strtoll(fixed, nullptr, 10);
  struct statvfs info {};
  if (statvfs(DosFreeSpaceDir().c_str(), &info) != 0) return -1;
  return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

void GetTime(int& hour, int& minute, int& second, int& hundredths) {
  int64_t ms;
  if (VirtualTime()) {
    ms = VirtualClock();
  } else {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = now.time_since_epoch();
    const int64_t millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    ms = ((int64_t(local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + millis;
  }
  ms %= 24LL * 60 * 60 * 1000;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  hundredths = static_cast<int>(ms / 10 % 100);
}

std::string SearchedPlaces(const Text& path) {
  std::vector<Text> parts;
  if (!SplitDosPath(path, parts)) return "the current directory";
  char cwd[4096];
  const std::string here = getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : ".";
  std::string places;
  const std::string first = parts.size() > 1 ? "/" + ToUtf8(parts.front()) : "";
  for (const std::string& base : Bases(parts, true)) {
    if (!places.empty()) places += ", ";
    places += (base == "." ? here : base) + first;
  }
  return places;
}
