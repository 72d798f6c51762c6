// The Englishman: bowler hat, moustache, dark suit, rolled umbrella and a
// newspaper under his arm, speaking. He stands on the light green of the
// animals lesson (palette 0: 1 green, 2 red, 3 yellow), with his head at the
// top of the picture, under the speech bubble's tail.
#include "persons.h"

namespace persons {
namespace {

constexpr uint8_t Skin = Yellow;
constexpr uint8_t Suit = Black;

void Umbrella(Canvas& c) {
  // Rolled umbrella held as a walking stick, tip on the ground.
  PaintPolygon(c, {P(19, 52), P(24, 52), P(23, 80), P(22, 87), P(21, 87), P(20, 80)}, Suit, Black);
  Line(c, 21, 55, 21, 78, Green);
  // Its crook handle.
  Stroke(c, {P(21, 52), P(21, 46), P(18, 43), P(15, 44), P(14, 48)}, Black);
  Stroke(c, {P(22, 52), P(22, 46), P(18, 42), P(14, 43), P(13, 48)}, Black);
}

void Body(Canvas& c) {
  // Trousers and shoes.
  PaintPolygon(c, {P(32, 60), P(44, 60), P(43, 84), P(34, 84)}, Suit, Black);
  PaintPolygon(c, {P(45, 60), P(57, 60), P(55, 84), P(46, 84)}, Suit, Black);
  Line(c, 44, 64, 44, 84, Green);
  Line(c, 39, 66, 39, 82, Green);
  Line(c, 50, 66, 50, 82, Green);
  PaintBlob(c, {P(28, 86), P(31, 83), P(43, 83), P(44, 88), P(29, 88)}, Suit, Black);
  PaintBlob(c, {P(46, 83), P(58, 83), P(61, 86), P(60, 88), P(45, 88)}, Suit, Black);
  Line(c, 31, 85, 34, 85, Yellow);
  Line(c, 55, 85, 58, 85, Yellow);
  // Jacket.
  PaintBlob(
      c, {P(44, 31), P(53, 32), P(58, 37), P(59, 52), P(58, 64), P(44, 66), P(30, 64), P(29, 52), P(30, 37), P(35, 32)},
      Suit, Black);
  // Shirt front, collar and tie.
  PaintPolygon(c, {P(38, 31), P(50, 31), P(47, 40), P(44, 47), P(41, 40)}, Yellow);
  PaintPolygon(c, {C(43, 33), C(46, 33), C(47, 44), C(44, 47), C(42, 44)}, Red);
  PaintPolygon(c, {P(37, 31), P(43, 32), P(40, 35)}, Yellow);
  PaintPolygon(c, {P(51, 31), P(45, 32), P(48, 35)}, Yellow);
  // Lapels and buttons, picked out in the background colour.
  Stroke(c, {P(37, 32), P(39, 41), P(44, 49)}, Green);
  Stroke(c, {P(51, 32), P(49, 41), P(44, 49)}, Green);
  Line(c, 44, 49, 44, 64, Green);
  SetPixel(c, 46, 53, Yellow);
  SetPixel(c, 46, 58, Yellow);
  // A red flower in the buttonhole.
  PaintEllipse(c, P(52, 40), 2 * Sub, 2 * Sub, Red);
}

void Arms(Canvas& c) {
  // Left of the picture: the arm down to the umbrella's handle.
  PaintBlob(c, {P(30, 36), P(33, 40), P(28, 52), P(24, 55), P(20, 52), P(25, 38)}, Suit, Black);
  Stroke(c, {P(31, 41), P(27, 51)}, Green);
  PaintBlob(c, {P(19, 50), P(24, 49), P(26, 53), P(23, 56), P(19, 55)}, Skin);
  // Right of the picture: the arm holding a newspaper against the side.
  PaintPolygon(c, {C(62, 41), C(75, 43), C(73, 64), C(60, 62)}, Yellow);
  PaintPolygon(c, {C(64, 44), C(73, 45), C(73, 47), C(64, 46)}, Black, Black);
  Line(c, 64, 49, 71, 50, Black);
  Line(c, 64, 52, 67, 52, Black);
  Line(c, 69, 53, 71, 53, Black);
  Line(c, 63, 55, 71, 56, Black);
  Line(c, 63, 58, 66, 58, Black);
  Line(c, 68, 59, 70, 59, Black);
  PaintBlob(c, {P(58, 36), P(62, 42), P(64, 52), P(60, 56), P(56, 52), P(56, 42)}, Suit, Black);
  Stroke(c, {P(57, 42), P(58, 51)}, Green);
  PaintBlob(c, {P(58, 51), P(64, 50), P(66, 54), P(62, 57), P(58, 56)}, Skin);
}

void Head(Canvas& c) {
  // Ears and face.
  PaintEllipse(c, P(33, 18), 3 * Sub, 4 * Sub, Skin);
  PaintEllipse(c, P(55, 18), 3 * Sub, 4 * Sub, Skin);
  PaintBlob(c,
            {P(44, 6), P(53, 9), P(55, 18), P(53, 26), P(49, 30), P(44, 31), P(39, 30), P(35, 26), P(33, 18), P(35, 9)},
            Skin);
  // Bowler hat: the round crown, its band and the curled brim.
  PaintBlob(c, {P(33, 10), P(34, 3), P(39, 0), P(49, 0), P(54, 3), P(55, 10)}, Black, Black);
  Line(c, 34, 8, 54, 8, Red);
  Stroke(c, {P(37, 4), P(40, 2), P(43, 1)}, Yellow);
  PaintBlob(c, {P(29, 10), P(33, 9), P(44, 10), P(55, 9), P(59, 10), P(58, 12), P(44, 12), P(30, 12)}, Black, Black);
  // Eyes, eyebrows, rosy cheeks and nose.
  PaintPolygon(c, {C(39, 16), C(41, 16), C(41, 19), C(39, 19)}, Black, Black);
  PaintPolygon(c, {C(48, 16), C(50, 16), C(50, 19), C(48, 19)}, Black, Black);
  Line(c, 38, 14, 41, 14, Black);
  Line(c, 48, 14, 51, 14, Black);
  PaintEllipse(c, P(37, 22), Sub + 8, Sub, Red, Red);
  PaintEllipse(c, P(52, 22), Sub + 8, Sub, Red, Red);
  PaintEllipse(c, {44 * Sub + 8, 20 * Sub + 8}, 2 * Sub + 8, 2 * Sub, Skin);
  // Moustache with curled ends.
  PaintBlob(c,
            {P(44, 22), P(48, 22), P(52, 23), P(54, 21), P(53, 25), P(48, 25), P(44, 24), P(40, 25), P(35, 25),
             P(34, 21), P(36, 23), P(40, 22)},
            Black, Black);
  // Mouth open under it, speaking.
  PaintPolygon(c, {P(41, 26), P(48, 26), P(46, 29), P(43, 29)}, Red, Black);
}

}  // namespace

Canvas DrawEnglishman() {
  Canvas c = MakeCanvas(96, 89, Green);
  Umbrella(c);
  Body(c);
  Arms(c);
  Head(c);
  return c;
}

}  // namespace persons
