// Runs one key script against the built program and checks what the script
// expects of the trace, the exit code, the output and the files left behind.
// The format is described in docs/TESTING.md.
//
//   scenario_runner LEXITUT SCRIPT.keys DATADIR
//   scenario_runner --setup SCRIPT.keys
//
// The second form only reads the script and writes, as one line of JSON,
// what a run of it is given: {"env":{NAME:VALUE,...},"files":[[PATH,HEX],...],
// "nodata":BOOL}, the files' bytes as the run gets them (CP437, CR LF). The
// browser tests read scenarios through it, so the format has one parser.

#include <glob.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// What one script asks for. Parse fills it in; PrepareRun takes the environment, files, shots and
// noData from it, and the checks after the run take the rest.
struct Expectations {
  int exitCode = 0;
  std::vector<std::pair<char, std::string>> ordered;  // '>' somewhere after, '=' right after
  std::vector<std::string> absent, stderrHas, stdoutHas, exists, missing;
  std::vector<std::pair<std::string, std::string>> contains;
  std::vector<std::pair<int, std::string>> counts;
  Env env;  // #!env, over the runner's own
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
  std::string shots;
  std::vector<std::pair<std::string, std::string>> sameShots;  // two shot names
  bool noData = false;
};

bool Parse(const fs::path& script, Expectations& ex, std::string& error) {
  std::ifstream in(script);
  std::string line;
  int number = 0;
  // Points into the last entry of ex.files while its #| lines are being read. Only another #!file
  // makes that vector grow, and it sets the pointer anew, so the pointer does not outlive a
  // reallocation.
  std::vector<std::string>* fileLines = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tested before the directives, so file text may look like one: "#|#!exit 3" puts the line
    // "#!exit 3" into the file.
    if (line.rfind("#|", 0) == 0) {
      if (fileLines == nullptr) {
        error = "line " + std::to_string(number) + ": #| without #!file";
        return false;
      }
      fileLines->push_back(line.substr(2));
      continue;
    }
    // Any other line ends the file's text, even a blank one, so the #| lines must follow their
    // #!file directly.
    fileLines = nullptr;
    if (line.rfind("#>", 0) == 0 || line.rfind("#=", 0) == 0) {
      // The text starts right after the sign, so a space behind "#>" is part of what must match.
      ex.ordered.emplace_back(line[1], line.substr(2));
      continue;
    }
    // Everything else belongs to the key script, which the program reads from this same file.
    if (line.rfind("#!", 0) != 0) continue;
    std::string rest = line.substr(2);
    // "#!exit 3" gives the word "exit" and the argument "3". Without a space, find returns npos,
    // the word is the whole rest and the argument is empty.
    std::string word = rest.substr(0, rest.find(' '));
    std::string arg = rest.size() > word.size() ? rest.substr(word.size() + 1) : "";
    if (word == "exit") {
      ex.exitCode = std::stoi(arg);
    } else if (word == "env") {
      auto eq = arg.find('=');
      // Only the first "=" counts, so the value may contain more of them.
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
      // "#!contains a.txt two words" looks for "two words" in a.txt. With no text the empty string
      // is found in any file, so only its existence is tested.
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
    } else if (word == "sameshot") {
      auto space = arg.find(' ');
      if (space == std::string::npos) {
        error = "line " + std::to_string(number) + ": #!sameshot needs two shot names";
        return false;
      }
      ex.sameShots.emplace_back(arg.substr(0, space), arg.substr(space + 1));
    } else if (word == "nodata") {
      ex.noData = true;
    } else {
      // Refused rather than skipped, so that a misspelt directive cannot quietly drop an
      // expectation.
      error = "line " + std::to_string(number) + ": unknown directive #!" + word;
      return false;
    }
  }
  return true;
}

