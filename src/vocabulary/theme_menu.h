// A menu that lists the object themes among other lessons (the dictionary,
// the sentence exercises): the other lessons keep fixed places, each theme
// takes the place its row of the item table gives for that menu, and
// "RETOUR MENU" follows the last lesson.
#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/text.h"
#include "widgets/widgets.h"
#include "vocabulary/object_items.h"

// A lesson that is not an object theme, at its place.
struct FixedLesson {
  int place;
  const char* name;
};

// A menu's place of each theme: the dictionary's or the sentences'.
using ThemePlace = int ObjectTheme::*;

struct ThemedMenu {
  int lessonCount = 0;  // places 1..lessonCount, then "RETOUR MENU"
  // By place (index 0 unused): the theme there, or null and the index of
  // the fixed lesson there.
  std::vector<const ObjectTheme*> theme;
  std::vector<int> fixed;
  MenuItems items;
};

// True when the fixed lessons and the themes take the places 1, 2, ... each
// once, with none left empty.
constexpr bool PlacesFit(std::span<const FixedLesson> fixed, ThemePlace place) {
  const int count = int(fixed.size() + std::size(ObjectThemes));
  for (int p = 1; p <= count; ++p) {
    int taken = 0;
    for (const FixedLesson& lesson : fixed) taken += lesson.place == p;
    for (const ObjectTheme& theme : ObjectThemes) taken += theme.*place == p;
    if (taken != 1) return false;
  }
  return true;
}

// The lessons a menu shows whole on the screen: the seventh puts "RETOUR
// MENU" on the last line it has room for.
inline constexpr std::size_t ThemedMenuRoom = 7;

constexpr bool FitsOnScreen(std::span<const FixedLesson> fixed) {
  return fixed.size() + std::size(ObjectThemes) <= ThemedMenuRoom;
}

ThemedMenu MakeThemedMenu(std::span<const FixedLesson> fixed, ThemePlace place, const Text& title);
// Shows the menu on the backdrop, again after each lesson, until "RETOUR
// MENU" or Esc; `run` runs the lesson at the place chosen.
void RunThemedMenu(const ThemedMenu& menu, const std::function<void(std::size_t place)>& run);
