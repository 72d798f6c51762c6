// Writes the course's table of object themes and items
// (src/vocabulary/object_items.def) to standard output as JSON, so that the
// picture tool and the scenario writers read the table the lessons are built
// from instead of parsing its source. Texts are UTF-8, as stored; "stem" is
// the picture file's name without "anglpic\" and ".pcc".
//
//   lexitut_object_table > table.json
#include <cstdio>
#include <string>

#include "platform/text.h"
#include "vocabulary/object_items.h"
#include "vocabulary/object_lessons.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Numbers(std::initializer_list<int> numbers) {
  std::string out = "[";
  // A length above 1 means a number already follows the bracket, so 3 and 7 give "[3, 7]" and an
  // empty list gives "[]".
  for (const int n : numbers) out += (out.size() > 1 ? ", " : "") + std::to_string(n);
  return out + "]";
}

std::string PointJson(const Point& p) { return Numbers({p.x, p.y}); }
// Corners are written by position as x1, y1, x2, y2, so a reader of the table depends on this
// order.
std::string BoxJson(const Box& b) { return Numbers({b.x1, b.y1, b.x2, b.y2}); }

std::string BoxesJson(const Boxes& boxes) {
  std::string out = "[";
  // Only the first count entries are read; a count of 0 gives "[]".
  for (int k = 0; k < boxes.count; ++k) out += (k ? ", " : "") + BoxJson(boxes.boxes[k]);
  return out + "]";
}

std::string FormsJson(const Forms& forms) {
  return "{\"one\": " + Quoted(forms.one) + ", \"many\": " + Quoted(forms.many) + "}";
}

std::string CaptionJson(const Caption& caption) {
  std::string out = "[";
  for (int k = 0; k < caption.count; ++k)
    out += (k ? ", " : "") + std::string("{\"at\": ") + PointJson(caption.lines[k].at) +
           ", \"text\": " + FormsJson(caption.lines[k].text) + "}";
  return out + "]";
}

std::string Flag(bool set) { return set ? "true" : "false"; }

// Note that "screenMode" changes type: it is the string "each item" when the theme holds
// EachItemsMode, and otherwise a plain number.
std::string ThemeJson(const ObjectTheme& t) {
  return std::string("{\"id\": ") + Quoted(t.id) + ", \"title\": " + Quoted(t.title) +
         ", \"menuName\": " + Quoted(t.menuName) + ", \"menuPlace\": " + std::to_string(t.menuPlace) +
         ", \"sentencePlace\": " + std::to_string(t.sentencePlace) + ", \"sentenceFile\": " + Quoted(t.sentenceFile) +
         ", \"questionCount\": " + std::to_string(t.questionCount) +
         ", \"screenMode\": " + (t.screenMode == EachItemsMode ? "\"each item\"" : std::to_string(t.screenMode)) +
         ", \"restartsScreen\": " + Flag(t.restartsScreen) +
         ", \"lastPictureAfterPersons\": " + Flag(t.lastPictureAfterPersons) +
         ", \"pictureArea\": " + BoxJson(t.pictureArea) + ", \"captionWipes\": " + BoxesJson(t.captionWipes) +
         ", \"wipesPanels\": " + Flag(t.wipesPanels) + ", \"consultCaption\": " + CaptionJson(t.consultCaption) +
         ", \"quizCaption\": " + CaptionJson(t.quizCaption) + ", \"spokenCaption\": " + FormsJson(t.spokenCaption) +
         ", \"frenchCaption\": " + FormsJson(t.frenchCaption) +
         ", \"pronunciationCaption\": " + FormsJson(t.pronunciationCaption) +
         ", \"sentenceAt\": " + PointJson(t.sentenceAt) + ", \"answerAt\": " + PointJson(t.answerAt) +
         ", \"answerLength\": " + std::to_string(t.answerLength) +
         ", \"rightSentenceAt\": " + PointJson(t.rightSentenceAt) + "}";
}

// Unlike the theme's true/false flags, "plural", "takesAn" and the similar fields are written as
// numbers. The key "bars" holds the item's erasers.
std::string ItemJson(const ObjectItem& i) {
  const std::string name = ToUtf8(ObjectPictureName(i));
  // The prefix is 8 bytes and the ending 4, so "anglpic\dog.pcc", 15 bytes long, yields the 3
  // bytes "dog". The name must contain both parts, since the cut goes by length alone.
  const std::string stem = name.substr(8, name.size() - 8 - 4);  // without "anglpic\" and ".pcc"
  return "{\"number\": " + std::to_string(i.number) + ", \"theme\": " + Quoted(i.theme) +
         ", \"english\": " + Quoted(i.english) + ", \"englishUpper\": " + Quoted(i.englishUpper) +
         ", \"french\": " + Quoted(i.french) + ", \"phonetic\": " + Quoted(i.phonetic) +
         ", \"mode\": " + std::to_string(i.pictureMode) + ", \"plural\": " + std::to_string(i.plural) +
         ", \"takesAn\": " + std::to_string(i.takesAn) + ", \"feminine\": " + std::to_string(i.feminine) +
         ", \"takesThe\": " + std::to_string(i.takesThe) + ", \"englishPlural\": " + std::to_string(i.englishPlural) +
         ", \"stem\": " + Quoted(stem) + ", \"at\": " + PointJson(i.at) + ", \"frame\": " + BoxJson(i.frame) +
         ", \"bars\": " + BoxesJson(i.erasers) + "}";
}

}  // namespace

int main() {
  std::string out = "{\"themes\": [\n";
  // Comparing addresses finds the first element, which gets no comma; this works only because the
  // loop variable is a reference into the array.
  for (const ObjectTheme& theme : ObjectThemes) out += (&theme == ObjectThemes ? "  " : ",\n  ") + ThemeJson(theme);
  out += "\n],\n\"items\": [\n";
  for (const ObjectItem& item : ObjectItems) out += (&item == ObjectItems ? "  " : ",\n  ") + ItemJson(item);
  out += "\n]}\n";
  // The text goes out only once it is complete, so an exception while building it leaves no
  // partial table. Quoted escapes zero bytes, which would otherwise end the output early here.
  std::fputs(out.c_str(), stdout);
  return std::ferror(stdout) ? 1 : 0;
}