// A file's bytes as a run is given them: each line in CP437, ended by CR LF.
std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its CR LF too, and a #!file without #| lines makes an empty file.
  for (const auto& l : lines) bytes += Cp437(l) + "\r\n";
  return bytes;
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  // Unsigned, because bytes from 0x80 up could be negative as plain char and would then pass for
  // control characters. They are copied as they are, so UTF-8 text survives.
  for (const unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : bytes) {
    // The high half comes first, so a carriage return becomes "0d".
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

void WriteSetup(const Expectations& ex) {
  // Put together by hand, with a comma before each entry but the first; one variable and no files
  // give {"env":{"A":"1"},"files":[],"nodata":false}.
  std::string json = "{\"env\":{";
  for (std::size_t i = 0; i < ex.env.size(); ++i)
    json += (i ? "," : "") + JsonString(ex.env[i].first) + ":" + JsonString(ex.env[i].second);
  json += "},\"files\":[";
  for (std::size_t i = 0; i < ex.files.size(); ++i)
    json += std::string(i ? "," : "") + "[" + JsonString(ex.files[i].first) + ",\"" +
            Hex(FileBytes(ex.files[i].second)) + "\"]";
  json += std::string("],\"nodata\":") + (ex.noData ? "true" : "false") + "}";
  std::cout << json << "\n";
}

// The run directory: the scenario's files in its working directory "cwd",
// an empty "nodata" when it runs without data, and where the shots go.
RunSetup PrepareRun(const Expectations& ex, const fs::path& script, const fs::path& dataDir) {
  // The script itself serves as the key file, so `keys` stays unused. A script can still change
  // the seed with #!env, which is applied last.
  RunSetup setup{.seed = Seed::Fixed(1), .keysPath = script.string()};
  setup.dir = MakeRunDir("lexitut-" + script.stem().string());
  const fs::path work = fs::path(setup.dir) / "cwd";
  setup.workDir = work.string();
  // Must exist before the fork, since the child changes into it and exits with 126 if it cannot.
  fs::create_directories(work);
  for (const auto& [path, lines] : ex.files) {
    const fs::path target = work / path;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << FileBytes(lines);
  }
  if (ex.noData) {
    // Named explicitly, because an empty setup.data would select RUNDIR/data instead.
    setup.data = (fs::path(setup.dir) / "nodata").string();
    fs::create_directories(setup.data);
  } else {
    setup.data = dataDir.string();
  }
  // #!sameshot alone also needs a place for the shots; they then go into the run directory.
  if (!ex.shots.empty() || !ex.sameShots.empty()) {
    // The committed screenshots are rewritten only when asked, so a test run
    // leaves the source tree alone.
    const char* update = ex.shots.empty() ? nullptr : std::getenv("LEXITUT_UPDATE_SCREENS");
    // Three steps up from the script file: /src/a/b/x.keys leads to /src.
    const fs::path sourceRoot = script.parent_path().parent_path().parent_path();
    setup.shots =
        ((update != nullptr && *update != '\0') ? sourceRoot / ex.shots : fs::path(setup.dir) / "shots").string();
    fs::create_directories(setup.shots);
  }
  setup.env = ex.env;
  return setup;
}

// The `#>` and `#=` lines in order, then `#!absent` and `#!count`.
void CheckTrace(const Expectations& ex, const std::vector<std::string>& traceLines,
                std::vector<std::string>& failures) {
  // Both kinds of line move it on. In a trace A, B, C, "#>B" leaves it at 2, and a following "#=C"
  // looks at index 2 alone.
  std::size_t at = 0;  // index just after the previous match
  for (const auto& [kind, text] : ex.ordered) {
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
      // Later lines are searched from the position of this one, so going on after a miss would
      // only report follow-on failures.
      break;
    }
  }
  for (const auto& text : ex.absent)
    for (std::size_t i = 0; i < traceLines.size(); ++i)
      if (traceLines[i].find(text) != std::string::npos)
        failures.push_back("trace line " + std::to_string(i + 1) + " has what must be absent: " + text);
  for (const auto& [expected, text] : ex.counts) {
    int found = 0;
    // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
    for (const auto& line : traceLines) found += line.find(text) != std::string::npos;
    if (found != expected)
      failures.push_back(std::to_string(found) + " trace lines with " + text + ", expected " +
                         std::to_string(expected));
  }
}

// The exit code, standard output and error.
void CheckOutputs(const Expectations& ex, const RunResult& run, std::vector<std::string>& failures) {
  if (run.exitCode != ex.exitCode)
    failures.push_back("exit code " + std::to_string(run.exitCode) + ", expected " + std::to_string(ex.exitCode));
  for (const auto& text : ex.stderrHas)
    if (run.err.find(text) == std::string::npos) failures.push_back("standard error lacks: " + text);
  for (const auto& text : ex.stdoutHas)
    if (run.out.find(text) == std::string::npos) failures.push_back("standard output lacks: " + text);
}

