// Texts brought in from another computer. A teacher's file may be UTF-8
// (an editor's default, with or without a byte-order mark), Windows-1252
// (an older Windows editor) or the course's own CP437 (a text saved by the
// desktop course); it may be a plain text or already in the course's pieces.
// Whatever it is, what is stored is what the course itself would write.
#include "texts/text_import.h"

#include <string_view>

#include "platform/dos.h"
#include "texts/text_files.h"
#include "texts/text_library.h"

namespace {

// Windows-1252's characters at 0x80 to 0x9F (0 where it has none); the
// other bytes are Latin-1, their code points.
constexpr char32_t Windows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The nearest letters for what CP437 lacks: French capitals with accents
// (the code page has only É and Ç), ligatures, a teacher's typography.
struct NearestLetters {
  char32_t point;
  const char* letters;
};
constexpr NearestLetters Nearest[] = {
    {0x00C0, "A"},   {0x00C1, "A"},  {0x00C2, "A"},  {0x00C3, "A"}, {0x00E3, "a"},   {0x00C8, "E"}, {0x00CA, "E"},
    {0x00CB, "E"},   {0x00CC, "I"},  {0x00CD, "I"},  {0x00CE, "I"}, {0x00CF, "I"},   {0x00D2, "O"}, {0x00D3, "O"},
    {0x00D4, "O"},   {0x00D5, "O"},  {0x00F5, "o"},  {0x00D8, "O"}, {0x00F8, "o"},   {0x00D9, "U"}, {0x00DA, "U"},
    {0x00DB, "U"},   {0x00DD, "Y"},  {0x00FD, "y"},  {0x0178, "Y"}, {0x00D0, "D"},   {0x00F0, "d"}, {0x00DE, "Th"},
    {0x00FE, "th"},  {0x0152, "OE"}, {0x0153, "oe"}, {0x0160, "S"}, {0x0161, "s"},   {0x017D, "Z"}, {0x017E, "z"},
    {0x0192, "f"},   {0x2018, "'"},  {0x2019, "'"},  {0x201A, ","}, {0x201B, "'"},   {0x2032, "'"}, {0x201C, "\""},
    {0x201D, "\""},  {0x201E, "\""}, {0x2033, "\""}, {0x2039, "<"}, {0x203A, ">"},   {0x2010, "-"}, {0x2011, "-"},
    {0x2012, "-"},   {0x2013, "-"},  {0x2014, "-"},  {0x2212, "-"}, {0x2026, "..."}, {0x2022, "-"}, {0x20AC, "EUR"},
    {0x02C6, "^"},   {0x02DC, "~"},  {0x2122, "TM"}, {0x2020, "+"}, {0x2021, "+"},   {0x2030, "%"}, {0x00A9, "(c)"},
    {0x00AE, "(R)"}, {0x2009, " "},  {0x202F, " "},  {0x2007, " "}, {0x2002, " "},   {0x2003, " "}, {0x200B, ""},
    {0x00AD, ""},
};

const char* NearestTo(char32_t point) {
  for (const NearestLetters& n : Nearest)
    if (n.point == point) return n.letters;
  return nullptr;
}

// What a learner types on the desktop above ASCII: the code page's accented
// letters, its signs from ¢ to « » (0x80 to 0xAF), ß and °.
bool IsCourseCharacter(unsigned char c) { return (c >= 0x80 && c <= 0xAF) || c == 0xE1 || c == 0xF8; }

// The course's own CP437 file, as the desktop writes it: not UTF-8 (checked
// before), in pieces ended by "\" lines, and no byte above 127 but what a
// learner types. Windows-1252 text has its accented letters higher.
bool IsCourseCp437(const std::string& bytes) {
  bool pieceEnd = false;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i == bytes.size() || bytes[i] == '\n') {
      std::string_view line(bytes.data() + lineStart, i - lineStart);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line == "\\") pieceEnd = true;
      lineStart = i + 1;
    } else if (static_cast<unsigned char>(bytes[i]) >= 0x80 &&
               !IsCourseCharacter(static_cast<unsigned char>(bytes[i]))) {
      return false;
    }
  }
  return pieceEnd;
}

// The file's characters: UTF-8 when it is valid UTF-8, else the course's
// CP437 or Windows-1252.
std::u32string Decode(std::string_view bytes) {
  std::u32string points;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  bool utf8 = true;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t point = 0;
    const std::size_t length = DecodeUtf8(bytes, at, point);
    if (length == 0) {
      utf8 = false;
      break;
    }
    points += point;
    at += length;
  }
  if (utf8) return points;
  points.clear();
  const bool cp437 = IsCourseCp437(std::string(bytes));
  for (unsigned char c : bytes) {
    if (c < 0x80) points += c;
    else if (cp437) points += Cp437ToUnicode(c);
    else if (c < 0xA0) points += Windows1252High[c - 0x80] != 0 ? Windows1252High[c - 0x80] : char32_t(c);
    else points += c;
  }
  return points;
}

