/*
 * Builds the lines of the seven verb tables from short stored pieces and draws them on the body
 * picture. A verb number and a line number, both from 1 to 7, select the pieces; slot 0 of the
 * verb and pronoun tables is blank so that these numbers index directly, and neither is checked.
 * EnglishForm is the common source of the table on screen, the spoken text and the quiz's right
 * answers, so a change there reaches all three.
 */
#include "conjugation/verb_tables.h"

#include "platform/graph.h"
#include "platform/speech.h"
#include "widgets/widgets.h"
#include "widgets/lesson_screen.h"

namespace {

struct Verb {
  const char* upperStem;
  const char* lowerStem;
  const char* upperPluralEnding;
  const char* lowerPluralEnding;
  const char* phoneticStem;
  const char* phoneticPluralEnding;
  const char* phoneticThirdEnding;
  const char* french[7];
};

// Verb 1 (TO BE) has its own English and phonetic forms below.
const Verb Verbs[VerbCount + 1] = {
    {},
    {"", "", "", "", "", "", "", {"suis", "es", "est", "est", "sommes", "êtes", "sont"}},
    {"HA", "ha", "VE", "ve", "hâ", "v", "z", {"ai", "as", "a", "a", "avons", "avez", "ont"}},
    {"PAINT",
     "paint",
     "",
     "",
     "pèïnt",
     "",
     "ss",
     {"peins", "peins", "peint", "peint", "peignons", "peignez", "peignent"}},
    {"FIND",
     "find",
     "",
     "",
     "faïnd",
     "",
     "ss",
     {"trouve", "trouves", "trouve", "trouve", "trouvons", "trouvez", "trouvent"}},
    {"DRINK", "drink", "", "", "drîink", "", "ss", {"bois", "bois", "boit", "boit", "buvons", "buvez", "boient"}},
    {"EAT", "eat", "", "", "îit", "", "ss", {"mange", "manges", "mange", "mange", "mangeons", "mangez", "mangent"}},
    {"SPEAK",
     "speak",
     "",
     "",
     "spîik",
     "",
     "ss",
     {"parle", "parles", "parle", "parle", "parlons", "parlez", "parlent"}},
};

const char* const EnglishPronouns[PersonCount + 1] = {"", "I ", "YOU ", "HE ", "SHE ", "WE ", "YOU ", "THEY "};
const char* const PhoneticPronouns[PersonCount + 1] = {"", "aï ", "iou ", "i ", "chi ", "oui ", "iou ", "zèï "};
const char* const FrenchPronouns[PersonCount + 1] = {"", "je ", "tu ", "il ", "elle ", "nous ", "vous ", "ils/elles "};
const char* const PhoneticBe[PersonCount + 1] = {"",       "aï am",   "iou âar", "i iz",
                                                 "chi iz", "oui âar", "iou âar", "zèï âar"};

bool ThirdPerson(int line) { return line == 3 || line == 4; }

}  // namespace

Text JoinForm(const Text& stem, const Text& ending) { return CutText(stem + ending, 7); }

Text EnglishForm(int verb, int line, bool capitals) {
  if (verb == 1) {
    if (line == 1) return capitals ? "AM" : "am";
    if (ThirdPerson(line)) return capitals ? "IS" : "is";
    return capitals ? "ARE" : "are";
  }
  // The stem is only what both forms share: "HA" + "VE" gives HAVE, "HA" + "S" gives HAS.
  const Verb& v = Verbs[verb];
  if (ThirdPerson(line)) return JoinForm(capitals ? v.upperStem : v.lowerStem, capitals ? "S" : "s");
  return JoinForm(capitals ? v.upperStem : v.lowerStem, capitals ? v.upperPluralEnding : v.lowerPluralEnding);
}

Text EnglishPronoun(int line) { return EnglishPronouns[line]; }

Text EnglishLine(int verb, int line) { return EnglishPronoun(line) + EnglishForm(verb, line, true); }

Text SpokenLine(int verb, int line) {
  // "YOU " -> "You": the first letter stays, the rest in small letters.
  Text pronoun = EnglishPronoun(line);
  for (std::size_t i = 1; i < pronoun.size(); ++i)
    if (pronoun[i] >= 'A' && pronoun[i] <= 'Z') pronoun[i] = static_cast<char>(pronoun[i] - 'A' + 'a');
  return pronoun + EnglishForm(verb, line, false);
}

Text SpokenTable(int verb) {
  Text table;
  for (int n = 1; n <= PersonCount; ++n) table += (n > 1 ? " " : "") + SpokenLine(verb, n) + ".";
  return table;
}

Text PhoneticLine(int verb, int line) {
  if (verb == 1) return Cp437(PhoneticBe[line]);
  const Verb& v = Verbs[verb];
  Text text = Cp437(PhoneticPronouns[line]) + Cp437(v.phoneticStem) +
              (ThirdPerson(line) ? v.phoneticThirdEnding : v.phoneticPluralEnding);
  // TO EAT alone ends its last line on a spoken "e".
  if (verb == 6 && line == 7) text += "e";
  return text;
}

Text FrenchLine(int verb, int line) {
  Text pronoun = (verb == 2 && line == 1) ? Text("j' ") : Text(FrenchPronouns[line]);
  // The fourth line always repeats the third.
  int formLine = line == 4 ? 3 : line;
  return pronoun + Cp437(Verbs[verb].french[formLine - 1]);
}

void DrawFrenchForms(int verb) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  for (int n = 1; n <= PersonCount; ++n) OutTextXY(5, 80 + 10 * n, FrenchLine(verb, n));
}

void DrawPhoneticBe() {
  SetColor(ColourHighlight);
  for (int n = 1; n <= PersonCount; ++n) OutTextXY(5, 10 * n, PhoneticLine(1, n));
}

// Sets no text style: ShowVerbTable and ConjugationQuiz choose the default font before Tab can ask
// for the guide.
void DrawPhoneticForms(int verb) {
  SetColor(ColourHighlight);
  for (int n = 1; n <= PersonCount; ++n) OutTextXY(5, 10 * n, PhoneticLine(verb, n));
}

void DrawVerbGuide(int verb) {
  if (verb == 1) {
    DrawPhoneticBe();
  } else {
    DrawPhoneticForms(verb);
  }
  // Drawn last, the French forms leave black as the drawing colour after the pronunciation's
  // highlight colour.
  DrawFrenchForms(verb);
}

void DrawVerbBubble() {
  // Left of the person, its tail pointing right to the mouth.
  constexpr SpeechBubble VerbBubble = {152, 80, 60, 60, 212, 80, 212, 85, 232, 75};
  DrawSpeechBubble(VerbBubble);
}

void ShowVerbTable(int verb) {
  ShowBodyPicture();
  DrawVerbBubble();
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourBlack);
  for (int n = 1; n <= PersonCount; ++n) OutTextXY(112, 40 + 10 * n, EnglishLine(verb, n));
  SetSpokenText(SpokenTable(verb));
  ShowLessonHelp();
  do {
    WaitKey();
    if (LastKey == KeyTab) DrawVerbGuide(verb);
  } while (LastKey != KeyEnter && LastKey != KeyEsc);
}
