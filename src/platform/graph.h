// Graphics: a 320 x 200 four-colour CGA framebuffer with BGI-style
// primitives. Program code draws only through these calls; the backends
// (window, headless) only present the framebuffer.
#pragma once
#include <cstdint>
#include "platform/text.h"

enum { CGA = 1 };
enum { CGAC0 = 0, CGAC1 = 1 };
enum { NormWidth = 1, ThickWidth = 3 };
enum { SolidLn = 0 };
enum { EmptyFill = 0, SolidFill = 1, InterleaveFill = 9 };
enum { DefaultFont = 0, TriplexFont = 1, SmallFont = 2, SansSerifFont = 3, GothicFont = 4 };
enum { HorizDir = 0 };
enum { NormalPut = 0 };

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

// Starts (or restarts) the screen: clears it, selects the palette of the mode
// (0 or 1) and resets the drawing state to the defaults (colour 3, SolidFill
// in colour 3, SolidLn thickness 1, default font size 1, position 0,0).
// There is one screen, CGA's: the driver and its path are not read.
void InitGraph(int& driver, int& mode, const Text& driverPath);
void CloseGraph();
int GetGraphMode();
int GetMaxX();  // 319
int GetMaxY();  // 199

void SetColor(int colour);
int GetColor();
void SetFillStyle(int pattern, int colour);
// Every line is solid: only the thickness counts.
void SetLineStyle(int style, unsigned pattern, int thickness);
// Text is written across only: the direction is not read.
void SetTextStyle(int font, int direction, int size);

void Bar(int x1, int y1, int x2, int y2);        // both corners included, no outline
void Rectangle(int x1, int y1, int x2, int y2);  // current colour and line style
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineRel(int dx, int dy);
// Angles in degrees, counter-clockwise from 3 o'clock; 0..360 is whole.
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
// Fills the region connected to (x, y) that is bounded by `border`, with the
// current fill style and colour.
void FloodFill(int x, int y, int border);
int GetPixel(int x, int y);  // 0 outside the screen
void PutPixel(int x, int y, int colour);
void OutTextXY(int x, int y, const Text& text);  // top-left justified
int TextWidth(const Text& text);
int TextHeight(const Text& text);  // the font's height, whatever the text
// `image` in the CGA image layout: width-1 and height-1 as 16-bit little
// endian, then rows of width/4 bytes, two bits a pixel, leftmost highest.
// Always copied over the screen (NormalPut), whatever `op`.
void PutImage(int x, int y, const uint8_t* image, int op);
// Makes a stroked font available; fonts selected before then draw in the
// default font at size 1. Returns the font number.
int RegisterBGIfont(int font);

// --- for backends, tests and tools -------------------------------------
const uint8_t* FrameBuffer();                 // ScreenWidth*ScreenHeight palette indices
uint32_t PaletteColour(int mode, int index);  // 0xRRGGBB
