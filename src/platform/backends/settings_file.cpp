// The desktop's settings: one file, $XDG_CONFIG_HOME/lexitut/settings (by
// default ~/.config/lexitut/settings), one "name=value" line per setting.
// It is written whole to a temporary file that then replaces it, so a run
// that stops half way never leaves a damaged file behind.
#include "platform/backends/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

std::map<std::string, std::string> ReadSettings(const std::string& path) {
  std::map<std::string, std::string> settings;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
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
    std::fprintf(stderr, "lexitut: cannot keep the setting %s in %s\n", name.c_str(),
                 path.c_str());
  }
}
