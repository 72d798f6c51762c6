// Learners and their record files on the host's file system.
//
// The texts root (the directory DosSetTextsDir was first given) holds the
// default learner's STEXTE and PROGRES.CSV; a named learner's are in
// eleves/NAME under it. A record is appended with O_APPEND in one write()
// under an exclusive lock and synced, so two runs appending at once never
// mix their lines, and the header is written once by whichever comes first.
#include "platform/records.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/keyboard.h"
#include "platform/private/backend.h"
#include "platform/private/shared.h"

namespace {

constexpr const char* LearnerSetting = "learner";
constexpr const char* LearnersFolder = "eleves";

Backend* backend = nullptr;
bool remember = false;
std::string root = ".";
std::string learner;
bool (*progressScreen)() = nullptr;
bool toldNotOurs = false;
bool toldFailed = false;

bool IsNameLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == ' ' || c == '-') return true;
  // The accented letters of the screen's code page: 0x80 to 0x9A, 0xA0 to 0xA5.
  const int code = Cp437Code(c);
  return (code >= 0x80 && code <= 0x9A) || (code >= 0xA0 && code <= 0xA5);
}

// Letter case folded, for telling two names of one learner: A-Z and the
// Latin-1 capitals.
std::u32string FoldName(std::string_view utf8) {
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(utf8, at, c);
    if (n == 0) return U"";
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    out += c;
    at += n;
  }
  return out;
}

std::string Join(const std::string& base, const std::string& name) {
  if (base.empty() || base == ".") return name;
  return base.back() == '/' ? base + name : base + "/" + name;
}

// The folder a path is in ("." for a bare name).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A real directory, not a link to one elsewhere.
bool IsOwnDirectory(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string LearnerDir(const std::string& name) {
  if (name.empty()) return root;
  return Join(Join(root, LearnersFolder), name);
}

void Tell(bool& told, const std::string& message) {
  if (told) return;
  told = true;
  std::fflush(stdout);
  std::fprintf(stderr, "lexitut: %s\n", message.c_str());
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The record file's host path, its folder made first when `forWrite`.
std::string RecordPath(const Text& dosName, bool forWrite) {
  if (forWrite) HostMakeDirectories(DosTextsDir(), 0700);
  int error = 0;
  return DosHostPath(dosName, forWrite, error);
}

// Does the file begin with `header` and its line end?
bool StartsWithHeader(int fd, const std::string& header) {
  std::string first(header.size() + 2, '\0');
  const ssize_t n = pread(fd, first.data(), first.size(), 0);
  if (n < 0) return false;
  first.resize(static_cast<std::size_t>(n));
  return first == header + "\r\n" || first.substr(0, header.size() + 1) == header + "\n";
}

}  // namespace

bool IsLearnerName(std::string_view utf8) {
  std::size_t count = 0;
  char32_t first = 0, last = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(utf8, at, c);
    if (n == 0 || !IsNameLetter(c)) return false;
    if (count == 0) first = c;
    last = c;
    ++count;
    at += n;
  }
  return count >= 1 && count <= 20 && first != ' ' && last != ' ';
}

std::string LearnerName() { return learner; }

