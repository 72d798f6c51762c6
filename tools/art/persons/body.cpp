// The body picture: a child in a T-shirt and shorts, barefoot, standing with
// the left hand pointing, drawn at its screen place. The body lesson's labels
// and pointer lines are fixed screen places, so every part sits where its
// line ends: the comments give the pixel each line reaches.
#include <cstddef>

#include "persons.h"

#include "lessons/body_pointers.h"
#include "widgets/line_steps.h"

namespace persons {

const BodyPart BodyParts[3] = {
    {"haut_cor.pcc", 224, 0, 96, 100},   // head, neck, shoulders
    {"milieu_c.pcc", 200, 90, 80, 44},   // arms, hands, chest, shorts
    {"bas_corp.pcc", 210, 134, 72, 66},  // legs and feet
};

namespace {

constexpr uint8_t Skin = Magenta;
constexpr uint8_t Shirt = Cyan;
constexpr uint8_t Shorts = Black;

void Legs(Canvas& c) {
  // Left leg: outer edge through the thigh (243, 145) and the left of the
  // knee, down to the ankle; the foot points left to its toe at (220, 180).
  PaintBlob(c,
            {P(241, 129), P(243, 145), P(241, 158), P(236, 172), P(237, 178), P(244, 177), P(249, 160), P(253, 145),
             P(254, 130)},
            Skin);
  // Right leg: its outer edge meets the knee line at (263, 155).
  PaintBlob(c,
            {P(253, 130), P(254, 146), P(253, 160), P(254, 175), P(262, 177), P(262, 166), P(264, 155), P(266, 142),
             P(267, 130)},
            Skin);
  // Knee marks.
  Stroke(c, {P(242, 157), P(244, 159), P(247, 158)}, Black);
  Stroke(c, {P(256, 155), P(258, 157), P(261, 156)}, Black);
}

void Feet(Canvas& c) {
  // Left foot, toes to the left, the big toe's tip at (220, 180).
  PaintBlob(c,
            {P(220, 180), P(223, 177), P(230, 175), P(236, 172), P(241, 174), P(242, 181), P(238, 184), P(228, 184),
             P(222, 183)},
            Skin);
  Stroke(c, {P(224, 178), P(224, 179)}, Black);
  Stroke(c, {P(227, 177), P(227, 178)}, Black);
  // Right foot, toes to the right.
  PaintBlob(c,
            {P(276, 181), P(273, 178), P(266, 176), P(260, 173), P(254, 175), P(253, 182), P(257, 185), P(268, 185),
             P(274, 184)},
            Skin);
  Stroke(c, {P(272, 179), P(272, 180)}, Black);
  Stroke(c, {P(269, 178), P(269, 179)}, Black);
}

void ShortsAndShirt(Canvas& c) {
  // Shorts, from under the shirt's hem to above the thighs.
  PaintPolygon(c,
               {P(240, 120), P(266, 120), P(268, 140), P(254, 141), P(253, 133), P(252, 133), P(251, 141), P(238, 140)},
               Shorts, Black);
  // Arms (skin) behind the sleeves.
  // Left arm: from the sleeve down and out to the wrist.
  PaintPolygon(c, {P(233, 96), P(242, 100), P(229, 117), P(221, 112)}, Skin);
  // Right arm: hangs close to the body, right of it nothing passes x 278.
  PaintPolygon(c, {P(263, 98), P(271, 98), P(275, 119), P(268, 120)}, Skin);
  // The T-shirt: torso and short sleeves in one piece. Its rim passes the
  // shoulder at (266, 89); the left sleeve holds the arm's end (243, 95).
  PaintBlob(
      c,
      {P(247, 77), P(253, 80), P(259, 77), P(263, 80), P(267, 89), P(270, 97), P(272, 103), P(265, 105), P(264, 103),
       P(266, 124), P(252, 126), P(239, 124), P(241, 104), P(239, 106), P(231, 100), P(234, 90), P(240, 81)},
      Shirt);
  // Neckline and the sleeves' seams.
  Stroke(c, {P(244, 98), P(244, 103)}, Black);
  Stroke(c, {P(264, 97), P(264, 102)}, Black);
  // A star on the chest.
  Line(c, 252, 104, 252, 110, White);
  Line(c, 249, 107, 255, 107, White);
  Line(c, 250, 105, 254, 109, White);
  Line(c, 250, 109, 254, 105, White);
}

void Hands(Canvas& c) {
  // Left hand: a fist whose left edge meets the hand line at (220, 120),
  // with the index finger pointing left, its tip at (209, 124). Nothing of
  // the hand lies left of x 220 on row 120 nor on the rows the lines cross.
  Region hand = EllipseRegion(c, P(225, 120), 5 * Sub + Sub / 2, 6 * Sub + Sub / 2);
  // The index finger, five rows thick, rounding off to its tip.
  Unite(hand, PolygonRegion(c, {C(211, 122), C(223, 122), C(223, 127), C(211, 127)}));
  Unite(hand, PolygonRegion(c, {C(210, 123), C(211, 123), C(211, 126), C(210, 126)}));
  Unite(hand, PolygonRegion(c, {C(209, 124), C(210, 124), C(210, 125), C(209, 125)}));
  Paint(c, hand, Skin);
  // Thumb over the curled fingers, and their knuckles.
  Stroke(c, {P(221, 119), P(224, 121), P(228, 120)}, Black);
  Stroke(c, {P(226, 115), P(229, 117)}, Black);
  Stroke(c, {P(224, 124), P(227, 124)}, Black);
  // Right hand, open, fingers down.
  PaintBlob(c, {P(267, 118), P(275, 117), P(277, 124), P(275, 129), P(269, 129), P(267, 124)}, Skin);
  Stroke(c, {P(270, 125), P(270, 128)}, Black);
  Stroke(c, {P(273, 125), P(273, 128)}, Black);
}

void Head(Canvas& c) {
  // Neck: its right edge is the neck line's end (259, 76).
  PaintPolygon(c, {C(247, 66), C(260, 66), C(260, 86), C(247, 86)}, Skin);
  // Ears: the right one's outer edge meets the ear line at (268, 51).
  PaintEllipse(c, P(265, 53), 4 * Sub, 6 * Sub, Skin);
  PaintEllipse(c, P(239, 53), 4 * Sub, 6 * Sub, Skin);
  Stroke(c, {P(266, 50), P(267, 53), P(266, 56)}, Black);
  Stroke(c, {P(238, 50), P(237, 53), P(238, 56)}, Black);
  // Face.
  PaintBlob(c,
            {P(252, 38), P(262, 42), P(265, 52), P(264, 62), P(260, 70), P(252, 74), P(244, 70), P(240, 62), P(239, 52),
             P(242, 42)},
            Skin);
  // Hair: a round cap with a tuft on top reaching the head's top line
  // (y 16); on row 31 it ends at x 260, where the hair line stops.
  PaintBlob(c, {P(244, 19), P(250, 16), P(256, 17), P(259, 21), P(260, 26), {260 * Sub + 12, 31 * Sub + 8},
                P(263, 35), P(266, 41), P(266, 48), P(263, 46), P(261, 42), P(258, 45),
                P(254, 41), P(250, 45), P(246, 42), P(242, 47), P(238, 49), P(236, 45),
                P(235, 37), P(238, 27)},
            Black);
  // Shine on the hair.
  Stroke(c, {P(241, 31), P(244, 25), P(249, 21)}, White);
  // Eyes: the left eye's first pixel on row 56 is where the eye line ends.
  PaintEllipse(c, {243 * Sub + 2 * Sub, 55 * Sub + Sub}, 2 * Sub, 3 * Sub, Black, Black);
  PaintEllipse(c, {258 * Sub + 2 * Sub, 55 * Sub + Sub}, 2 * Sub, 3 * Sub, Black, Black);
  SetPixel(c, 245, 54, White);
  SetPixel(c, 260, 54, White);
  // Eyebrows.
  Stroke(c, {P(242, 50), P(244, 49), P(247, 50)}, Black);
  Stroke(c, {P(257, 50), P(260, 49), P(262, 50)}, Black);
  // Nose: its left side, a small curve whose pixel on row 63 is x 248.
  Stroke(c, {P(250, 59), P(249, 61), P(248, 63), P(250, 64), P(252, 64)}, Black);
  // Mouth, open as if speaking: on row 70 it starts at x 250.
  for (int i = 0; i < 3; ++i) {
    SetPixel(c, 246 + i, 66 + i, Black);
    SetPixel(c, 257 - i, 66 + i, Black);
  }
  Line(c, 249, 69, 254, 69, Black);
  Line(c, 250, 70, 253, 70, Black);
}

// The body lesson toggles its pointer lines over the picture (black becomes
// colour 3, any other colour black), so a black outline pixel under a line
// would turn white. Every such pixel is stored instead in the figure's colour
// most of its neighbours have (skin or T-shirt), which the toggle turns
// black: on the lesson's screen the outlines stay whole, and where the
// picture is shown without the lines the outline is one pixel thinner there.
// Pixels toggled twice (where two lines meet) keep their colour.
void MendUnderPointerLines(Canvas& c) {
  std::vector<int> toggles(std::size_t(c.width) * c.height, 0);
  for (const PointerLine& line : PointerLines) {
    WalkPointerLine(line.x1, line.y1, line.x2, line.y2, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < c.width && y < c.height) ++toggles[std::size_t(y) * c.width + x];
    });
  }
  const Canvas drawn = c;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (toggles[std::size_t(y) * c.width + x] % 2 == 0 || GetPixel(drawn, x, y) != Black) continue;
      int count[4] = {};
      for (int v = y - 1; v <= y + 1; ++v)
        for (int u = x - 1; u <= x + 1; ++u) ++count[GetPixel(drawn, u, v)];
      // The figure's colour beside it rather than the white screen, so the
      // pixel reads as part of the figure.
      uint8_t best = count[Cyan] > count[Skin] ? Cyan : Skin;
      if (count[best] == 0) best = White;
      SetPixel(c, x, y, best);
    }
}

}  // namespace

Canvas DrawBody() {
  Canvas c = MakeCanvas(320, 200, White);
  Legs(c);
  Feet(c);
  ShortsAndShirt(c);
  Hands(c);
  Head(c);
  MendUnderPointerLines(c);
  return c;
}

}  // namespace persons