// The files a path of the script names: itself, or what its "*" match (a
// file whose name the program makes up, such as a typing file).
std::vector<fs::path> Matching(const fs::path& work, const std::string& path) {
  const fs::path full = work / path;
  // symlink_status does not follow links, so a link whose target is gone still counts as a file
  // left behind.
  if (path.find('*') == std::string::npos)
    return fs::exists(fs::symlink_status(full)) ? std::vector<fs::path>{full} : std::vector<fs::path>{};
  std::vector<fs::path> found;
  glob_t matches{};
  // No match gives a nonzero result and leaves the list empty. Once a path has a "*", glob gives
  // "?" and "[" their special meaning as well.
  if (glob(full.c_str(), 0, nullptr, &matches) == 0)
    for (std::size_t i = 0; i < matches.gl_pathc; ++i) found.emplace_back(matches.gl_pathv[i]);
  // The paths were copied into `found` above, so glob's own list can go.
  globfree(&matches);
  return found;
}

// The files left in the working directory.
void CheckFiles(const Expectations& ex, const fs::path& work, std::vector<std::string>& failures) {
  for (const auto& path : ex.exists)
    if (Matching(work, path).empty()) failures.push_back("missing file: " + path);
  for (const auto& path : ex.missing)
    if (!Matching(work, path).empty()) failures.push_back("file should not exist: " + path);
  for (const auto& [path, text] : ex.contains) {
    const std::vector<fs::path> files = Matching(work, path);
    bool found = false;
    // One matching file with the text is enough. The contents are converted first, so that they
    // can be compared with the script's UTF-8 text.
    for (const fs::path& file : files) found = found || ToUtf8(Slurp(file.string())).find(text) != std::string::npos;
    if (files.empty()) failures.push_back("missing file: " + path);
    else if (!found) failures.push_back(path + " lacks: " + text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The exit code tells the caller what happened: 0 for success, 1 for failed expectations, 2 for
  // wrong arguments or a script that does not parse.
  if (argc == 3 && std::string(argv[1]) == "--setup") {
    Expectations ex;
    std::string error;
    if (!Parse(argv[2], ex, error)) {
      std::cerr << argv[2] << ": " << error << "\n";
      return 2;
    }
    WriteSetup(ex);
    return 0;
  }
  if (argc != 4) {
    std::cerr << "usage: scenario_runner LEXITUT SCRIPT.keys DATADIR\n"
                 "       scenario_runner --setup SCRIPT.keys\n";
    return 2;
  }
  // Made absolute because the child changes its directory before it starts the program and opens
  // these paths.
  const fs::path program = fs::absolute(argv[1]), script = fs::absolute(argv[2]), dataDir = fs::absolute(argv[3]);
  const std::string name = script.filename().string();
  Expectations ex;
  std::string error;
  if (!Parse(script, ex, error)) {
    std::cerr << name << ": " << error << "\n";
    return 2;
  }
  const RunSetup setup = PrepareRun(ex, script, dataDir);
  const RunResult run = RunProgram(program.string(), setup);
  const std::vector<std::string> traceLines = Lines(run.trace);
  // Every check adds to this list instead of stopping, so one run shows all that went wrong.
  std::vector<std::string> failures;
  CheckOutputs(ex, run, failures);
  CheckTrace(ex, traceLines, failures);
  CheckFiles(ex, setup.workDir, failures);
  for (const auto& [a, b] : ex.sameShots) {
    // Shots are compared byte by byte as files. When one is missing, its name is reported and no
    // comparison is made.
    const fs::path first = fs::path(setup.shots) / a, second = fs::path(setup.shots) / b;
    if (!fs::exists(first) || !fs::exists(second)) failures.push_back("no shot " + (fs::exists(first) ? b : a));
    else if (Slurp(first.string()) != Slurp(second.string()))
      failures.push_back("shots " + a + " and " + b + " differ");
  }
  if (failures.empty()) {
    std::cout << name << ": ok (" << traceLines.size() << " trace lines)\n";
    return 0;
  }
  // Has to come before main returns, because the directories are removed by a static destructor at
  // exit.
  KeepRunDirs();
  std::cerr << name << ": FAILED\n";
  for (const auto& f : failures) std::cerr << "  " << f << "\n";
  // Only the first 400 bytes; the whole text is in stderr.txt in the kept directory.
  std::cerr << "  stderr: " << run.err.substr(0, 400) << "\n";
  std::cerr << "  run directory kept: " << run.dir << "\n";
  return 1;
}
