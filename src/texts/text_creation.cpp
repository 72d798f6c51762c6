// The texts menu and the writing of a text: a name, then four pieces of four
// lines typed into the frames on the left, each line on the disk as soon as
// it is typed (in a file of its own until the text is done).
#include "pictures/pictures.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "texts/text_files.h"
#include "texts/text_library.h"
#include "texts/reorder.h"
#include "texts/text_screen.h"
#include "texts/texts.h"

namespace {

// A complete text: four pieces of four lines of at most 16 letters and CR LF,
// each piece followed by "\" and CR LF.
constexpr long long TextFileRoom = 4 * (4 * 18 + 3);

void ClearMessageArea() { Bar(180, 140, 300, 170); }

// The name would leave STEXTE, DOS would refuse it, or something that is not
// a text (a folder, a link) stands there: said for a second in the
// confirmation's place, then the name is asked again.
void ShowRefusedName() {
  ClearMessageArea();
  SetColor(ColourHighlight);
  OutTextXY(180, 150, Text("NOM INVALIDE"));
  Delay(1000);
  ClearMessageArea();
  SetColor(ColourBlack);
}

void WriteTextLine(DosFile& file, const Text& line, const Text& path) {
  const int written = DosWriteLine(file, line);
  if (written != 0) RunError(written, "CreateText", path);
}

// The typed text, on the disk, takes the place of the text of that name (if
// there was one) only now: a run stopped while typing leaves the old text
// whole, and a power cut leaves the old text or the new one.
void FinishTextFile(DosFile& file, const Text& path) {
  const int committed = DosCommit(file, path);
  if (committed != 0) RunError(committed, "CreateText", path);
}

}  // namespace

bool Confirm() {
  for (;;) {
    ClearMessageArea();
    SetColor(ColourHighlight);
    OutTextXY(180, 150, Text("confirmation"));
    OutTextXY(180, 160, Text("(o/n)?"));
    const Text answer = ReadWordAnswer(240, 160, 1).text;
    const bool yes = answer == "o" || answer == "O";
    ClearMessageArea();
    if (yes || answer == "n" || answer == "N") return yes;
  }
}

void CreateText() {
  // A first text on a new machine needs the directory.
  EnsureTextDirectory();
  if (DiskFree(0) < TextFileRoom) {
    SetFillStyle(SolidFill, ColourBlack);
    SetColor(ColourPaper);
    Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    OutTextXY(30, 100, Text("PAS ASSEZ DE PLACE SUR LE DISQUE"));
    WaitKey();
    return;
  }
  ShowGenePicture();

  SetFillStyle(SolidFill, ColourPaper);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(ColourBlack);
  OutTextXY(180, 70, Text("nom du fichier:"));
  OutTextXY(180, 80, Text("sans suffixe:"));
  OutTextXY(180, 100, Text("-"));

  Text name;
  for (;;) {
    Bar(190, 90, 280, 110);
    const AnswerEntry entry = ReadWordAnswer(190, 100, TextNameMax);
    if (entry.key == KeyEsc) return;
    name = entry.text;
    if (!IsValidTextName(name)) {
      ShowRefusedName();
      continue;
    }
    if (!Confirm()) continue;
    // Found now, not after sixteen lines typed for nothing.
    if (DosCheckReplaceable(TextFilePath(name)) == DosOk) break;
    ShowRefusedName();
  }

  ClearMessageArea();
  OutTextXY(180, 150, Text("TAPE TON"));
  OutTextXY(180, 160, Text("TEXTE"));

  const Text path = TextFilePath(name);
  const Text unfinished = UnfinishedTextPath();
  DosFile file;
  const int created = DosCreateUnique(unfinished, file);
  if (created != 0) RunError(created, "CreateText", unfinished);
  for (int p = 0; p < PieceCount; ++p) DrawPieceFrame(p, ColourHighlight);

  for (int p = 0; p < PieceCount; ++p) {
    for (int l = 0; l < PieceLines; ++l) {
      const int y = 16 + 40 * p + 10 * l;
      SetColor(ColourBlack);
      Bar(12, y - 1, 140, y + 8);
      const AnswerEntry line = ReadTextLineAnswer(12, y - 1, TextLineMax);
      if (line.key == KeyEsc) {
        // What was typed before is the text.
        FinishTextFile(file, path);
        return;
      }
      WriteTextLine(file, line.text, unfinished);
    }
    WriteTextLine(file, Text("\\"), unfinished);
    // The band of the fourth line covered the frame's bottom edge.
    DrawPieceFrame(p, ColourHighlight);
  }
  FinishTextFile(file, path);
}

void DeleteText() {
  const std::optional<Text> name = DeleteTextDialog();
  if (!name) return;
  const Text path = TextFilePath(*name);
  const int erased = DosErase(path);
  if (erased != 0) RunError(erased, "DeleteText", path);
}

void TextsMenu() {
  LessonScope scope;
  MenuItems items;
  SetMenuItems(items, {"1 CHARGER", "2 CREER ", "3 EFFACER", "4 FIN", "LES TEXTES"});
  int choice = 0;
  do {
    ShowBackdrop();
    choice = RunMenu(160, 10, 5, items);
    switch (choice) {
      case 1: {
        const QuizScore score = RunReorderExercise();
        if (!score.left) ShowQuizScore(score);
        break;
      }
      case 2: CreateText(); break;
      case 3: DeleteText(); break;
      default: break;
    }
  } while (choice != 4);
}
