// The teacher: glasses, bow tie and jacket, holding up a pointer stick
// towards the left of the screen, speaking. The speech bubbles of the object
// and numbers lessons end just above the top of the picture, near the middle
// of the head, so the head sits at the very top with the mouth close under it.
// Nothing but the stick's tip lies left of x 11 on the rows from 26 down: the
// numbers lesson wipes the picture's first columns there.
#include "persons.h"

namespace persons {
namespace {

constexpr uint8_t Skin = Magenta;
constexpr uint8_t Jacket = Cyan;

void Body(Canvas& c) {
  // Jacket, from the shoulders to the bottom of the picture.
  PaintBlob(c,
            {P(54, 29), P(66, 30), P(75, 35), P(79, 48), P(81, 79), P(83, 84), P(25, 84), P(28, 79), P(30, 48),
             P(33, 35), P(42, 30)},
            Jacket);
  // Shirt front and collar.
  PaintPolygon(c, {P(47, 29), P(61, 29), P(59, 40), P(54, 52), P(49, 40)}, White);
  // Lapels.
  Stroke(c, {P(46, 30), P(49, 42), P(54, 54)}, Black);
  Stroke(c, {P(62, 30), P(59, 42), P(54, 54)}, Black);
  Stroke(c, {P(46, 30), P(45, 37), P(49, 42)}, Black);
  Stroke(c, {P(62, 30), P(63, 37), P(59, 42)}, Black);
  // Buttons and a breast pocket.
  PaintEllipse(c, P(54, 60), Sub + Sub / 2, Sub + Sub / 2, Black, Black);
  PaintEllipse(c, P(54, 70), Sub + Sub / 2, Sub + Sub / 2, Black, Black);
  Line(c, 64, 50, 71, 50, Black);
  Line(c, 66, 49, 66, 46, White);
  Line(c, 67, 49, 67, 46, Magenta);
  // Bow tie.
  PaintPolygon(c, {C(48, 30), C(54, 33), C(61, 30), C(61, 37), C(54, 34), C(48, 37)}, Black, Black);
  PaintEllipse(c, P(54, 33), 2 * Sub, 2 * Sub, Black, Black);
}

void Arms(Canvas& c) {
  // Left of the picture: the arm raised, elbow out, hand holding the stick.
  PaintBlob(c, {P(33, 35), P(38, 40), P(30, 56), P(24, 58), P(18, 54), P(15, 40), P(20, 38), P(24, 48), P(27, 40)},
            Jacket);
  // The stick, from behind the hand up and to the left.
  Line(c, 19, 37, 3, 7, Black);
  Line(c, 20, 37, 4, 7, Black);
  // Hand round the stick.
  PaintBlob(c, {P(15, 33), P(20, 31), P(23, 35), P(21, 40), P(16, 40), P(14, 37)}, Skin);
  Stroke(c, {P(16, 36), P(20, 35)}, Black);
  // Right of the picture: the arm bent, holding a book against the chest.
  PaintBlob(c, {P(75, 35), P(81, 45), P(81, 62), P(72, 66), P(66, 62), P(73, 56), P(72, 42)}, Jacket);
  PaintPolygon(c, {P(60, 50), P(76, 46), P(78, 64), P(62, 68)}, Black, Black);
  Line(c, 62, 66, 76, 62, White);
  // The hand round the book's edge, fingers over the cover.
  PaintBlob(c, {P(71, 54), P(77, 52), P(80, 56), P(79, 62), P(72, 62), P(70, 58)}, Skin);
  Line(c, 72, 57, 75, 57, Black);
  Line(c, 72, 59, 75, 59, Black);
}

void Head(Canvas& c) {
  // Neck, ears and face.
  PaintPolygon(c, {C(49, 22), C(60, 22), C(60, 32), C(49, 32)}, Skin);
  PaintEllipse(c, P(42, 15), 3 * Sub, 4 * Sub, Skin);
  PaintEllipse(c, P(66, 15), 3 * Sub, 4 * Sub, Skin);
  PaintBlob(c,
            {P(54, 1), P(63, 4), P(66, 13), P(64, 22), P(59, 27), P(54, 28), P(49, 27), P(44, 22), P(42, 13), P(45, 4)},
            Skin);
  // Hair, parted on the side, with grey-white temples.
  PaintBlob(c,
            {P(44, 12), P(42, 6), P(46, 1), P(54, 0), P(62, 1), P(66, 6), P(66, 12), P(64, 9), P(60, 5), P(55, 6),
             P(50, 4), P(46, 7)},
            Black);
  Stroke(c, {P(49, 2), P(52, 1)}, White);
  // Glasses: two round lenses and their bridge.
  PaintEllipse(c, P(49, 13), 4 * Sub, 4 * Sub, White);
  PaintEllipse(c, P(59, 13), 4 * Sub, 4 * Sub, White);
  Line(c, 53, 12, 55, 12, Black);
  Line(c, 43, 12, 45, 12, Black);
  Line(c, 63, 12, 65, 12, Black);
  // Eyes behind them.
  PaintEllipse(c, {49 * Sub + 8, 13 * Sub + 12}, Sub + 8, 2 * Sub, Black, Black);
  PaintEllipse(c, {59 * Sub + 8, 13 * Sub + 12}, Sub + 8, 2 * Sub, Black, Black);
  // Eyebrows.
  Stroke(c, {P(46, 8), P(49, 7), P(52, 8)}, Black);
  Stroke(c, {P(56, 8), P(59, 7), P(62, 8)}, Black);
  // Nose.
  Stroke(c, {P(54, 15), P(53, 18), P(55, 19)}, Black);
  // Mouth open, speaking.
  PaintPolygon(c, {P(49, 21), P(59, 21), P(57, 24), P(54, 25), P(51, 24)}, Black, Black);
  Line(c, 51, 22, 57, 22, White);
}

}  // namespace

Canvas DrawTeacher() {
  Canvas c = MakeCanvas(96, 80, White);
  Body(c);
  Arms(c);
  Head(c);
  return c;
}

}  // namespace persons
