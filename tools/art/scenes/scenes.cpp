// Draws the course's full-screen pictures and the publisher's mark with the
// course's own graphics layer and writes them as PCX files:
//   lexitut_art_scenes OUTPUT_DIR
// quimbel.pcx (menu backdrop), pres.pcx (title), couleur.pcx (guitar),
// som.pcx (sentence page), gene.pcx (texts page), zelmor.pcc (logo).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "raster.h"

using namespace scenes;

namespace {

void Start(int mode) {
  int driver = CGA;
  InitGraph(driver, mode, "");
  for (int font = TriplexFont; font <= GothicFont; ++font) RegisterBGIfont(font);
}

bool Save(const std::string& dir, const std::string& name, int mode, int x, int y, int width, int height) {
  std::vector<uint8_t> pixels;
  const uint8_t* screen = FrameBuffer();
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col) pixels.push_back(screen[row * ScreenWidth + col]);
  const std::vector<uint8_t> file = EncodePcx(width, height, pixels.data(), mode);
  std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  if (!out) {
    std::cerr << "lexitut_art_scenes: cannot write " << dir << "/" << name << "\n";
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// couleur.pcx: a guitar on a little stage. Every solid fill of the colours
// lesson is bounded by black: the body (around 62,150) and the head (around
// 56,28) are closed black-rimmed areas of colour 3, the note head around
// 100,20 is the only colour-1 area left of x 140; the right half is plain
// colour-3 paper for the sentence and its translation.

Mask GuitarBody() { return Ellipse(62, 132, 35, 25) | Ellipse(62, 96, 26, 21) | Rect(44, 100, 80, 118); }

Mask GuitarHead() { return Polygon({{51, 5}, {73, 5}, {75, 8}, {73, 41}, {51, 41}, {49, 8}}); }

void DrawGuitarPicture() {
  Start(CGAC1);
  // Paper, and a stage of black with red curtains on the left.
  Fill(Rect(0, 0, 319, 199), 3);
  Fill(Rect(6, 0, 143, 168), 0);
  // Curtains: folds drawn as red bands with black creases.
  Mask leftCurtain = Polygon({{7, 0}, {19, 0}, {17, 40}, {13, 100}, {15, 166}, {7, 166}});
  Mask rightCurtain = Polygon({{142, 0}, {129, 0}, {132, 40}, {136, 100}, {134, 166}, {142, 166}});
  Paint(leftCurtain, 2);
  Paint(rightCurtain, 2);
  Line(11, 4, 10, 164, 0);
  Line(138, 4, 139, 164, 0);
  // Valance: a scalloped band along the top.
  Mask valance = Rect(7, 0, 142, 4);
  for (int x = 14; x <= 136; x += 15) valance = valance | Ellipse(x, 3, 8, 4);
  Paint(valance, 2);
  // Stage floor, below the area the lesson recolours.
  Paint(Rect(6, 162, 143, 172), 2);
  for (int x = 20; x < 143; x += 24) Line(x, 163, x - 6, 171, 0);
  Line(6, 166, 143, 166, 0);

  // The guitar, with a colour-3 halo so that a black guitar still shows.
  const Mask body = GuitarBody();
  const Mask head = GuitarHead();
  const Mask neck = Rect(56, 40, 68, 78);
  const Mask pegs = Ellipse(46, 13, 3, 2) | Ellipse(46, 23, 3, 2) | Ellipse(46, 33, 3, 2) | Ellipse(78, 13, 3, 2) |
                    Ellipse(78, 23, 3, 2) | Ellipse(78, 33, 3, 2);
  Fill(Grow(body | head | neck | pegs, 2), 3);
  Paint(pegs, 3);
  Paint(body, 3);
  Paint(head, 3);
  Fill(neck, 0);
  // Frets and strings on the black fingerboard, kept clear of head and body.
  for (int y = 46; y <= 72; y += 7) Line(58, y, 66, y, 3);
  for (int x = 59; x <= 65; x += 2) Line(x, 43, x, 75, 3);
  // String posts on the head (away from 56,28).
  for (int y = 14; y <= 32; y += 9) {
    Fill(Rect(59, y, 60, y + 1), 0);
    Fill(Rect(64, y, 65, y + 1), 0);
  }
  // Sound hole with the strings crossing it, bridge below.
  const Mask hole = Ellipse(62, 101, 10, 10);
  Fill(hole, 0);
  for (int x = 59; x <= 65; x += 2)
    for (int y = 90; y <= 112; ++y)
      if (hole.At(x, y) && hole.At(x - 1, y) && hole.At(x + 1, y) && hole.At(x, y - 1) && hole.At(x, y + 1))
        PutPixel(x, y, 3);
  for (int x = 59; x <= 65; x += 2) Line(x, 112, x, 134, 0);
  Fill(Rect(48, 136, 76, 140), 0);
  Fill(Rect(52, 141, 72, 141), 0);

  // Music notes: the one at 100,20 in colour 1, another in colour 2.
  Paint(Ellipse(99, 21, 6, 4), 1);
  Fill(Rect(105, 4, 106, 19), 3);
  Fill(Polygon({{106, 4}, {114, 9}, {113, 14}, {106, 9}}), 3);
  Paint(Ellipse(114, 46, 5, 4) | Ellipse(128, 42, 5, 4), 2);
  Fill(Rect(118, 26, 119, 45), 3);
  Fill(Rect(132, 22, 133, 41), 3);
  Fill(Polygon({{118, 26}, {133, 22}, {133, 26}, {118, 30}}), 3);

  // Right-hand paper: a border, the lesson's title and a painter's palette.
  BoldText(180, 8, 2, "LES COULEURS", DefaultFont, 1);
  Line(180, 17, 275, 17, 2);
  const Mask palette = Ellipse(270, 166, 44, 26) - Ellipse(296, 180, 9, 7);
  Paint(palette, 3);
  Paint(Ellipse(246, 160, 7, 5), 1);
  Paint(Ellipse(264, 153, 7, 5), 2);
  Paint(Ellipse(284, 154, 7, 5), 0);
  Paint(Ellipse(298, 163, 6, 5), 1);
  Paint(Ellipse(252, 177, 7, 5), 2);
  Paint(Ellipse(272, 181, 6, 4), 3);
  Paint(Polygon({{214, 196}, {217, 198}, {252, 170}, {249, 167}}), 2);
  Paint(Polygon({{249, 167}, {252, 170}, {259, 165}, {256, 161}}), 0);
  // The stage's name card.
  Paint(RoundRect(14, 176, 136, 194, 4), 1);
  Write(35, 182, 0, "la guitare", DefaultFont, 1);
}

// ---------------------------------------------------------------------------
// quimbel.pcx: the menus' backdrop in palette 0 (green, red, yellow): a
// London street by night with the course's name; the menus cover the right.

void DrawBus(int x, int y) {
  // A red double-decker, 100 x 52, wheels below.
  Paint(RoundRect(x, y, x + 100, y + 50, 6), 2);
  for (int i = 0; i < 6; ++i) Paint(Rect(x + 6 + 15 * i, y + 4, x + 17 + 15 * i, y + 15), 3);
  Line(x + 1, y + 18, x + 99, y + 18, 0);
  Line(x + 1, y + 28, x + 99, y + 28, 0);
  Write(x + 26, y + 20, 3, "LONDON");
  for (int i = 0; i < 5; ++i) Paint(Rect(x + 6 + 15 * i, y + 31, x + 17 + 15 * i, y + 42), 3);
  Paint(Rect(x + 84, y + 31, x + 95, y + 49), 0);  // the door
  for (int wx : {x + 20, x + 78}) {
    Paint(Ellipse(wx, y + 51, 8, 8), 0);
    Paint(Ellipse(wx, y + 51, 3, 3), 3);
  }
  Paint(Ellipse(x + 97, y + 44, 2, 2), 3);  // lamp
}

void DrawClockTower(int x, int y, int ground) {
  // 28 wide, from y down to the ground.
  Paint(Polygon({{x + 14, y}, {x + 22, y + 26}, {x + 6, y + 26}}), 2);
  Paint(Rect(x + 4, y + 26, x + 24, y + 34), 3);
  Paint(Rect(x + 2, y + 34, x + 26, y + 60), 3);
  Paint(Ellipse(x + 14, y + 47, 10, 10), 3);
  Line(x + 14, y + 47, x + 14, y + 40, 0);
  Line(x + 14, y + 47, x + 19, y + 47, 0);
  for (int i = 0; i < 12; ++i) {
    static const int dx[12] = {0, 4, 7, 8, 7, 4, 0, -4, -7, -8, -7, -4};
    static const int dy[12] = {-8, -7, -4, 0, 4, 7, 8, 7, 4, 0, -4, -7};
    PutPixel(x + 14 + dx[i], y + 47 + dy[i], 2);
  }
  Paint(Rect(x + 4, y + 60, x + 24, ground - 6), 3);
  for (int yy = y + 66; yy < ground - 10; yy += 10) {
    Paint(Rect(x + 8, yy, x + 11, yy + 6), 0);
    Paint(Rect(x + 17, yy, x + 20, yy + 6), 0);
  }
  Paint(Rect(x - 2, ground - 6, x + 30, ground), 3);
}

void DrawPhoneBox(int x, int y) {
  Paint(RoundRect(x, y, x + 22, y + 44, 3), 2);
  Paint(Rect(x + 4, y + 4, x + 18, y + 8), 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) Paint(Rect(x + 4 + 8 * c, y + 12 + 9 * r, x + 10 + 8 * c, y + 19 + 9 * r), 3);
  Line(x + 5, y + 6, x + 17, y + 6, 0);
}

void DrawTree(int x, int y) {
  Paint(Rect(x - 3, y + 20, x + 3, y + 44), 2);
  Paint(Ellipse(x, y + 8, 16, 14) | Ellipse(x - 12, y + 18, 10, 9) | Ellipse(x + 12, y + 18, 10, 9), 1);
}

void DrawBackdrop() {
  Start(CGAC0);
  Fill(Rect(0, 0, 319, 199), 0);
  // Stars and a moon.
  Lcg lcg{20251222u};
  for (int i = 0; i < 70; ++i) {
    const int sx = lcg.Next(320), sy = lcg.Next(110);
    PutPixel(sx, sy, lcg.Next(3) == 0 ? 1 : 3);
  }
  Paint(Ellipse(128, 80, 9, 9) - Ellipse(133, 77, 8, 8), 3);
  // Title.
  BoldText(14, 6, 2, "lexitut", TriplexFont, 3);
  BoldText(12, 4, 3, "lexitut", TriplexFont, 3);
  Write(50, 44, 1, "l'anglais");
  Write(50, 54, 1, "en s'amusant");
  // Far houses along the river, then the street.
  Mask roofs = Rect(0, 120, 319, 170);
  for (int i = 0; i < 12; ++i) {
    const int hx = i * 28, hh = 104 + (i * 7) % 13;
    roofs = roofs | Rect(hx, hh, hx + 24, 170) |
            Polygon({{double(hx), double(hh)}, {hx + 12.0, hh - 10.0}, {hx + 24.0, double(hh)}});
  }
  Paint(roofs, 1);
  for (int i = 0; i < 12; ++i) {
    const int hx = i * 28, hh = 104 + (i * 7) % 13;
    for (int wy = hh + 6; wy < 160; wy += 14)
      for (int wx = hx + 4; wx < hx + 22; wx += 9) Paint(Rect(wx, wy, wx + 4, wy + 6), (wx + wy) % 3 == 0 ? 0 : 3);
  }
  DrawClockTower(8, 44, 176);
  DrawTree(170, 132);
  DrawTree(296, 130);
  DrawPhoneBox(224, 132);
  // Pavement, street with its yellow middle line, kerb.
  Paint(Rect(-1, 176, 320, 183), 3);
  Fill(Rect(0, 184, 319, 199), 0);
  for (int x = 4; x < 320; x += 24) Fill(Rect(x, 191, x + 11, 192), 3);
  DrawBus(52, 124);
  // The strip the menus paint black, so the picture ends cleanly there.
  Fill(Rect(315, 0, 319, 199), 0);
}

// ---------------------------------------------------------------------------
// pres.pcx: the title in palette 1 (cyan, magenta, white): the course's name
// between the two flags, hello and bonjour, and the invitation to start.

void DrawUnionFlag(int x, int y) {
  // 48 x 30: cyan field, white and magenta crosses.
  const int w = 48, h = 30;
  Fill(Rect(x, y, x + w, y + h), 1);
  Fill(Stroke({{double(x), double(y)}, {double(x + w), double(y + h)}}, 4) & Rect(x, y, x + w, y + h), 3);
  Fill(Stroke({{double(x), double(y + h)}, {double(x + w), double(y)}}, 4) & Rect(x, y, x + w, y + h), 3);
  Fill(Stroke({{double(x), double(y)}, {double(x + w), double(y + h)}}, 1.2) & Rect(x, y, x + w, y + h), 2);
  Fill(Stroke({{double(x), double(y + h)}, {double(x + w), double(y)}}, 1.2) & Rect(x, y, x + w, y + h), 2);
  Fill(Rect(x + w / 2 - 5, y, x + w / 2 + 5, y + h) | Rect(x, y + h / 2 - 5, x + w, y + h / 2 + 5), 3);
  Fill(Rect(x + w / 2 - 2, y, x + w / 2 + 2, y + h) | Rect(x, y + h / 2 - 2, x + w, y + h / 2 + 2), 2);
  SetColor(0);
  Rectangle(x, y, x + w, y + h);
}

void DrawFrenchFlag(int x, int y) {
  Fill(Rect(x, y, x + 16, y + 30), 1);
  Fill(Rect(x + 16, y, x + 32, y + 30), 3);
  Fill(Rect(x + 32, y, x + 48, y + 30), 2);
  SetColor(0);
  Rectangle(x, y, x + 48, y + 30);
}

void Bubble(int x1, int y1, int x2, int y2, Pt tip, int fill) {
  const Mask m = RoundRect(x1, y1, x2, y2, 7) |
                 Polygon({{x1 + (x2 - x1) * 0.35, y2 - 2.0}, tip, {x1 + (x2 - x1) * 0.6, y2 - 2.0}});
  Paint(m, fill);
}

void DrawTitle() {
  Start(CGAC1);
  Fill(Rect(0, 0, 319, 199), 1);
  // Clouds.
  for (Pt c : {Pt{40, 14}, Pt{160, 10}, Pt{276, 18}}) {
    const Mask cloud = Ellipse(c.x, c.y + 4, 24, 8) | Ellipse(c.x - 8, c.y, 10, 8) | Ellipse(c.x + 8, c.y - 2, 12, 9);
    Paint(cloud, 3);
  }
  // The name on a white card.
  Paint(RoundRect(66, 36, 254, 104, 10), 3);
  const int titleWidth = TextWidthOf("lexitut", TriplexFont, 4);
  const int tx = 160 - titleWidth / 2;
  BoldText(tx + 2, 46, 0, "lexitut", TriplexFont, 4);
  BoldText(tx, 44, 2, "lexitut", TriplexFont, 4);
  const std::string sub = "cours d'anglais";
  Write(160 - TextWidthOf(sub) / 2, 90, 0, sub);
  // The flags on their poles, each with its greeting.
  for (int px : {7, 311}) Paint(Rect(px - 1, 38, px + 2, 114), 3);
  DrawUnionFlag(10, 40);
  DrawFrenchFlag(262, 40);
  Bubble(14, 118, 98, 140, {40, 156}, 3);
  BoldText(28, 125, 2, "Hello!", DefaultFont, 1);
  Bubble(212, 118, 306, 140, {282, 156}, 3);
  BoldText(224, 125, 2, "Bonjour !", DefaultFont, 1);
  // Two books in the middle.
  Paint(Polygon({{120, 150}, {160, 142}, {200, 150}, {200, 176}, {160, 168}, {120, 176}}), 3);
  Line(160, 142, 160, 168, 0);
  for (int i = 0; i < 3; ++i) {
    Line(128, 152 + 6 * i, 154, 147 + 6 * i, 0);
    Line(166, 147 + 6 * i, 192, 152 + 6 * i, 0);
  }
  Write(140, 132, 0, "A B C", DefaultFont, 1);
  // The invitation, on a magenta band.
  Paint(Rect(-1, 182, 320, 199), 2);
  const std::string invite = "Appuie sur une touche";
  Write(161 - TextWidthOf(invite) / 2, 187, 0, invite);
  Write(160 - TextWidthOf(invite) / 2, 186, 3, invite);
}

// ---------------------------------------------------------------------------
// som.pcx: the sentence exercise's page in palette 1, a ruled exercise book.

void DrawSentencePage() {
  Start(CGAC1);
  Fill(Rect(0, 0, 319, 199), 3);
  // Binding holes on the left edge.
  Fill(Rect(0, 0, 5, 199), 1);
  Line(6, 0, 6, 199, 0);
  for (int y = 20; y < 200; y += 24) Paint(Ellipse(3, y, 2, 3), 0);
  // The word box: the words to place, three a row.
  // It runs on past the right edge: a row of words may reach x 319.
  Paint(RoundRect(20, 27, 330, 71, 5), 3);
  Fill(Rect(24, 24, 100, 31), 3);
  Write(28, 24, 0, "LES MOTS", DefaultFont, 1);
  // Instruction between the words and the sentences.
  const std::string how = "Complète chaque phrase";
  Write(160 - TextWidthOf(how) / 2, 77, 2, how);
  Line(20, 88, 300, 88, 1);
  // Ruled lines under the nine sentence lines, red margin.
  for (int n = 0; n < 9; ++n) Line(8, 103 + 12 * n, 319, 103 + 12 * n, 1);
  Line(8, 90, 8, 199, 2);
}

// ---------------------------------------------------------------------------
// gene.pcx: the texts screen in palette 0: two sheets of paper on green,
// the four pieces on the left, the rebuilt text on the right.

void DrawTextsPage() {
  Start(CGAC0);
  Fill(Rect(0, 0, 319, 199), 1);
  // A light chequer of darker green dots on the desk.
  for (int y = 2; y < 200; y += 6)
    for (int x = (y / 6) % 2 * 3; x < 320; x += 6) PutPixel(x, y, 0);
  Paint(Rect(5, 7, 149, 177), 3);
  Paint(Rect(171, 7, 313, 188), 3);
  // Title and a pencil under the left sheet.
  Paint(RoundRect(6, 181, 100, 197, 4), 2);
  BoldText(14, 186, 3, "LES TEXTES", DefaultFont, 1);
  Paint(Polygon({{108, 194}, {150, 184}, {152, 190}, {110, 199}}), 3);
  Paint(Polygon({{150, 184}, {160, 184}, {152, 190}}), 2);
  Paint(Polygon({{104, 196}, {108, 194}, {110, 199}}), 2);
  // The help line's dark band.
  Fill(Rect(170, 189, 319, 199), 0);
  // Little paper clips.
  Paint(RoundRect(130, 1, 138, 11, 3) - RoundRect(132, 3, 136, 9, 2), 2);
  Paint(RoundRect(294, 1, 302, 11, 3) - RoundRect(296, 3, 300, 9, 2), 2);
}

// ---------------------------------------------------------------------------
// zelmor.pcc: the publisher's mark, 64 x 31, put at 128,0 over the flag.

void DrawLogo() {
  Start(CGAC1);
  Fill(Rect(0, 0, 319, 199), 1);
  Paint(RoundRect(0, 0, 63, 30, 5), 3);
  Paint(Ellipse(15, 15, 12, 12), 2);
  // A thick white Z in the disc.
  Fill(Rect(9, 8, 21, 10) | Rect(9, 20, 21, 22) | Stroke({{19.5, 10.5}, {10.5, 19.5}}, 1.6), 3);
  Write(31, 6, 0, "ZEL");
  Write(32, 6, 0, "ZEL");
  Write(31, 17, 2, "MOR");
  Write(32, 17, 2, "MOR");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lexitut_art_scenes OUTPUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  // Each picture: drawn on the screen, then its top-left corner saved.
  struct Scene {
    void (*draw)();
    const char* file;
    int mode, width, height;
  };
  const Scene scenes[] = {
      {DrawBackdrop, "quimbel.pcx", CGAC0, 320, 200},      {DrawTitle, "pres.pcx", CGAC1, 320, 200},
      {DrawGuitarPicture, "couleur.pcx", CGAC1, 320, 200}, {DrawSentencePage, "som.pcx", CGAC1, 320, 200},
      {DrawTextsPage, "gene.pcx", CGAC0, 320, 200},        {DrawLogo, "zelmor.pcc", CGAC1, 64, 31},
  };
  bool ok = true;
  for (const Scene& scene : scenes) {
    scene.draw();
    ok &= Save(dir, scene.file, scene.mode, 0, 0, scene.width, scene.height);
  }
  return ok ? 0 : 1;
}