std::vector<std::string> KnownLearners() {
  std::vector<std::string> names;
  const std::string folder = Join(root, LearnersFolder);
  if (!IsOwnDirectory(folder)) return names;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (IsLearnerName(name) && IsOwnDirectory(Join(folder, name))) names.push_back(name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

bool ChooseLearner(const std::string& utf8) {
  std::string name = utf8;
  if (!name.empty()) {
    if (!IsLearnerName(name)) return false;
    const std::u32string folded = FoldName(name);
    for (const std::string& known : KnownLearners())
      if (FoldName(known) == folded) name = known;
    // Each folder made one at a time and checked: a link planted in the
    // way would lead the learner's files elsewhere.
    const std::string folder = Join(root, LearnersFolder);
    HostMakeDirectories(root, 0700);
    // Each new folder's entry is put on the disk, so that a power cut
    // cannot take back a learner's folder that their files are in.
    if (!IsOwnDirectory(folder) && mkdir(folder.c_str(), 0700) == 0) SyncFolder(root);
    if (IsOwnDirectory(folder) && !IsOwnDirectory(LearnerDir(name)) &&
        mkdir(LearnerDir(name).c_str(), 0700) == 0)
      SyncFolder(folder);
    if (!IsOwnDirectory(folder) || !IsOwnDirectory(LearnerDir(name))) {
      std::fflush(stdout);
      std::fprintf(stderr, "lexitut: cannot make the learner's folder %s\n",
                   LearnerDir(name).c_str());
      return false;
    }
  }
  learner = name;
  DosSetTextsDir(LearnerDir(name));
  if (remember && backend != nullptr) backend->SaveSetting(LearnerSetting, name);
  return true;
}

std::string LearnerNameFault(const std::string& name) {
  return "« " + name +
         " » n'est pas un prénom possible (lettres, chiffres, blancs et traits d'union, 20 au "
         "plus)";
}

bool LearnersStart(Backend* host, bool interactive, const std::string& textsRoot,
                   const std::string& option, std::string& fault) {
  backend = host;
  remember = false;
  root = textsRoot.empty() ? "." : textsRoot;
  learner.clear();
  toldNotOurs = toldFailed = false;
  std::string wanted = option;
  const bool given = !option.empty();
  if (!given) {
    const char* env = std::getenv("LEXITUT_LEARNER");
    if (env != nullptr) wanted = env;
    else if (interactive && backend != nullptr && !backend->LoadSetting(LearnerSetting, wanted))
      wanted.clear();
  }
  if (!wanted.empty() && !IsLearnerName(wanted)) {
    fault = LearnerNameFault(wanted);
    if (given) return false;
    std::fprintf(stderr, "lexitut: %s\n", fault.c_str());
    wanted.clear();
  }
  if (!ChooseLearner(wanted)) ChooseLearner("");
  remember = interactive;
  return true;
}

void LearnersStop() {
  backend = nullptr;
  remember = false;
  progressScreen = nullptr;
}

RecordWrite AppendRecordLine(const Text& dosName, const std::string& header,
                             const std::string& line) {
  const std::string path = RecordPath(dosName, true);
  if (path.empty()) {
    Tell(toldFailed, "cannot keep the marks in " + Join(DosTextsDir(), ToUtf8(dosName)));
    return RecordWrite::Failed;
  }
  const int fd =
      open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    const bool notOurs = errno == ELOOP || errno == ENXIO || errno == EISDIR;
    if (notOurs) {
      Tell(toldNotOurs, path + " is not a progress file: left untouched");
      return RecordWrite::NotOurs;
    }
    Tell(toldFailed, "cannot keep the marks in " + path);
    return RecordWrite::Failed;
  }
  flock(fd, LOCK_EX);
  RecordWrite result = RecordWrite::Written;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > RecordFileLimit ||
      (info.st_size > 0 && !StartsWithHeader(fd, header))) {
    result = RecordWrite::NotOurs;
  } else {
    std::string text;
    if (info.st_size == 0) {
      text = header + "\r\n";
    } else {
      char lastByte = '\n';
      if (pread(fd, &lastByte, 1, info.st_size - 1) == 1 && lastByte != '\n') text = "\r\n";
    }
    text += line + "\r\n";
    if (!WriteAll(fd, text)) {
      // A full disk: what part of the line was written goes, so the file
      // ends on a whole line as before.
      if (ftruncate(fd, info.st_size) != 0) {
      }
      result = RecordWrite::Failed;
    } else if (fsync(fd) != 0) {
      result = RecordWrite::Failed;
    } else if (info.st_size == 0 && !SyncFolder(FolderOf(path))) {
      // A new file: its entry in the folder is on the disk too, so a power
      // cut cannot take back the first record.
      result = RecordWrite::Failed;
    }
  }
  flock(fd, LOCK_UN);
  close(fd);
  if (result == RecordWrite::Written && remember && backend != nullptr)
    backend->RecordKept(path, learner);
  if (result == RecordWrite::NotOurs)
    Tell(toldNotOurs, path + " is not a progress file: left untouched");
  if (result == RecordWrite::Failed) Tell(toldFailed, "cannot keep the marks in " + path);
  return result;
}

bool ReadRecordLines(const Text& dosName, bool (*take)(std::string_view line, void* context),
                     void* context) {
  const std::string path = RecordPath(dosName, false);
  if (path.empty()) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > RecordFileLimit) {
    close(fd);
    return false;
  }
  char chunk[16384];
  std::string carry;
  bool going = true;
  while (going) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::string_view data(chunk, static_cast<std::size_t>(n));
    while (going) {
      const std::size_t end = data.find('\n');
      if (end == std::string_view::npos) {
        carry.append(data);
        break;
      }
      std::string_view whole = data.substr(0, end);
      if (!carry.empty()) {
        carry.append(whole);
        whole = carry;
      }
      if (!whole.empty() && whole.back() == '\r') whole.remove_suffix(1);
      going = take(whole, context);
      carry.clear();
      data.remove_prefix(end + 1);
    }
  }
  close(fd);
  return true;
}

std::string ClockStamp() {
  std::tm when{};
  long offset = 0;
  if (VirtualTime()) {
    // A fixed day in UTC, the virtual clock's time on it.
    const std::time_t seconds = 946684800 + static_cast<std::time_t>(VirtualClock() / 1000);
    gmtime_r(&seconds, &when);
  } else {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    localtime_r(&seconds, &when);
    offset = when.tm_gmtoff;
  }
  char text[64];
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min,
                when.tm_sec, offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

void TraceEvent(const std::string& json) { TraceLine(json); }

void SetProgressScreen(bool (*screen)()) { progressScreen = screen; }

bool ProgressScreenSet() { return progressScreen != nullptr; }

bool RunProgressScreen() { return progressScreen != nullptr && progressScreen(); }

bool RunRestartable(void (*body)()) {
  try {
    body();
    return false;
  } catch (const CourseRestart&) {
    DosCloseAll();
    return true;
  }
}