// Characters no text holds: controls other than the line ends and the tab
// (a file of another kind, or a text file of two-byte units).
bool IsBinary(const std::u32string& points) {
  for (char32_t p : points) {
    if (p == '\t' || p == '\n' || p == '\r' || p == '\f') continue;
    if (p < 32 || p == 0x7F || (p >= 0x80 && p < 0xA0)) return true;
  }
  return false;
}

// One line into the code page: a tab is a blank, a character the code page
// lacks its nearest letters ("?" when there are none), counted in `replaced`.
Text ToCodePage(const std::u32string& line, int& replaced) {
  Text out;
  for (char32_t p : line) {
    if (p == '\t') {
      out += ' ';
      continue;
    }
    const int code = Cp437Code(p);
    if (code >= 32) {
      out += static_cast<char>(code);
      continue;
    }
    ++replaced;
    const char* letters = NearestTo(p);
    out += letters != nullptr ? letters : "?";
  }
  return out;
}

// The file's lines: LF, CR LF and a lone CR each end one; the end of the
// file after a line end starts no further line.
std::vector<std::u32string> SplitLines(const std::u32string& points) {
  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t p = points[i];
    if (p == '\r' && i + 1 < points.size() && points[i + 1] == '\n') continue;
    if (p == '\n' || p == '\r' || p == '\f') lines.emplace_back();
    else lines.back() += p;
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

bool IsBlank(const Text& line) { return line.find_first_not_of(' ') == Text::npos; }

// A line of a plain text in lines of at most 16 characters, broken between
// words; a longer word is broken every 16 characters.
void WrapLine(const Text& line, std::vector<Text>& out) {
  Text current;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == Text::npos) break;
    std::size_t end = line.find(' ', start);
    if (end == Text::npos) end = line.size();
    Text word = line.substr(start, end - start);
    at = end;
    while (word.size() > TextLineMax) {
      if (!current.empty()) out.push_back(current);
      current.clear();
      out.push_back(word.substr(0, TextLineMax));
      word = word.substr(TextLineMax);
    }
    if (current.empty()) current = word;
    else if (current.size() + 1 + word.size() <= TextLineMax) current += " " + word;
    else {
      out.push_back(current);
      current = word;
    }
  }
  if (!current.empty()) out.push_back(current);
}

std::string Number(std::size_t n) { return std::to_string(n); }

void Refuse(TextImport& text, const std::string& reason) {
  text.refused = true;
  text.reason = reason;
  text.lines.clear();
}

// A plain text: each of its lines wrapped, blank lines left out, the lines
// shared out over the four pieces (four to a piece when there are sixteen)
// so that no piece of the exercise is left empty.
void LayOutPlainText(const std::vector<Text>& source, TextImport& text) {
  std::vector<Text> lines;
  for (const Text& line : source)
    if (!IsBlank(line)) WrapLine(line, lines);
  if (lines.size() < static_cast<std::size_t>(PieceCount)) {
    Refuse(text, "le texte est trop court : il faut au moins 4 lignes, une par morceau");
    return;
  }
  const std::size_t most = PieceCount * PieceLines;
  if (lines.size() > most) {
    lines.resize(most);
    text.cut = true;
  }
  text.laidOut = true;
  std::size_t next = 0;
  for (int p = 0; p < PieceCount; ++p) {
    const std::size_t count =
        lines.size() / PieceCount + (static_cast<std::size_t>(p) < lines.size() % PieceCount ? 1 : 0);
    for (std::size_t l = 0; l < count; ++l) text.lines.push_back(lines[next++]);
    text.lines.push_back(Text("\\"));
  }
}

// A text already in pieces ended by "\" lines: kept line for line, the
// pieces past the fourth left out.
void TakeCoursePieces(const std::vector<Text>& source, TextImport& text) {
  int piece = 0;  // the piece being read, from 0
  int lines = 0;  // its lines so far
  for (const Text& line : source) {
    if (piece == PieceCount) {
      text.cut = true;
      break;
    }
    text.lines.push_back(line);
    if (line == "\\") {
      ++piece;
      lines = 0;
    } else if (++lines > PieceLines) {
      Refuse(text, "le morceau " + Number(piece + 1) + " a plus de 4 lignes");
      return;
    } else if (line.size() > TextLineMax) {
      Refuse(text, "la ligne " + Number(lines) + " du morceau " + Number(piece + 1) + " a plus de 16 caractères");
      return;
    }
  }
  if (lines > 0) text.lines.push_back(Text("\\"));  // the last piece had no end
}

