/*
 * Builds a numbered menu from fixed lessons and object themes, then runs it until the return line
 * is chosen. MakeThemedMenu files each lesson under its place, and RunThemedMenu hands the chosen
 * place to the caller's run. Places index the tables unchecked, so they must satisfy PlacesFit.
 */
#include "vocabulary/theme_menu.h"

#include <string>

ThemedMenu MakeThemedMenu(std::span<const FixedLesson> fixed, ThemePlace place, const Text& title) {
  ThemedMenu menu;
  menu.lessonCount = int(fixed.size() + std::size(ObjectThemes));
  menu.theme.assign(std::size_t(menu.lessonCount + 1), nullptr);
  menu.fixed.assign(std::size_t(menu.lessonCount + 1), -1);
  std::vector<Text> names(std::size_t(menu.lessonCount + 1));
  for (std::size_t k = 0; k < fixed.size(); ++k) {
    menu.fixed[std::size_t(fixed[k].place)] = int(k);
    names[std::size_t(fixed[k].place)] = fixed[k].name;
  }
  for (const ObjectTheme& theme : ObjectThemes) {
    menu.theme[std::size_t(theme.*place)] = &theme;
    names[std::size_t(theme.*place)] = theme.menuName;
  }
  for (int p = 1; p <= menu.lessonCount; ++p)
    SetMenuItem(menu.items, p, Text(std::to_string(p)) + " " + names[std::size_t(p)]);
  SetMenuItem(menu.items, menu.lessonCount + 1, Text(std::to_string(menu.lessonCount + 1)) + " RETOUR MENU");
  // The title goes in the slot after the return line: with 7 lessons, return is 8 and the title 9,
  // hence the back + 1 passed to RunMenu.
  SetMenuItem(menu.items, menu.lessonCount + 2, title);
  return menu;
}

void RunThemedMenu(const ThemedMenu& menu, const std::function<void(std::size_t place)>& run) {
  const int back = menu.lessonCount + 1;
  int choice = 0;
  do {
    ShowBackdrop();
    choice = RunMenu(160, 10, back + 1, menu.items);
    if (choice >= 1 && choice <= menu.lessonCount) run(std::size_t(choice));
  } while (choice != back);
}
