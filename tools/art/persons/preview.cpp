/*
 * Composes imitation lesson screens from the finished pictures and writes them, with the pictures
 * themselves, as enlarged PPM files. Each screen starts as a plain 320 x 200 canvas and is built
 * in layers by Put, Bar, Line and the outline helpers. Later layers overwrite earlier ones, so the
 * order of the calls decides what stays visible. Canvases hold colour numbers from 0 to 3, which
 * turn into RGB only in WritePpm, so the mode passed there must match the palette the picture was
 * drawn for.
 */
#include "preview.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "persons.h"
#include "widgets/line_steps.h"
#include "platform/graph.h"

namespace persons {
namespace {

constexpr int Scale = 3;

bool WritePpm(const std::string& path, const Canvas& c, int mode) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P6\n" << c.width * Scale << " " << c.height * Scale << "\n255\n";
  for (int y = 0; y < c.height * Scale; ++y)
    for (int x = 0; x < c.width * Scale; ++x) {
      // Integer division repeats each canvas pixel as a 3 x 3 block: output columns 6, 7 and 8 all
      // read canvas column 2.
      uint32_t rgb = PaletteColour(mode, c.pixels[(y / Scale) * c.width + x / Scale]);
      char px[3] = {char(rgb >> 16), char(rgb >> 8), char(rgb)};
      out.write(px, 3);
    }
  return bool(out);
}

// Copies background pixels too, so the image hides whatever lay under its whole rectangle. Bubbles
// and tails that touch a picture are therefore drawn after it.
void Put(Canvas& screen, const Canvas& image, int x, int y) {
  for (int row = 0; row < image.height; ++row)
    for (int col = 0; col < image.width; ++col)
      SetPixel(screen, x + col, y + row, image.pixels[row * image.width + col]);
}

void Bar(Canvas& c, int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) SetPixel(c, x, y, colour);
}

// Blackens the region's pixels that have a side neighbour outside it. Beyond the canvas counts as
// outside, so an ellipse cut off by the edge gets a black line along that edge: centre 250 with
// radius 70 would reach x 320, and the outline closes at 319.
void EllipseOutline(Canvas& c, int cx, int cy, int rx, int ry) {
  Region outer = EllipseRegion(c, P(cx, cy), rx * Sub + Sub / 2, ry * Sub + Sub / 2);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      auto in = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < c.width && py < c.height && outer.in[py * c.width + px];
      };
      if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) SetPixel(c, x, y, 0);
    }
}

// The body lesson's pointer line: each pixel toggled between 0 and 3, the
// end point left alone.
void ToggleLine(Canvas& c, int x1, int y1, int x2, int y2) {
  // Colours 1 and 2 also turn to 0, so only pixels that were 0 or 3 come back when a second line
  // crosses them.
  WalkPointerLine(x1, y1, x2, y2, [&](int x, int y) { SetPixel(c, x, y, GetPixel(c, x, y) == 0 ? 3 : 0); });
}

Canvas BodyScreen(const Canvas& body) {
  Canvas screen = MakeCanvas(320, 200, 3);
  for (const BodyPart& part : BodyParts)
    Put(screen, Cut(body, part.x, part.y, part.width, part.height), part.x, part.y);
  // Wipes this corner after the parts are in place; done earlier, the parts could cover it again.
  Bar(screen, 279, 79, 319, 199, 3);
  return screen;
}

}  // namespace

