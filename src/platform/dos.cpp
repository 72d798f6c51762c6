// DOS file services on the host's file system.
//
// A DOS path such as "anglpic\gâteau.pcc" is split at its backslashes; each
// part is looked up in the host directory with its letter case ignored (DOS
// does not tell cases apart), CP437 letters standing for the host name's
// UTF-8 letters. The read-only installation data (anglpic\, sphrase\) is
// looked for in the current directory first, then in the data directories,
// so the course starts from any directory; everything else (the learner's
// STEXTE) lives in the texts directory, made on first use. New files and
// directories get DOS capitals.
#include "platform/dos.h"

#include <dirent.h>
#include <fcntl.h>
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
    case 0x83: case 0x85: case 0xA0: return 'A';             // â à á
    case 0x88: case 0x89: case 0x8A: return 'E';             // ê ë è
    case 0x8B: case 0x8C: case 0x8D: case 0xA1: return 'I';  // ï î ì í
    case 0x93: case 0x95: case 0xA2: return 'O';             // ô ò ó
    case 0x96: case 0x97: case 0xA3: return 'U';             // û ù ú
    case 0x98: return 'Y';                                   // ÿ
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
bool DecodeUtf8(const std::string& name, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < name.size()) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    char32_t point;
    std::size_t length;
    if (c < 0x80) { point = c; length = 1; }
    else if ((c & 0xE0) == 0xC0) { point = c & 0x1F; length = 2; }
    else if ((c & 0xF0) == 0xE0) { point = c & 0x0F; length = 3; }
    else if ((c & 0xF8) == 0xF0) { point = c & 0x07; length = 4; }
    else return false;
    if (i + length > name.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char d = static_cast<unsigned char>(name[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      point = (point << 6) | (d & 0x3F);
    }
    out += point;
    i += length;
  }
  return true;
}

bool FoldUtf8(const std::string& name, std::u32string& out) {
  if (!DecodeUtf8(name, out)) return false;
  for (char32_t& c : out) c = Fold(c);
  return true;
}

// The host name as DOS lists it: CP437 in DOS capitals; false if a letter
// has no CP437 code.
bool HostNameToDos(const std::string& name, Text& dos) {
  std::u32string points;
  if (!DecodeUtf8(name, points)) return false;
  dos.clear();
  for (char32_t p : points) {
    const int code = Cp437Code(p);
    if (code < 32) return false;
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

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& base, const std::string& name) {
  if (base.empty() || base == ".") return name;
  return base.back() == '/' ? base + name : base + "/" + name;
}

// The entry of `dir` that `component` names, letter case ignored ("" if none).
std::string FindEntry(const std::string& dir, const Text& component) {
  const std::string exact = ToUtf8(component);
  if (Exists(Join(dir, exact))) return exact;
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
      error = 3;
      return "";
    }
    host = Join(host, entry);
  }
  std::string entry = FindEntry(host, parts.back());
  if (entry.empty()) {
    if (!forCreate) {
      error = 2;
      return "";
    }
    entry = ToUtf8(DosCapitals(parts.back()));
  }
  error = 0;
  return Join(host, entry);
}

std::vector<std::string> Bases(const std::vector<Text>& parts, bool searchData) {
  if (!searchData || !IsReadOnlyData(parts)) return {textsDir};
  std::vector<std::string> bases{"."};
  bases.insert(bases.end(), dataDirs.begin(), dataDirs.end());
  return bases;
}

// The texts directory and its missing parents are made before anything is
// created in it; private to the learner, as the XDG rule asks.
void EnsureTextsDir() { HostMakeDirectories(textsDir, 0700); }

std::string Resolve(const Text& path, bool forCreate, bool searchData, int& error) {
  std::vector<Text> parts;
  if (!SplitDosPath(path, parts)) {
    error = 3;
    return "";
  }
  int best = 3;
  for (const std::string& base : Bases(parts, searchData && !forCreate)) {
    int e = 0;
    std::string host = ResolveUnder(base, parts, forCreate, e);
    if (e == 0) {
      error = 0;
      return host;
    }
    if (e == 2) best = 2;  // the directory is there, the file is not
  }
  error = best;
  return "";
}

int ErrnoToDos(int err, int fallback) {
  switch (err) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO:
    case EEXIST: return 5;
    case EMFILE:
    case ENFILE: return 4;
    case ENOSPC:
    case EDQUOT:
    case EIO: return fallback;
    default: return fallback;
  }
}

int AddFile(std::FILE* f, bool forReading) {
  const OpenFile entry{f, forReading ? injectedReadFault : -1};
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
    default: return std::strerror(err);
  }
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

}  // namespace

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
    if (!partial.empty() && !IsDirectory(partial)) mkdir(partial.c_str(), static_cast<mode_t>(mode));
  }
  return IsDirectory(path);
}

void DosSetTextsDir(const std::string& dir) { textsDir = dir.empty() ? "." : dir; }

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
    dirs.push_back(dir);                               // a build tree
    dirs.push_back(dir + "/../share/lexitut");          // an installation, wherever it is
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

std::string DosOpenProblem(const Text& path) { return path == problemPath ? problem : std::string(); }

