// The contact sheet of the installation's pictures: every picture of a
// picture directory, decoded with the course's own decoder, at twice its
// size in the palette the course shows it in, with its name and palette.
//   lexitut_art_sheet PICTURE_DIR OUTPUT.png
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/text.h"
#include "vocabulary/object_items.h"
#include "vocabulary/object_lessons.h"

namespace {

struct Entry {
  std::string file;  // host name in the directory
  int mode;
};

// The pictures in the order of the sheet, each with the palettes it is shown in.
std::vector<Entry> SheetOrder(const std::vector<std::string>& files) {
  std::vector<Entry> order;
  std::vector<std::string> used;
  auto take = [&](const std::string& name, std::vector<int> modes) {
    for (const std::string& f : files) {
      if (Cp437(f) != Cp437(name) && f != name) continue;
      for (int m : modes) order.push_back({f, m});
      used.push_back(f);
      return;
    }
  };
  take("quimbel.pcx", {CGAC0});
  take("pres.pcx", {CGAC1});
  take("zelmor.pcc", {CGAC1});
  take("couleur.pcx", {CGAC0, CGAC1});
  take("som.pcx", {CGAC1});
  take("gene.pcx", {CGAC0});
  take("anglais.pcc", {CGAC0});
  take("prof.pcc", {CGAC1});
  take("haut_cor.pcc", {CGAC1});
  take("milieu_c.pcc", {CGAC1});
  take("bas_corp.pcc", {CGAC1});
  // The object pictures in item order, named as the lessons name them (the
  // first eight letters of the French word) and in the palette they are shown in.
  for (const ObjectItem& item : ObjectItems)
    take(ToUtf8(ObjectPictureName(item)).substr(8), {item.pictureMode == 1 ? CGAC1 : CGAC0});  // without "anglpic\"
  for (const std::string& f : files)
    if (std::find(used.begin(), used.end(), f) == used.end()) order.push_back({f, CGAC1});
  return order;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

Picture Decode(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool large = path.extension() == ".pcx" || path.filename() == "anglais.pcc";
  const std::size_t size = large ? ImageBufferSize : SmallImageBufferSize;
  if (file.size() > size) file.resize(size);  // as the course reads it
  std::vector<uint8_t> image(size, 0);
  Picture p;
  DecodePictureBytes(file.data(), file.size(), size - 1, image.data(), p.width, p.height);
  const int rowBytes = p.width / 4;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.pixels.push_back(image[4 + std::size_t(y) * rowBytes + x / 4] >> (6 - 2 * (x % 4)) & 3);
  return p;
}

struct Sheet {
  int width, height;
  std::vector<uint32_t> rgb;
  void Put(int x, int y, uint32_t c) {
    if (x >= 0 && x < width && y >= 0 && y < height) rgb[std::size_t(y) * width + x] = c;
  }
};

// A line of text in the course's 8x8 font.
void Label(Sheet& sheet, int x, int y, const std::string& utf8, uint32_t colour) {
  int driver = CGA, mode = CGAC1;
  InitGraph(driver, mode, "");
  SetColor(3);
  OutTextXY(0, 0, Cp437(utf8));
  const uint8_t* screen = FrameBuffer();
  for (int py = 0; py < 8; ++py)
    for (int px = 0; px < 320; ++px)
      if (screen[py * ScreenWidth + px]) sheet.Put(x + px, y + py, colour);
}

bool WritePng(const std::string& name, const Sheet& sheet) {
  FILE* out = std::fopen(name.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, png_uint_32(sheet.width), png_uint_32(sheet.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(sheet.width) * 3);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const uint32_t c = sheet.rgb[std::size_t(y) * sheet.width + x];
      row[3 * x] = png_byte(c >> 16);
      row[3 * x + 1] = png_byte(c >> 8);
      row[3 * x + 2] = png_byte(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lexitut_art_sheet PICTURE_DIR OUTPUT.png\n";
    return 2;
  }
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(argv[1])) {
    const std::string ext = e.path().extension().string();
    if (ext == ".pcx" || ext == ".pcc") files.push_back(e.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  const std::vector<Entry> order = SheetOrder(files);

  // Flow layout: cells side by side, a new row when the next one does not fit.
  constexpr int SheetWidth = 1328, Margin = 16, LabelHeight = 20;
  struct Cell {
    Entry entry;
    Picture picture;
    int x, y;
  };
  std::vector<Cell> cells;
  int x = Margin, y = Margin, rowHeight = 0;
  for (const Entry& e : order) {
    Picture p = Decode(fs::path(argv[1]) / e.file);
    const int w = std::max({2 * p.width, 8 * int(Cp437(e.file).size()), 72});
    if (x + w > SheetWidth - Margin && x > Margin) {
      x = Margin;
      y += rowHeight + Margin;
      rowHeight = 0;
    }
    cells.push_back({e, std::move(p), x, y});
    x += w + Margin;
    rowHeight = std::max(rowHeight, 2 * cells.back().picture.height + LabelHeight);
  }
  Sheet sheet{SheetWidth, y + rowHeight + Margin, {}};
  sheet.rgb.assign(std::size_t(sheet.width) * sheet.height, 0xB0B0B0);
  for (const Cell& c : cells) {
    for (int py = 0; py < c.picture.height; ++py)
      for (int px = 0; px < c.picture.width; ++px) {
        const uint32_t colour = PaletteColour(c.entry.mode, c.picture.pixels[std::size_t(py) * c.picture.width + px]);
        for (int k = 0; k < 4; ++k) sheet.Put(c.x + 2 * px + k % 2, c.y + LabelHeight + 2 * py + k / 2, colour);
      }
    Label(sheet, c.x, c.y, c.entry.file, 0x000000);
    Label(sheet, c.x, c.y + 9, "palette " + std::to_string(c.entry.mode), 0x404040);
  }
  if (!WritePng(argv[2], sheet)) {
    std::cerr << "lexitut_art_sheet: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
