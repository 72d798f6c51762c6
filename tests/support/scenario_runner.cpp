// Runs one key script against the built program and checks what the script
// expects of the trace, the exit code, the output and the files left behind.
// The format is described in docs/TESTING.md.
//
//   scenario_runner LEXITUT SCRIPT.keys DATADIR

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

struct Expectations {
  int exitCode = 0;
  std::vector<std::pair<char, std::string>> ordered;  // '>' somewhere after, '=' right after
  std::vector<std::string> absent, stderrHas, stdoutHas, exists, missing;
  std::vector<std::pair<std::string, std::string>> contains;
  std::vector<std::pair<int, std::string>> counts;
  std::vector<std::pair<std::string, std::string>> env;
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
  std::string shots;
  bool noData = false;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool Parse(const fs::path& script, Expectations& ex, std::string& error) {
  std::ifstream in(script);
  std::string line;
  int number = 0;
  std::vector<std::string>* fileLines = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#|", 0) == 0) {
      if (fileLines == nullptr) {
        error = "line " + std::to_string(number) + ": #| without #!file";
        return false;
      }
      fileLines->push_back(line.substr(2));
      continue;
    }
    fileLines = nullptr;
    if (line.rfind("#>", 0) == 0 || line.rfind("#=", 0) == 0) {
      ex.ordered.emplace_back(line[1], line.substr(2));
      continue;
    }
    if (line.rfind("#!", 0) != 0) continue;
    std::string rest = line.substr(2);
    std::string word = rest.substr(0, rest.find(' '));
    std::string arg = rest.size() > word.size() ? rest.substr(word.size() + 1) : "";
    if (word == "exit") {
      ex.exitCode = std::stoi(arg);
    } else if (word == "env") {
      auto eq = arg.find('=');
      if (eq == std::string::npos) {
        error = "line " + std::to_string(number) + ": #!env needs NAME=VALUE";
        return false;
      }
      ex.env.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
    } else if (word == "absent") {
      ex.absent.push_back(arg);
    } else if (word == "stderr") {
      ex.stderrHas.push_back(arg);
    } else if (word == "stdout") {
      ex.stdoutHas.push_back(arg);
    } else if (word == "exists") {
      ex.exists.push_back(arg);
    } else if (word == "missing") {
      ex.missing.push_back(arg);
    } else if (word == "contains") {
      auto space = arg.find(' ');
      ex.contains.emplace_back(arg.substr(0, space), space == std::string::npos ? "" : arg.substr(space + 1));
    } else if (word == "count") {
      auto space = arg.find(' ');
      if (space == std::string::npos) {
        error = "line " + std::to_string(number) + ": #!count needs N TEXT";
        return false;
      }
      ex.counts.emplace_back(std::stoi(arg.substr(0, space)), arg.substr(space + 1));
    } else if (word == "file") {
      ex.files.emplace_back(arg, std::vector<std::string>{});
      fileLines = &ex.files.back().second;
    } else if (word == "shots") {
      ex.shots = arg;
    } else if (word == "nodata") {
      ex.noData = true;
    } else {
      error = "line " + std::to_string(number) + ": unknown directive #!" + word;
      return false;
    }
  }
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: scenario_runner LEXITUT SCRIPT.keys DATADIR\n";
    return 2;
  }
  fs::path program = fs::absolute(argv[1]);
  fs::path script = fs::absolute(argv[2]);
  fs::path dataDir = fs::absolute(argv[3]);
  fs::path sourceRoot = script.parent_path().parent_path().parent_path();

  Expectations ex;
  std::string error;
  if (!Parse(script, ex, error)) {
    std::cerr << script.filename().string() << ": " << error << "\n";
    return 2;
  }

  std::string pattern = (fs::temp_directory_path() / ("lexitut-" + script.stem().string() + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  fs::path runDir = pattern;
  fs::path work = runDir / "cwd";
  fs::create_directories(work);
  for (auto& [path, lines] : ex.files) {
    fs::path target = work / path;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    for (auto& l : lines) out << Cp437(l) << "\r\n";
  }
  fs::path trace = runDir / "trace.jsonl";
  fs::path outFile = runDir / "stdout.txt";
  fs::path errFile = runDir / "stderr.txt";
  fs::path shots;
  if (!ex.shots.empty()) {
    // The committed screenshots are rewritten only when asked, so a test run
    // leaves the source tree alone.
    const char* update = std::getenv("LEXITUT_UPDATE_SCREENS");
    shots = (update != nullptr && *update != '\0') ? sourceRoot / ex.shots : runDir / "shots";
    fs::create_directories(shots);
  }

  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    setenv("LEXITUT_KEYS", script.c_str(), 1);
    setenv("LEXITUT_TRACE", trace.c_str(), 1);
    setenv("LEXITUT_SEED", "1", 1);
    unsetenv("LEXITUT_VIDEO");
    unsetenv("LEXITUT_SHOTS");
    unsetenv("LEXITUT_TEXTS");  // the texts stay in the run directory
    if (ex.noData) {
      fs::path empty = runDir / "nodata";
      fs::create_directories(empty);
      setenv("LEXITUT_DATA", empty.c_str(), 1);
    } else {
      setenv("LEXITUT_DATA", dataDir.c_str(), 1);
    }
    if (!shots.empty()) setenv("LEXITUT_SHOTS", shots.c_str(), 1);
    for (auto& [name, value] : ex.env) setenv(name.c_str(), value.c_str(), 1);
    if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
    if (!freopen("/dev/null", "r", stdin)) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

  std::vector<std::string> failures;
  if (code != ex.exitCode)
    failures.push_back("exit code " + std::to_string(code) + ", expected " + std::to_string(ex.exitCode));

  std::vector<std::string> traceLines = Lines(ReadFile(trace));
  std::size_t at = 0;  // index just after the previous match
  for (auto& [kind, text] : ex.ordered) {
    bool found = false;
    if (kind == '=') {
      if (at < traceLines.size() && traceLines[at].find(text) != std::string::npos) {
        found = true;
        ++at;
      }
    } else {
      for (std::size_t i = at; i < traceLines.size(); ++i) {
        if (traceLines[i].find(text) != std::string::npos) {
          at = i + 1;
          found = true;
          break;
        }
      }
    }
    if (!found) {
      failures.push_back(std::string("trace has no ") + (kind == '=' ? "next" : "later") + " line with: " + text +
                         " (after trace line " + std::to_string(at) + ")");
      break;
    }
  }
  for (auto& text : ex.absent)
    for (std::size_t i = 0; i < traceLines.size(); ++i)
      if (traceLines[i].find(text) != std::string::npos)
        failures.push_back("trace line " + std::to_string(i + 1) + " has what must be absent: " + text);
  for (auto& [expected, text] : ex.counts) {
    int found = 0;
    for (auto& l : traceLines)
      if (l.find(text) != std::string::npos) ++found;
    if (found != expected)
      failures.push_back(std::to_string(found) + " trace lines with " + text + ", expected " + std::to_string(expected));
  }
  std::string errText = ReadFile(errFile), outText = ReadFile(outFile);
  for (auto& text : ex.stderrHas)
    if (errText.find(text) == std::string::npos) failures.push_back("standard error lacks: " + text);
  for (auto& text : ex.stdoutHas)
    if (outText.find(text) == std::string::npos) failures.push_back("standard output lacks: " + text);
  for (auto& path : ex.exists)
    if (!fs::exists(work / path)) failures.push_back("missing file: " + path);
  for (auto& path : ex.missing)
    if (fs::exists(work / path)) failures.push_back("file should not exist: " + path);
  for (auto& [path, text] : ex.contains) {
    if (!fs::exists(work / path)) {
      failures.push_back("missing file: " + path);
    } else if (ToUtf8(ReadFile(work / path)).find(text) == std::string::npos) {
      failures.push_back(path + " lacks: " + text);
    }
  }

  if (failures.empty()) {
    fs::remove_all(runDir);
    std::cout << script.filename().string() << ": ok (" << traceLines.size() << " trace lines)\n";
    return 0;
  }
  std::cerr << script.filename().string() << ": FAILED\n";
  for (auto& f : failures) std::cerr << "  " << f << "\n";
  std::cerr << "  stderr: " << errText.substr(0, 400) << "\n";
  std::cerr << "  run directory kept: " << runDir.string() << "\n";
  return 1;
}