int DosOpenRead(const Text& path, DosFile& file) {
  TraceFile("open", path);
  file.handle = -1;
  problemPath = path;
  problem.clear();
  int error = 0;
  const std::string host = Resolve(path, false, true, error);
  if (error != 0) {
    problem = error == 2 ? "not found" : "path not found";
    return error;
  }
  int err = 0;
  std::FILE* f = OpenRegular(host, O_RDONLY, "rb", err, problem);
  if (f == nullptr) return ErrnoToDos(err, 5);
  problemPath.clear();
  file.handle = AddFile(f, true);
  return 0;
}

int DosCreate(const Text& path, DosFile& file) {
  TraceFile("create", path);
  file.handle = -1;
  EnsureTextsDir();
  int error = 0;
  const std::string host = Resolve(path, true, false, error);
  if (error != 0) return error;
  if (IsDirectory(host)) return 5;
  int err = 0;
  std::string why;
  std::FILE* f = OpenRegular(host, O_WRONLY | O_CREAT | O_TRUNC, "wb", err, why);
  if (f == nullptr) return ErrnoToDos(err, 101);
  file.handle = AddFile(f, false);
  return 0;
}

int DosReadBytes(DosFile& file, uint8_t* buffer, std::size_t capacity, std::size_t& got) {
  got = 0;
  OpenFile* entry = EntryOf(file);
  if (entry == nullptr) return 6;
  const std::size_t room = ReadRoom(*entry, capacity);
  got = std::fread(buffer, 1, room, entry->file);
  CountRead(*entry, got);
  if (std::ferror(entry->file)) return 100;
  if (got == room && room < capacity) return 100;  // the injected fault
  return 0;
}

bool DosReadLine(DosFile& file, Text& line, std::size_t keep, int& error) {
  line.clear();
  error = 0;
  OpenFile* entry = EntryOf(file);
  if (entry == nullptr) {
    error = 6;
    return false;
  }
  std::FILE* f = entry->file;
  int c = GetByte(*entry);
  if (c == -2) {
    error = 100;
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
      error = 100;
      return false;
    }
  }
  if (c == 26) std::ungetc(c, f);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > keep) line.resize(keep);
  return true;
}

bool DosEof(DosFile& file) {
  std::FILE* f = FileOf(file);
  if (f == nullptr) return true;
  const int c = std::getc(f);
  if (c == EOF) return true;
  std::ungetc(c, f);
  return c == 26;
}

int DosWriteLine(DosFile& file, const Text& line) {
  std::FILE* f = FileOf(file);
  if (f == nullptr) return 6;
  const Text out = line + "\r\n";
  errno = 0;
  if (std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fflush(f) != 0) return 101;
  return 0;
}

int DosClose(DosFile& file) {
  std::FILE* f = FileOf(file);
  if (f == nullptr) return 6;
  openFiles[static_cast<std::size_t>(file.handle)] = OpenFile{};
  file.handle = -1;
  return std::fclose(f) == 0 ? 0 : 101;
}

int DosReplace(const Text& from, const Text& to) {
  TraceFile("replace", to);
  int error = 0;
  const std::string source = Resolve(from, false, false, error);
  if (error != 0) return error;
  const std::string target = Resolve(to, true, false, error);
  if (error != 0) return error;
  if (IsDirectory(source) || IsDirectory(target)) return 5;
  if (std::rename(source.c_str(), target.c_str()) != 0) return ErrnoToDos(errno, 5);
  return 0;
}

int DosMkDir(const Text& path) {
  TraceFile("mkdir", path);
  std::vector<Text> parts;
  if (!SplitDosPath(path, parts)) return 3;
  EnsureTextsDir();
  int error = 0;
  const std::string host = ResolveUnder(textsDir, parts, true, error);
  if (error != 0) return error;
  if (Exists(host)) return 5;  // DOS: access denied
  if (mkdir(host.c_str(), 0777) != 0) return ErrnoToDos(errno, 5);
  return 0;
}

int DosErase(const Text& path) {
  TraceFile("erase", path);
  int error = 0;
  const std::string host = Resolve(path, false, false, error);
  if (error != 0) return error;
  if (IsDirectory(host)) return 5;
  if (unlink(host.c_str()) != 0) return ErrnoToDos(errno, 5);
  return 0;
}

bool DosDirectoryExists(const Text& path) {
  int error = 0;
  const std::string host = Resolve(path, false, true, error);
  return error == 0 && IsDirectory(host);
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
  if (listing == nullptr) return 3;
  Search search;
  while (dirent* entry = readdir(listing)) {
    Text dosName;
    if (!HostNameToDos(entry->d_name, dosName)) continue;
    struct stat info {};
    if (stat(Join(dir, entry->d_name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (!DosWildcardMatch(wildcard, dosName)) continue;
    const int32_t size = info.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(info.st_size);
    search.found.emplace_back(dosName, size);
  }
  closedir(listing);
  // Directory order differs between hosts; sorted, a run repeats exactly.
  std::sort(search.found.begin(), search.found.end());
  if (search.found.empty()) return 18;
  rec.internal = nextSearch++;
  searches[rec.internal] = std::move(search);
  return FindNext(rec);
}

int FindNext(SearchRec& rec) {
  auto it = searches.find(rec.internal);
  if (it == searches.end()) return 18;
  Search& search = it->second;
  if (search.next >= search.found.size()) {
    searches.erase(it);
    rec.internal = -1;
    return 18;
  }
  rec.name = search.found[search.next].first;
  rec.size = search.found[search.next].second;
  rec.attr = FaArchive;
  ++search.next;
  return 0;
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
    std::tm local {};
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
