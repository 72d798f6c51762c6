// The desktop's settings: one file, $XDG_CONFIG_HOME/lexitut/settings (by
// default ~/.config/lexitut/settings), one "name=value" line per setting.
// It is written whole to a temporary file that then replaces it, so a run
// that stops half way never leaves a damaged file behind.
#include "platform/backends/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "platform/private/shared.h"

namespace {

// The directory, or "" when neither XDG_CONFIG_HOME nor HOME says where. A
// relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
std::string SettingsDir() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/lexitut";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/lexitut";
  return "";
}

// Our own file is a few short lines; anything larger is not ours.
constexpr std::size_t SettingsRoom = 8 * 1024;

// The file's text: read only from a regular file (a link to /dev/zero or a
// FIFO would fill the memory or wait for ever), opened without waiting, at
// most SettingsRoom bytes. Anything else is ignored, said once on standard
// error, and the run goes on as if there were no settings.
bool ReadSettingsText(const std::string& path, std::string& text) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT)
      std::fprintf(stderr, "lexitut: settings %s ignored: %s\n", path.c_str(),
                   std::strerror(errno));
    return false;
  }
  struct stat info {};
  const char* problem = nullptr;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) problem = "not a file";
  else if (static_cast<unsigned long long>(info.st_size) > SettingsRoom) problem = "too large";
  char chunk[1024];
  while (problem == nullptr) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = "cannot be read";
    else if (n == 0) break;
    else if (text.size() + static_cast<std::size_t>(n) > SettingsRoom) problem = "too large";
    else text.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  if (problem == nullptr) return true;
  std::fprintf(stderr, "lexitut: settings %s ignored: %s\n", path.c_str(), problem);
  text.clear();
  return false;
}

std::map<std::string, std::string> ReadSettings(const std::string& path) {
  std::map<std::string, std::string> settings;
  std::string text;
  ReadSettingsText(path, text);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;  // not ours: skipped
    settings[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return settings;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool LoadSettingFile(const std::string& name, std::string& value) {
  const std::string dir = SettingsDir();
  if (dir.empty()) return false;
  const auto settings = ReadSettings(dir + "/settings");
  const auto found = settings.find(name);
  if (found == settings.end()) return false;
  value = found->second;
  return true;
}

// A setting that cannot be kept is not worth stopping a lesson for: one line
// on standard error, and the run goes on with the setting as chosen.
void SaveSettingFile(const std::string& name, const std::string& value) {
  const std::string dir = SettingsDir();
  if (dir.empty() || !HostMakeDirectories(dir, 0700)) {
    std::fprintf(stderr, "lexitut: cannot keep the setting %s (no settings directory)\n",
                 name.c_str());
    return;
  }
  const std::string path = dir + "/settings";
  auto settings = ReadSettings(path);
  settings[name] = value;
  std::ostringstream text;
  for (const auto& [key, kept] : settings) text << key << '=' << kept << '\n';

  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  bool written = fd >= 0 && WriteAll(fd, text.str()) && fsync(fd) == 0;
  if (fd >= 0) written = close(fd) == 0 && written;
  if (written) written = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!written) {
    if (fd >= 0) unlink(temp.c_str());
    std::fprintf(stderr, "lexitut: cannot keep the setting %s in %s\n", name.c_str(), path.c_str());
  }
}
