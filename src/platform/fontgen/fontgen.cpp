// lexitut_fontgen: writes the C++ font tables of the graphics layer.
//
//   lexitut_fontgen OUT.cpp --psf FONT.psf.gz... --jhf TRIPLEX SMALL SANS GOTHIC
//
// The 8 x 8 screen font is assembled from console fonts (PSF 1 or 2, gzip
// compressed or not, with a Unicode table): each CP437 code takes the glyph
// that the first font listed maps to its Unicode point. The stroked fonts are
// Hershey fonts in the ".jhf" layout, one glyph a line for the codes 32 up.
#include <zlib.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fontgen/cp437_table.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "lexitut_fontgen: %s\n", message.c_str());
  std::exit(1);
}

std::vector<uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) Fail("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t chunk[65536];
  int n;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  if (n < 0) Fail("cannot decompress " + path);
  gzclose(file);
  return data;
}

struct ConsoleFont {
  std::string path;
  int height = 0;
  int width = 0;
  int bytesPerGlyph = 0;
  std::vector<uint8_t> data;
  size_t glyphOffset = 0;
  std::map<char32_t, int> glyphOf;         // Unicode point -> glyph index
  std::map<char32_t, int> primaryGlyphOf;  // only the first point each glyph names
};

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of a PSF 2 Unicode table.
char32_t NextUtf8(const std::vector<uint8_t>& d, size_t& at) {
  uint8_t b = d[at++];
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int i = 0; i < extra && at < d.size(); ++i) cp = cp << 6 | (d[at++] & 0x3F);
  return cp;
}

ConsoleFont LoadConsoleFont(const std::string& path) {
  ConsoleFont font;
  font.path = path;
  font.data = ReadGzip(path);
  const std::vector<uint8_t>& d = font.data;
  size_t glyphCount = 0;
  size_t table = 0;
  bool psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    uint8_t mode = d[2];
    font.height = d[3];
    font.width = 8;
    font.bytesPerGlyph = font.height;
    glyphCount = (mode & 1) ? 512 : 256;
    font.glyphOffset = 4;
    if (!(mode & 0x06)) Fail(path + " has no Unicode table");
    table = font.glyphOffset + glyphCount * font.bytesPerGlyph;
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572) {
    psf2 = true;
    font.glyphOffset = Le32(d, 8);
    if (!(Le32(d, 12) & 1)) Fail(path + " has no Unicode table");
    glyphCount = Le32(d, 16);
    font.bytesPerGlyph = Le32(d, 20);
    font.height = Le32(d, 24);
    font.width = Le32(d, 28);
    table = font.glyphOffset + glyphCount * font.bytesPerGlyph;
  } else {
    Fail(path + " is not a PSF console font");
  }
  if (font.width != 8 || font.height != 8) Fail(path + " is not an 8 x 8 font");
  if (table > d.size()) Fail(path + " is truncated");
  size_t at = table;
  for (size_t glyph = 0; glyph < glyphCount && at < d.size(); ++glyph) {
    bool inSequence = false;  // a combining sequence names no single point
    bool first = true;        // later points are look-alikes borrowing the glyph
    while (at < d.size()) {
      char32_t cp;
      if (psf2) {
        if (d[at] == 0xFF) {
          ++at;
          break;
        }
        if (d[at] == 0xFE) {
          ++at;
          inSequence = true;
          continue;
        }
        cp = NextUtf8(d, at);
      } else {
        if (at + 1 >= d.size()) {
          at = d.size();
          break;
        }
        cp = d[at] | d[at + 1] << 8;
        at += 2;
        if (cp == 0xFFFF) break;
        if (cp == 0xFFFE) {
          inSequence = true;
          continue;
        }
      }
      if (inSequence) continue;
      if (!font.glyphOf.count(cp)) font.glyphOf[cp] = int(glyph);
      if (first && !font.primaryGlyphOf.count(cp)) font.primaryGlyphOf[cp] = int(glyph);
      first = false;
    }
  }
  return font;
}

