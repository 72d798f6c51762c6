// Writes the persons' pictures into the directory named on the command line:
//   lexitut_art_persons OUTDIR [--preview PREVIEWDIR]
// The preview (PPM files, 3x) shows each picture and the screens that use it.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "persons.h"
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "preview.h"

namespace {

// Names the path on stderr when it fails. The directory must already exist, since ofstream creates
// none.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the buffer before the stream is tested, so a write that fails only then, as on
  // a full disk, still counts as a failure.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool WritePicture(const std::string& dir, const char* name, const persons::Canvas& canvas, int mode) {
  return WriteFile(dir + "/" + name, EncodePcx(canvas.width, canvas.height, canvas.pixels.data(), mode));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
    std::fprintf(stderr, "usage: %s OUTDIR [--preview PREVIEWDIR]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const persons::Canvas body = persons::DrawBody();
  const persons::Canvas teacher = persons::DrawTeacher();
  const persons::Canvas englishman = persons::DrawEnglishman();
  bool ok = true;
  // Each write stands to the left of && ok, so it runs even after an earlier failure, and ok stays
  // false once it has become false.
  for (const persons::BodyPart& part : persons::BodyParts)
    ok = WritePicture(out, part.file, persons::Cut(body, part.x, part.y, part.width, part.height), CGAC1) && ok;
  ok = WritePicture(out, "prof.pcc", teacher, CGAC1) && ok;
  ok = WritePicture(out, "anglais.pcc", englishman, CGAC0) && ok;
  // Testing argc is enough to reach argv[3], because the check at the top lets only 2 or 4
  // through.
  if (ok && argc == 4) ok = persons::WritePreviews(argv[3], body, teacher, englishman);
  return ok ? 0 : 1;
}
