// The menu widget: a boxed list of numbered items under a title, with a
// highlight moved by the arrows or the item's digit and confirmed by Enter.
#include <algorithm>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/speech.h"
#include "widgets/widgets.h"

namespace {

constexpr std::size_t MenuTextMax = 20;
constexpr int LastSlot = 30;

// One text of the menu on its band: the band, the text in black, and its
// first character (the item's digit) again in the highlight colour.
void DrawMenuLine(int x, int textWidth, int bandTop, int bandColour, const Text& text) {
  int length = static_cast<int>(text.size());
  int left = MenuTextLeft(x, textWidth, length);
  DrawPanel(left - 4, bandTop, MenuTextRight(x, textWidth, length), bandTop + 15, bandColour);
  OutTextXY(left, bandTop + 5, text);
  // An empty text has no first character to stand out.
  if (!text.empty()) DrawCharAt(left, bandTop + 5, ColourHighlight, static_cast<uint8_t>(text[0]));
}

}  // namespace

uint8_t MenuDigitKey(uint8_t key) {
  // The top row of a French keyboard without Shift, from 1 to 9.
  static constexpr uint8_t FrenchTopRow[9] = {'&', 130, '"', '\'', '(', '-', 138, '_', 135};
  for (int k = 0; k < 9; ++k)
    if (key == FrenchTopRow[k]) return static_cast<uint8_t>('1' + k);
  return key;
}

void SetMenuItem(MenuItems& items, int k, const Text& text) {
  if (k < 1 || k > LastSlot) return;
  items.slot[k] = CutText(text, MenuTextMax);
}

void SetMenuItems(MenuItems& items, std::initializer_list<Text> texts) {
  int k = 1;
  for (const Text& text : texts) SetMenuItem(items, k++, text);
}

int MenuTextWidth(int n, const MenuItems& items) {
  std::size_t longest = 0;
  for (int k = 1; k <= std::min(n, LastSlot); ++k) longest = std::max(longest, items.slot[k].size());
  return 8 * static_cast<int>(longest);
}

int MenuTextLeft(int x, int textWidth, int length) { return x + 10 + (textWidth - 8 * length) / 2; }

int MenuTextRight(int x, int textWidth, int length) { return x + 10 + (textWidth + 8 * length) / 2 + 2; }

int MenuTapTargets(int x, int y, int n, const MenuItems& items, TapTarget targets[29]) {
  const int right = x + MenuTextWidth(n, items) + 19;
  int count = 0;
  for (int k = 1; k <= std::min(n - 1, LastSlot - 1); ++k) {
    const int bandTop = y + 15 + 20 * k;
    targets[count++] = TapTarget{static_cast<int16_t>(x + 1),           static_cast<int16_t>(bandTop - 2),
                                 static_cast<int16_t>(right),           static_cast<int16_t>(bandTop + 17),
                                 static_cast<uint8_t>(('0' + k) % 256), KeyEnter};
  }
  return count;
}

void DrawMenu(int x, int y, int n, int current, int previous, MenuItems items) {
  SetColor(ColourBlack);
  SetTextStyle(DefaultFont, HorizDir, 1);
  int textWidth = MenuTextWidth(n, items);
  bool fullDraw = current == 0 && previous == 0;
  if (fullDraw) DrawPanel(x, y, x + textWidth + 20, y + (n + 1) * 20, ColourBackground);
  if (n >= 1 && n <= LastSlot) DrawMenuLine(x, textWidth, y + 15, ColourPaper, items.slot[n]);
  for (int k = 1; k <= std::min(n - 1, LastSlot); ++k) {
    if (fullDraw || k == current || k == previous)
      DrawMenuLine(x, textWidth, y + 15 + 20 * k, k == current ? ColourPaper : ColourBackground, items.slot[k]);
  }
}

int RunMenu(int x, int y, int n, MenuItems items) {
  SetSpokenText("");  // menus are French: nothing to hear
  DrawMenu(x, y, n, 0, 0, items);
  int current = 1, previous = 2, shown = 0;
  // The digit of the last item, as the key code compares (past "9" with ten
  // items or more: ":" ";" "<" ...).
  int lastDigit = ('0' + n - 1) % 256;
  TapTarget taps[LastSlot - 1];
  const int tapCount = MenuTapTargets(x, y, n, items, taps);
  uint8_t key = 0;
  do {
    if (current != shown) DrawMenu(x, y, n, current, previous, items);
    OfferTaps(taps, tapCount);
    key = MenuReadKey();
    LastKey = key;
    shown = current;
    // The three tests run one after another on the same key, whether or not
    // it followed the 0 of an extended key: capital H K M P move like arrows
    // (kept on purpose, DESIGN-NOTES.md#menu-hkmp).
    if ((key == ScanUp || key == ScanLeft) && current != 1) {
      previous = current;
      current = current - 1;
    }
    if ((key == ScanRight || key == ScanDown) && current != n - 1) {
      previous = current;
      current = current + 1;
    }
    const uint8_t digit = MenuDigitKey(key);
    if (digit >= '1' && digit <= lastDigit) {
      previous = current;
      current = digit - '0';
    }
  } while (key != KeyEnter && key != KeyEsc);
  if (key == KeyEsc) current = n - 1;
  return current;
}