// The few CP437 symbols that no 8 x 8 console font of the distribution
// carries, or carries only as a copy of another code's glyph (the Greek
// letters of the VGA8 fonts), drawn for this project.
struct DrawnGlyph {
  int code;
  uint8_t rows[8];
};
constexpr DrawnGlyph kDrawnGlyphs[] = {
    {158, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // peseta sign
    {169, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // reversed not sign
    {236, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {239, {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // intersection
    {240, {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},  // identical to
    {224, {0x00, 0x00, 0x76, 0xDC, 0xCC, 0xDC, 0x76, 0x00}},  // alpha
    {226, {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // capital gamma
    {233, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // capital theta
    {234, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // capital omega
    {237, {0x00, 0x10, 0x7C, 0xD6, 0xD6, 0x7C, 0x10, 0x00}},  // phi
};

// The console fonts give the circumflex a flat, wide cap that reads as a
// macron on a small screen; French learners need a pointed one.
constexpr DrawnGlyph kRedrawnGlyphs[] = {
    {131, {0x30, 0x48, 0x78, 0x0C, 0x7C, 0xCC, 0x76, 0x00}},  // a circumflex
    {136, {0x38, 0x44, 0x7C, 0xC6, 0xFE, 0xC0, 0x7C, 0x00}},  // e circumflex
    {140, {0x18, 0x24, 0x38, 0x18, 0x18, 0x18, 0x3C, 0x00}},  // i circumflex
    {147, {0x38, 0x44, 0x7C, 0xC6, 0xC6, 0xC6, 0x7C, 0x00}},  // o circumflex
    {150, {0x30, 0x48, 0x00, 0xCC, 0xCC, 0xCC, 0x76, 0x00}},  // u circumflex
};

struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::pair<int, int>> points;  // x == -128: pen up
};

struct HersheyFont {
  std::string path;
  std::vector<HersheyGlyph> glyphs;
};

HersheyFont LoadHershey(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot open " + path);
  HersheyFont font;
  font.path = path;
  std::string line;
  std::string pending;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 10) continue;
    // Columns 6-8 give the number of coordinate pairs, the bounds included;
    // a glyph longer than one line continues on the next.
    pending = line;
    int pairs = std::stoi(pending.substr(5, 3));
    while (int(pending.size()) < 8 + 2 * pairs && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pending += line;
    }
    if (int(pending.size()) < 8 + 2 * pairs) Fail(path + ": glyph data ends early");
    HersheyGlyph glyph;
    glyph.left = pending[8] - 'R';
    glyph.right = pending[9] - 'R';
    for (int i = 1; i < pairs; ++i) {
      char cx = pending[8 + 2 * i];
      char cy = pending[9 + 2 * i];
      if (cx == ' ' && cy == 'R') {
        glyph.points.push_back({-128, -128});
      } else {
        glyph.points.push_back({cx - 'R', cy - 'R'});
      }
    }
    // A glyph whose bounds leave it no width (triplex "J" in some copies)
    // gets bounds from its strokes.
    if (glyph.right <= glyph.left && !glyph.points.empty()) {
      int minX = 127, maxX = -127;
      for (auto [x, y] : glyph.points) {
        if (x == -128) continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
      glyph.left = minX - 3;
      glyph.right = maxX + 3;
    }
    font.glyphs.push_back(glyph);
  }
  if (font.glyphs.size() < 95) Fail(path + " has fewer than 95 glyphs");
  return font;
}

int MinY(const HersheyGlyph& g, bool top) {
  int best = top ? 127 : -127;
  for (auto [x, y] : g.points) {
    if (x == -128) continue;
    best = top ? std::min(best, y) : std::max(best, y);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: lexitut_fontgen OUT.cpp --psf FILE... --jhf FILE FILE FILE FILE");
  std::string outPath = argv[1];
  std::vector<std::string> psf, jhf;
  std::vector<std::string>* list = nullptr;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--psf") list = &psf;
    else if (arg == "--jhf") list = &jhf;
    else if (list != nullptr) list->push_back(arg);
    else Fail("unexpected argument " + arg);
  }
  if (psf.empty()) Fail("no console font given");
  if (jhf.size() != 4) Fail("four Hershey fonts are needed: triplex, small, sans-serif, gothic");

  std::vector<ConsoleFont> consoleFonts;
  for (const std::string& path : psf) consoleFonts.push_back(LoadConsoleFont(path));

  std::ostringstream out;
  out << "// Generated by lexitut_fontgen; do not edit.\n"
      << "#include \"platform/fontgen/font_tables.h\"\n\n"
      << "namespace fonttables {\n\n"
      << "const uint8_t kDefaultGlyphs[256][8] = {\n";
  uint8_t glyphs[256][8] = {};
  bool have[256] = {};
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    char32_t cp = cp437::kGlyphUnicode[code];
    uint8_t* rows = glyphs[code];
    bool found = cp == 0 || cp == 0x20 || cp == 0xA0;  // blanks
    // A glyph drawn for the point itself first, then one that a font lends
    // it as a look-alike, then look-alike points.
    std::vector<char32_t> wanted = {cp};
    if (cp == 0x25BA) wanted.insert(wanted.end(), {0x25B6, 0x25B8});
    if (cp == 0x25C4) wanted.insert(wanted.end(), {0x25C0, 0x25C2});
    for (char32_t point : wanted) {
      for (bool primary : {true, false}) {
        for (const ConsoleFont& font : consoleFonts) {
          if (found) break;
          const std::map<char32_t, int>& table = primary ? font.primaryGlyphOf : font.glyphOf;
          auto it = table.find(point);
          if (it == table.end()) continue;
          const uint8_t* glyph =
              font.data.data() + font.glyphOffset + size_t(it->second) * font.bytesPerGlyph;
          std::memcpy(rows, glyph, 8);
          found = true;
          have[code] = true;
          if (!primary)
            std::fprintf(stderr, "lexitut_fontgen: CP437 %d (U+%04X) takes a look-alike glyph\n",
                         code, unsigned(point));
        }
      }
    }
    if (!found) {
      char buf[32];
      std::snprintf(buf, sizeof buf, " %d (U+%04X)", code, unsigned(cp));
      missing += buf;
    }
  }
  // Our own drawing replaces a missing glyph, or one that is a copy of
  // another code's.
  for (const DrawnGlyph& drawn : kDrawnGlyphs) {
    bool copy = false;
    for (int other = 0; other < 256 && have[drawn.code]; ++other)
      copy = copy || (other != drawn.code && have[other] &&
                      std::memcmp(glyphs[other], glyphs[drawn.code], 8) == 0);
    if (have[drawn.code] && !copy) continue;
    if (!have[drawn.code]) {
      char buf[32];
      std::snprintf(buf, sizeof buf, " %d (U+%04X)", drawn.code,
                    unsigned(cp437::kGlyphUnicode[drawn.code]));
      const size_t at = missing.find(buf);
      if (at != std::string::npos) missing.erase(at, std::strlen(buf));
    }
    std::memcpy(glyphs[drawn.code], drawn.rows, 8);
    have[drawn.code] = true;
  }
  for (const DrawnGlyph& drawn : kRedrawnGlyphs) std::memcpy(glyphs[drawn.code], drawn.rows, 8);
  if (!missing.empty()) Fail("no console font given has a glyph for the CP437 codes" + missing);
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int r = 0; r < 8; ++r) out << (r ? ", " : "") << int(glyphs[code][r]);
    out << "},  // " << code << "\n";
  }
  out << "};\n\n";

  std::vector<std::string> metrics;
  for (size_t f = 0; f < jhf.size(); ++f) {
    HersheyFont font = LoadHershey(jhf[f]);
    std::vector<int> points;
    out << "static const StrokeGlyph kGlyphs" << f << "[kStrokeGlyphCount] = {\n";
    for (int i = 0; i < 95; ++i) {
      const HersheyGlyph& g = font.glyphs[i];
      out << "    {" << g.left << ", " << g.right << ", " << points.size() / 2 << ", "
          << g.points.size() << "},\n";
      for (auto [x, y] : g.points) {
        points.push_back(x);
        points.push_back(y);
      }
    }
    out << "};\n";
    out << "static const int8_t kPoints" << f << "[] = {";
    for (size_t i = 0; i < points.size(); ++i) out << (i % 20 ? " " : "\n    ") << points[i] << ",";
    out << "\n};\n\n";
    const HersheyGlyph& h = font.glyphs['H' - 32];
    int descent = MinY(h, false);
    for (char c : std::string("gjpqy"))
      descent = std::max(descent, MinY(font.glyphs[c - 32], false));
    metrics.push_back(std::to_string(MinY(h, true)) + ", " + std::to_string(MinY(h, false)) + ", " +
                      std::to_string(descent));
  }
  out << "const StrokeFont kStrokeFonts[4] = {\n";
  for (size_t f = 0; f < 4; ++f)
    out << "    {kGlyphs" << f << ", kPoints" << f << ", " << metrics[f] << "},\n";
  out << "};\n\n}  // namespace fonttables\n";

  std::ofstream file(outPath, std::ios::binary);
  file << out.str();
  if (!file) Fail("cannot write " + outPath);
  return 0;
}
