// The nineteen pointer lines of the body lesson (label to part, both ends
// included), in the order they are toggled. The body picture's drawing tool
// reads the same table, so that the picture is drawn for the lines that
// cross it.
#pragma once

struct PointerLine {
  int x1, y1, x2, y2;
};

inline constexpr PointerLine PointerLines[19] = {
    {170, 16, 175, 16},   {170, 16, 170, 70},   {170, 70, 175, 70},   {298, 31, 260, 31},   {298, 51, 268, 51},
    {298, 63, 248, 63},   {220, 56, 243, 56},   {220, 70, 250, 70},   {293, 76, 259, 76},   {293, 89, 266, 89},
    {210, 95, 243, 95},   {196, 120, 220, 120}, {209, 128, 209, 124}, {297, 129, 302, 129}, {302, 180, 297, 180},
    {302, 129, 302, 180}, {273, 155, 263, 155}, {233, 145, 243, 145}, {196, 180, 220, 180},
};
