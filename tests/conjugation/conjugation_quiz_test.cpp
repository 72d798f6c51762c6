// Drives a whole conjugation quiz through a pipe: the test reads the trace to
// see which verb is asked, then answers it, some lines right at once, some at
// the second try, some given up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "conjugation/verb_tables.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace {

const char* const VerbTitles[] = {"",          " TO BE  ",   " TO HAVE  ", " TO PAINT ",
                                  " TO FIND ", " TO DRINK ", " TO EAT ",   " TO SPEAK "};

struct Driver {
  std::string dir, trace;
  int keys = -1;
  pid_t pid = -1;
  int codesSent = 0;

  void Start() {
    dir = MakeRunDir("lexitut-conj");
    std::string fifo = dir + "/keys";
    trace = dir + "/trace.jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    keys = open(fifo.c_str(), O_RDWR);  // keeps the pipe open for the program
    ASSERT_GE(keys, 0);
    // Settle and Finish wait for the child themselves.
    pid = StartLexitut({.seed = Seed::Fixed(5), .keysPath = fifo, .dir = dir, .data = SourceDataDir()}).pid;
  }

  // Each named key is one code but arrows (none used here); every other
  // character is one key.
  void Send(const std::string& script, int codes) {
    std::string line = script + "\n";
    ASSERT_EQ(write(keys, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    codesSent += codes;
  }
  void Type(const std::string& text) {
    std::string script;
    for (char c : text) script += c;
    Send(script + "<Enter>", static_cast<int>(text.size()) + 1);
  }

  // Waits until the program has taken every key sent and blocks for more.
  std::vector<std::string> Settle() {
    for (int tries = 0; tries < 2000; ++tries) {
      const std::string text = Slurp(trace);  // one read, so the lines and the count agree
      std::vector<std::string> lines = Lines(text);
      const int keyEvents = static_cast<int>(TraceLines(text, "\"ev\":\"key\"").size());
      if (keyEvents == codesSent && !lines.empty() && lines.back().find("\"ev\":\"wait\"") != std::string::npos)
        return lines;
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return lines;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the program did not settle";
    return Lines(Slurp(trace));
  }

  int Finish() {
    close(keys);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

int CountText(const std::vector<std::string>& lines, std::size_t from, const std::string& fragment) {
  int count = 0;
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(fragment) != std::string::npos) ++count;
  return count;
}

std::string TextEvent(int x, int y, int colour, const std::string& text) {
  std::ostringstream out;
  out << "\"x\":" << x << ",\"y\":" << y << ",\"colour\":" << colour << ",\"font\":0,\"size\":1,\"text\":\"" << text
      << "\"";
  return out.str();
}

TEST(ConjugationQuiz, FortyNineLinesThroughAPipe) {
  Driver d;
  d.Start();
  d.Send("x4<Enter>2<Enter>", 5);  // title key, "4 CONJUGAISON", "2 INTERROGATION"
  std::vector<bool> seen(8, false);
  int right = 0, givenUp = 0, wrongTries = 0;
  for (int round = 0; round < 7; ++round) {
    std::vector<std::string> lines = d.Settle();
    int verb = 0;
    for (std::size_t i = lines.size(); i-- > 0 && verb == 0;)
      for (int v = 1; v <= 7; ++v)
        if (lines[i].find(TextEvent(105, 8, 0, VerbTitles[v])) != std::string::npos) verb = v;
    ASSERT_NE(verb, 0) << "no verb title on round " << round;
    EXPECT_FALSE(seen[verb]) << "verb asked twice: " << verb;
    seen[verb] = true;
    for (int line = 1; line <= 7; ++line) {
      std::string upper = EnglishForm(verb, line, true), lower = EnglishForm(verb, line, false);
      std::size_t before = d.Settle().size();
      switch ((round + line) % 4) {
        case 0:  // right at once, in small letters
          d.Type(lower);
          ++right;
          break;
        case 1:
          if (round % 2 == 0) {
            // Tab with a wrong text shows the guide and the French forms and
            // costs nothing; then right in capitals
            d.Send("zz<Tab>", 3);
            std::vector<std::string> shown = d.Settle();
            EXPECT_EQ(CountText(shown, before, TextEvent(5, 10, 2, ToUtf8(PhoneticLine(verb, 1)))), 1);
            EXPECT_EQ(CountText(shown, before, TextEvent(5, 150, 0, ToUtf8(FrenchLine(verb, 7)))), 1);
            EXPECT_EQ(CountText(shown, before, TextEvent(150, 40 + 10 * line, 0, "......")), 1);  // over "zz"
            EXPECT_EQ(CountText(shown, before, TextEvent(135, 8, 0, "NON")), 0);
            d.Type(upper);
          } else {
            d.Send(lower + "<Tab>", static_cast<int>(lower.size()) + 1);  // Tab with the right text
          }
          ++right;
          break;
        case 2:  // wrong, then right
          d.Type("x");
          d.Type(upper);
          ++right;
          ++wrongTries;
          break;
        default:  // given up after two wrong answers
          d.Type("x");
          d.Send("<Enter>", 1);  // Enter at once: a single blank, wrong too
          ++givenUp;
          wrongTries += 2;
          break;
      }
      lines = d.Settle();
      bool gaveUp = (round + line) % 4 == 3;
      EXPECT_EQ(CountText(lines, before, TextEvent(135, 8, 0, "BRAVO")), gaveUp ? 0 : 1);
      EXPECT_EQ(CountText(lines, before, TextEvent(150, 40 + 10 * line, gaveUp ? 2 : 0, upper)), 1)
          << "verb " << verb << " line " << line;
    }
    d.Send("<Enter>", 1);  // next verb
  }
  std::vector<std::string> lines = d.Settle();
  EXPECT_EQ(CountText(lines, 0, TextEvent(135, 8, 0, "NON")), wrongTries);
  EXPECT_EQ(right + givenUp, 49);
  int mark = 20 - (givenUp * 20) / 49;
  auto scoreLine = [](const std::string& text) { return "\"font\":1,\"size\":1,\"text\":\"" + text + "\""; };
  EXPECT_EQ(CountText(lines, 0, scoreLine("TU AS REPONDU A ")), 1);
  EXPECT_EQ(CountText(lines, 0, scoreLine(std::to_string(right) + " QUESTIONS")), 1);
  EXPECT_EQ(CountText(lines, 0, scoreLine("SUR 49 QUESTIONS")), 1);
  EXPECT_EQ(CountText(lines, 0, scoreLine("soit " + std::to_string(mark) + "/20")), 1);
  d.Send("x<Esc><Esc>", 3);  // leave the score, the mode menu and the main menu
  EXPECT_EQ(d.Finish(), 0);
}

TEST(ConjugationQuiz, AmWithACapitalIsRefusedForTheFirstLineOfToBe) {
  Driver d;
  d.Start();
  d.Send("x4<Enter>2<Enter>", 5);
  int completed = 0;
  for (int round = 0; round < 7; ++round) {
    std::vector<std::string> lines = d.Settle();
    int verb = 0;
    for (std::size_t i = lines.size(); i-- > 0 && verb == 0;)
      for (int v = 1; v <= 7; ++v)
        if (lines[i].find(TextEvent(105, 8, 0, VerbTitles[v])) != std::string::npos) verb = v;
    ASSERT_NE(verb, 0);
    if (verb == 1) {
      std::size_t before = lines.size();
      d.Type("Am");
      lines = d.Settle();
      EXPECT_EQ(CountText(lines, before, TextEvent(135, 8, 0, "NON")), 1);
      d.Type("am");
      lines = d.Settle();
      EXPECT_EQ(CountText(lines, before, TextEvent(135, 8, 0, "BRAVO")), 1);
      ++completed;
      break;
    }
    for (int line = 1; line <= 7; ++line) d.Type(EnglishForm(verb, line, true));
    d.Send("<Enter>", 1);
    completed += 7;
  }
  std::size_t before = d.Settle().size();
  d.Send("<Esc>", 1);  // Esc in the next field: only the completed lines are scored
  std::vector<std::string> lines = d.Settle();
  EXPECT_EQ(CountText(lines, before, "\"text\":\"TU AS REPONDU A \""), 1);
  std::string total = "SUR " + std::to_string(completed) + (completed > 1 ? " QUESTIONS" : " QUESTION");
  EXPECT_EQ(CountText(lines, before, "\"text\":\"" + total + "\""), 1);
  d.Send("x<Esc><Esc>", 3);
  EXPECT_EQ(d.Finish(), 0);
}

TEST(ConjugationQuiz, EscAtTheEndOfAVerbScoresItsSevenLines) {
  Driver d;
  d.Start();
  d.Send("x4<Enter>2<Enter>", 5);
  std::vector<std::string> lines = d.Settle();
  int verb = 0;
  for (std::size_t i = lines.size(); i-- > 0 && verb == 0;)
    for (int v = 1; v <= 7; ++v)
      if (lines[i].find(TextEvent(105, 8, 0, VerbTitles[v])) != std::string::npos) verb = v;
  ASSERT_NE(verb, 0);
  for (int line = 1; line <= 6; ++line) d.Type(EnglishForm(verb, line, false));
  d.Type("x");
  d.Type("y");  // the seventh line given up
  std::size_t before = d.Settle().size();
  d.Send("<Tab>", 1);  // the guide again at the end of the verb
  lines = d.Settle();
  EXPECT_EQ(CountText(lines, before, TextEvent(5, 70, 2, ToUtf8(PhoneticLine(verb, 7)))), 1);
  d.Send("<Esc>", 1);
  lines = d.Settle();
  auto scoreLine = [](const std::string& text) { return "\"font\":1,\"size\":1,\"text\":\"" + text + "\""; };
  EXPECT_EQ(CountText(lines, before, scoreLine("6 QUESTIONS")), 1);
  EXPECT_EQ(CountText(lines, before, scoreLine("SUR 7 QUESTIONS")), 1);
  EXPECT_EQ(CountText(lines, before, scoreLine("soit 18/20")), 1);
  d.Send("x<Esc><Esc>", 3);
  EXPECT_EQ(d.Finish(), 0);
}

}  // namespace