bool WritePreviews(const std::string& dir, const Canvas& body, const Canvas& teacher, const Canvas& englishman) {
  bool ok = true;
  for (const BodyPart& part : BodyParts)
    ok = WritePpm(dir + "/" + part.file + ".ppm", Cut(body, part.x, part.y, part.width, part.height), CGAC1) && ok;
  ok = WritePpm(dir + "/prof.pcc.ppm", teacher, CGAC1) && ok;
  ok = WritePpm(dir + "/anglais.pcc.ppm", englishman, CGAC0) && ok;

  // The body lesson: labels and pointer lines.
  Canvas lesson = BodyScreen(body);
  // Start and end of each line. The direction matters because the end is not toggled: corner
  // 302,129 ends one line and starts another, so it changes once and stays visible.
  static const int lines[19][4] = {
      {170, 16, 175, 16},   {170, 16, 170, 70},   {170, 70, 175, 70},   {298, 31, 260, 31},   {298, 51, 268, 51},
      {298, 63, 248, 63},   {220, 56, 243, 56},   {220, 70, 250, 70},   {293, 76, 259, 76},   {293, 89, 266, 89},
      {210, 95, 243, 95},   {196, 120, 220, 120}, {209, 128, 209, 124}, {297, 129, 302, 129}, {302, 180, 297, 180},
      {302, 129, 302, 180}, {273, 155, 263, 155}, {233, 145, 243, 145}, {196, 180, 220, 180}};
  for (const auto& l : lines) ToggleLine(lesson, l[0], l[1], l[2], l[3]);
  static const int labels[15][3] = {{160, 10, 1},  {300, 30, 1},  {300, 48, 1},  {300, 60, 1},  {210, 50, 1},
                                    {210, 70, 1},  {295, 70, 1},  {295, 82, 1},  {200, 90, 1},  {180, 120, 2},
                                    {200, 130, 2}, {304, 150, 2}, {275, 150, 2}, {217, 140, 2}, {180, 180, 2}};
  // The third number counts 8-pixel characters, with a one-pixel border around them: {180, 120, 2}
  // fills x 179 to 196 and y 119 to 128. Drawn after the lines, the band covers the start of the
  // one at 196,120.
  for (const auto& l : labels) Bar(lesson, l[0] - 1, l[1] - 1, l[0] + 8 * l[2], l[1] + 8, 2);
  ok = WritePpm(dir + "/screen_body_lesson.ppm", lesson, CGAC1) && ok;

  // The conjugation screen: the bubble beside the body picture.
  Canvas verbs = BodyScreen(body);
  // The bubble's right end is at x 152 + 60 = 212, where both tail lines begin.
  EllipseOutline(verbs, 152, 80, 60, 60);
  Line(verbs, 212, 80, 232, 75, 0);
  Line(verbs, 212, 85, 232, 75, 0);
  ok = WritePpm(dir + "/screen_conjugation.ppm", verbs, CGAC1) && ok;

  // The object lessons in palette 1, with each of the two persons.
  for (int person = 1; person <= 2; ++person) {
    Canvas s = MakeCanvas(320, 200, 3);
    Bar(s, 0, 0, 175, 199, 1);
    if (person == 1)
      Put(s, Cut(body, BodyParts[0].x, BodyParts[0].y, BodyParts[0].width, BodyParts[0].height), 224, 100);
    else Put(s, teacher, 200, 120);
    EllipseOutline(s, 250, 50, 70, 30);
    Line(s, 250, 80, 260, 100, 0);
    Line(s, 254, 80, 260, 100, 0);
    // Drawn last, the divider covers the coloured panel's edge at x 174 and 175.
    Bar(s, 174, 0, 176, 199, 0);
    ok = WritePpm(dir + (person == 1 ? "/screen_objects_body.ppm" : "/screen_objects_prof.ppm"), s, CGAC1) && ok;
  }
  // The animals lesson in palette 0 with the Englishman.
  {
    Canvas s = MakeCanvas(320, 200, 1);
    Put(s, englishman, 222, 111);
    // The picture spans x 222 to 317, so this bar overwrites its last two columns and must follow
    // Put.
    Bar(s, 316, 99, 318, 199, 1);
    EllipseOutline(s, 250, 50, 70, 30);
    Line(s, 250, 80, 260, 100, 0);
    Line(s, 254, 80, 260, 100, 0);
    Bar(s, 174, 0, 176, 199, 0);
    ok = WritePpm(dir + "/screen_animals.ppm", s, CGAC0) && ok;
  }
  // The numbers lesson.
  {
    Canvas s = MakeCanvas(320, 200, 3);
    Put(s, teacher, 200, 120);
    EllipseOutline(s, 230, 50, 90, 40);
    Line(s, 230, 90, 240, 110, 0);
    Line(s, 235, 90, 240, 110, 0);
    // The teacher starts at 200,120, so this wipes the picture's columns 0 to 10 from its row 26
    // down.
    Bar(s, 0, 146, 210, 199, 3);
    Bar(s, 0, 154, 200, 198, 1);
    Bar(s, 2, 75, 131, 145, 2);
    ok = WritePpm(dir + "/screen_numbers.ppm", s, CGAC1) && ok;
  }
  return ok;
}

}  // namespace persons
