// The object lessons and their items, read from object_items.def: each
// lesson's title, menu entry, captions, screen and quiz, and each item's
// words and grammar flags, its lesson, and where its picture goes with its
// eraser bars and frame.
#pragma once
#include <iterator>
#include <span>
#include <string_view>

struct Point {
  int x, y;
};

struct Box {
  int x1, y1, x2, y2;
};

// Up to two boxes: the colour-1 bars that wipe columns or rows at a
// picture's edge, the colour-3 wipes of a caption.
struct Boxes {
  int count;
  Box boxes[2];
};

template <class... Parts>
constexpr Boxes MakeBoxes(Parts... parts) {
  static_assert(sizeof...(parts) <= 2, "at most two boxes");
  return Boxes{int(sizeof...(parts)), {parts...}};
}

// A text for one thing and for several ("This", "These").
struct Forms {
  const char* one;
  const char* many;
};

struct CaptionLine {
  Point at;
  Forms text;
};

struct Caption {
  int count;
  CaptionLine lines[2];
};

template <class... Lines>
constexpr Caption MakeCaption(Lines... lines) {
  static_assert(sizeof...(lines) >= 1 && sizeof...(lines) <= 2, "one or two caption lines");
  return Caption{int(sizeof...(lines)), {lines...}};
}

// A theme whose screen follows the mode of each item's picture.
inline constexpr int EachItemsMode = -1;

struct ObjectTheme {
  const char* id;  // the name its items' rows give
  const char* title;
  const char* menuName;
  int menuPlace;
  int sentencePlace;
  const char* sentenceFile;
  int questionCount;
  int screenMode;  // 0, 1 or EachItemsMode
  bool restartsScreen;
  bool lastPictureAfterPersons;
  Box pictureArea;
  Boxes captionWipes;
  bool wipesPanels;
  Caption consultCaption;
  Caption quizCaption;
  Forms spokenCaption;
  Forms frenchCaption;
  Forms pronunciationCaption;
  Point sentenceAt;
  Point answerAt;
  int answerLength;
  Point rightSentenceAt;
};

struct ObjectItem {
  int number;  // its entry in the word table
  const char* theme;
  const char* english;  // the four texts, UTF-8
  const char* englishUpper;
  const char* french;
  const char* phonetic;
  int pictureMode;
  int plural, takesAn, feminine, takesThe, englishPlural;
  Point at;  // where the picture is put
  Box frame;
  Boxes erasers;
};

// A theme's items: the rows of a table that name it, which stand together.
constexpr std::span<const ObjectItem> ItemsOf(const ObjectTheme& theme, std::span<const ObjectItem> table) {
  std::size_t first = 0;
  while (first < table.size() && std::string_view(table[first].theme) != theme.id) ++first;
  std::size_t end = first;
  while (end < table.size() && std::string_view(table[end].theme) == theme.id) ++end;
  return table.subspan(first, end - first);
}

constexpr bool HasForms(const Forms& forms) { return forms.one != nullptr && forms.many != nullptr; }

// A place on the 320 x 200 screen; a point left out of a row is (0, 0),
// where nothing of a lesson is drawn.
constexpr bool OnScreen(const Point& p) { return p.x > 0 && p.y > 0 && p.x < 320 && p.y < 200; }

constexpr bool HasLines(const Caption& caption) {
  if (caption.count < 1) return false;
  for (int k = 0; k < caption.count; ++k)
    if (!OnScreen(caption.lines[k].at) || !HasForms(caption.lines[k].text)) return false;
  return true;
}

// Every field a theme's row must give is there (a field left out of a row
// is zero), and its quiz asks no more questions than it has items, each
// asked once. The flags and the caption wipes may be left out: false and
// none are values of their own.
constexpr bool ThemeComplete(const ObjectTheme& theme, std::size_t itemCount) {
  return theme.title != nullptr && theme.menuName != nullptr && theme.menuPlace >= 1 && theme.sentencePlace >= 1 &&
         theme.sentenceFile != nullptr && theme.questionCount >= 1 && std::size_t(theme.questionCount) <= itemCount &&
         (theme.screenMode == 0 || theme.screenMode == 1 || theme.screenMode == EachItemsMode) &&
         theme.pictureArea.x2 > theme.pictureArea.x1 && theme.pictureArea.y2 > theme.pictureArea.y1 &&
         HasLines(theme.consultCaption) && HasLines(theme.quizCaption) && HasForms(theme.spokenCaption) &&
         HasForms(theme.frenchCaption) && HasForms(theme.pronunciationCaption) && OnScreen(theme.sentenceAt) &&
         OnScreen(theme.answerAt) && theme.answerLength >= 1 && OnScreen(theme.rightSentenceAt);
}

// A screen drawn in mode 1 starts the graphics again on entry, since the
// menus leave it in mode 0, where the pictures would show in the other
// palette; and a screen of one mode shows pictures of that mode only.
constexpr bool ModesFit(std::span<const ObjectItem> items, std::span<const ObjectTheme> themes) {
  for (const ObjectTheme& theme : themes) {
    if (theme.screenMode == EachItemsMode) continue;
    if (theme.screenMode == 1 && !theme.restartsScreen) return false;
    for (const ObjectItem& item : ItemsOf(theme, items))
      if (item.pictureMode != theme.screenMode) return false;
  }
  return true;
}

// Every row numbered in table order, and every theme complete, with its rows
// together and at least one of them.
constexpr bool WellFormed(std::span<const ObjectItem> items, std::span<const ObjectTheme> themes) {
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].number != items[0].number + int(k)) return false;
  std::size_t rows = 0;
  for (const ObjectTheme& theme : themes) {
    std::size_t named = 0;
    for (const ObjectItem& item : items) named += std::string_view(item.theme) == theme.id;
    if (named == 0 || named != ItemsOf(theme, items).size() || !ThemeComplete(theme, named)) return false;
    rows += named;
  }
  return rows == items.size();
}

// The course's own table.
#define OBJECT_TABLE_FILE "vocabulary/object_items.def"
#define OBJECT_TABLE_ITEMS ObjectItems
#define OBJECT_TABLE_THEMES ObjectThemes
#include "vocabulary/object_table.inc"

// Items are numbered 1 to ObjectItemCount.
inline constexpr int ObjectItemCount = int(std::size(ObjectItems));

constexpr const ObjectItem& ObjectItemNumbered(int item) { return ObjectItems[item - 1]; }

constexpr std::span<const ObjectItem> ItemsOf(const ObjectTheme& theme) { return ItemsOf(theme, ObjectItems); }

static_assert(ObjectItems[0].number == 1, "object items are numbered from 1");

// The course's theme of that id ("Clothes"); the first theme for an unknown id.
constexpr const ObjectTheme& ObjectThemeNamed(std::string_view id) {
  for (const ObjectTheme& theme : ObjectThemes)
    if (id == theme.id) return theme;
  return ObjectThemes[0];
}