Text WorkPath() { return Text("stexte\\import.txt.tmp"); }

// The listed name of the text called `name` (DOS capitals), or "".
Text ListedName(const Text& name) {
  SearchRec rec;
  if (FindFirst(Text("STEXTE\\") + name + ".TXT", FaArchive, rec) != 0) return Text();
  return rec.name.size() > 4 ? rec.name.substr(0, rec.name.size() - 4) : rec.name;
}

int CountTexts() {
  SearchRec rec;
  int count = 0;
  for (int found = FindFirst(Text("STEXTE\\*.TXT"), FaArchive, rec); found == 0; found = FindNext(rec)) ++count;
  return count;
}

std::string Answer(const char* outcome, const Text& name, const std::string& said) {
  return std::string(outcome) + "\t" + ToUtf8(name) + "\t" + said;
}

}  // namespace

TextImport PrepareTextImport(const std::string& fileName, const std::string& bytes) {
  TextImport text;
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  std::string extension = base.size() >= 4 ? base.substr(base.size() - 4) : std::string();
  for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (extension != ".TXT") {
    Refuse(text, "ce n'est pas un fichier .TXT");
    return text;
  }
  int nameReplaced = 0;
  text.name = ToCodePage(Decode(base.substr(0, base.size() - 4)), nameReplaced);
  text.nameChanged = nameReplaced > 0;
  // The course's own name rule, device names (CON, NUL ...) included.
  if (!IsValidTextName(text.name)) {
    Refuse(text, "le nom doit avoir de 1 à 8 lettres (lettres accentuées, - et _ compris)");
    return text;
  }
  if (bytes.size() > ImportBytesMax) {
    Refuse(text, "le fichier est trop grand pour être un texte");
    return text;
  }

  std::u32string points = Decode(bytes);
  while (!points.empty() && points.back() == 0x1A) points.pop_back();  // DOS's end of file
  if (!points.empty() && points.front() == 0xFEFF) points.erase(0, 1);
  if (IsBinary(points)) {
    Refuse(text, "ce n'est pas un fichier texte");
    return text;
  }
  std::vector<Text> source;
  bool inPieces = false;
  bool empty = true;
  for (const std::u32string& line : SplitLines(points)) {
    source.push_back(ToCodePage(line, text.replaced));
    if (source.back() == "\\") inPieces = true;
    else if (!IsBlank(source.back())) empty = false;
  }
  if (empty) {
    Refuse(text, "le fichier est vide");
    return text;
  }
  if (inPieces) TakeCoursePieces(source, text);
  else LayOutPlainText(source, text);
  return text;
}

int StoreImportedText(const TextImport& text) {
  std::string bytes;
  for (const Text& line : text.lines) bytes += line + "\r\n";
  // A work file of this run's own, made new and never through a link, then
  // put in place in one step: two tabs or runs importing at once never
  // write into one another's, and a failure leaves the old text whole.
  return DosSaveFile(TextFilePath(text.name), WorkPath(), bytes);
}

std::string ImportHostFile(const HostFile& file) {
  const TextImport text = PrepareTextImport(file.name, file.bytes);
  std::string refusal = text.reason;
  Text existing;
  if (!text.refused) {
    if (MakeTextDirectory() != 0) {
      refusal = "le dossier des textes ne peut pas être fait";
    } else {
      existing = ListedName(text.name);
      if (!existing.empty() && !file.replace) return Answer("exists", existing, std::string());
      if (existing.empty() && CountTexts() >= TextsShownWhole) {
        refusal = "la liste a déjà ";
        refusal += Number(TextsShownWhole);
        refusal += " textes, le plus qu'elle peut montrer : efface d'abord un texte";
      } else if (StoreImportedText(text) != 0) {
        refusal = "le texte n'a pas pu être enregistré";
      }
    }
  }
  std::string said;
  if (!refusal.empty()) {
    said = "refusé, ";
    said += refusal;
    return Answer("refused", text.name, said);
  }
  const Text listed = ListedName(text.name);
  said = existing.empty() ? "importé comme " : "a remplacé ";
  said += ToUtf8(listed);
  if (text.laidOut) said += " ; mis en lignes de 16 caractères et en 4 morceaux";
  if (text.cut) said += " ; trop long : seuls les 4 premiers morceaux sont gardés";
  if (text.replaced > 0) {
    said += " ; ";
    said += Number(static_cast<std::size_t>(text.replaced));
    said += text.replaced == 1 ? " caractère remplacé" : " caractères remplacés";
    said += " par des lettres proches";
  }
  return Answer(existing.empty() ? "imported" : "replaced", listed, said);
}
