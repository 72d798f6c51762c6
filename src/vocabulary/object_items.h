// The object items of the three object lessons, read from object_items.def:
// their words and grammar flags, their lesson, and where their picture goes
// with its eraser bars and frame.
#pragma once
#include <iterator>

struct Point {
  int x, y;
};

struct Box {
  int x1, y1, x2, y2;
};

enum ThemeId { ClothesTheme, AnimalsTheme, MiscTheme };

// The colour-1 bars that wipe columns or rows at a picture's edge.
struct EraserBars {
  int count;
  Box bars[2];
};

template <class... Bars>
constexpr EraserBars MakeEraserBars(Bars... bars) {
  static_assert(sizeof...(bars) <= 2, "at most two eraser bars");
  return EraserBars{int(sizeof...(bars)), {bars...}};
}

struct ObjectItem {
  int number;  // its entry in the word table
  ThemeId theme;
  const char* english;  // the four texts, UTF-8
  const char* englishUpper;
  const char* french;
  const char* phonetic;
  int pictureMode;
  int plural, takesAn, feminine, takesThe;
  Point at;  // where the picture is put
  Box frame;
  EraserBars erasers;
};

inline constexpr ObjectItem ObjectItems[] = {
#define AT(x, y) Point{x, y}
#define FRAME(x1, y1, x2, y2) Box{x1, y1, x2, y2}
#define BAR(x1, y1, x2, y2) Box{x1, y1, x2, y2}
#define OBJECT_ITEM(number, theme, english, englishUpper, french, phonetic, mode, plural, takesAn, feminine, \
                    takesThe, at, frame, ...)                                                                \
  ObjectItem{number, theme##Theme, english, englishUpper, french, phonetic, mode, plural, takesAn,            \
             feminine, takesThe, at, frame, MakeEraserBars(__VA_ARGS__)},
#include "vocabulary/object_items.def"
#undef OBJECT_ITEM
#undef BAR
#undef FRAME
#undef AT
};

// Items are numbered 1 to ObjectItemCount; arrays indexed by item number
// have ObjectItemCount + 1 places.
inline constexpr int ObjectItemCount = int(std::size(ObjectItems));

constexpr const ObjectItem& ObjectItemNumbered(int item) { return ObjectItems[item - 1]; }

constexpr bool NumberedInOrder() {
  for (int k = 0; k < ObjectItemCount; ++k)
    if (ObjectItems[k].number != k + 1) return false;
  return true;
}
static_assert(NumberedInOrder(), "object items are numbered 1, 2, 3... in table order");

// A lesson's items are the rows of its theme, which stand together.
constexpr int FirstItemOf(ThemeId theme) {
  for (const ObjectItem& item : ObjectItems)
    if (item.theme == theme) return item.number;
  return 0;
}

constexpr int LastItemOf(ThemeId theme) {
  int last = 0;
  for (const ObjectItem& item : ObjectItems)
    if (item.theme == theme) last = item.number;
  return last;
}

constexpr bool ThemesStandTogether() {
  for (const ObjectItem& item : ObjectItems)
    for (int n = FirstItemOf(item.theme); n <= LastItemOf(item.theme); ++n)
      if (ObjectItemNumbered(n).theme != item.theme) return false;
  return true;
}
static_assert(ThemesStandTogether(), "each lesson's items follow one another");
