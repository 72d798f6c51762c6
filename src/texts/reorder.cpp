// The reordering exercise: the four pieces of a saved text shown shuffled in
// the frames on the left, picked back in their order and rebuilt on the right.
#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "widgets/quiz.h"
#include "widgets/widgets.h"
#include "texts/text_files.h"
#include "texts/text_library.h"
#include "texts/reorder.h"
#include "texts/text_screen.h"

namespace {

void ShowVerdict(const Text& verdict) {
  SetFillStyle(SolidFill, ColourPaper);
  Bar(200, 176, 290, 187);
  SetColor(ColourHighlight);
  OutTextXY(200, 180, verdict);
  SetColor(ColourBlack);
}

}  // namespace

int SelectPiece(const Text (&shownPieces)[PieceCount]) {
  int current = 0;
  int previous = 0;
  DrawPieceFrame(0, ColourHighlight);
  do {
    if (previous != current) {
      DrawPieceFrame(previous, ColourPaper);
      DrawPieceFrame(current, ColourHighlight);
    }
    SetSpokenText(shownPieces[current]);
    // The scan code of an extended key is read as a code of its own, so the
    // letters with the arrows' codes move the marker too.
    LastKey = ReadKey();
    previous = current;
    const uint8_t key = MenuDigitKey(LastKey);  // 8 and 2 from a French keyboard's top row too
    if (key == ScanUp || key == ScanLeft || key == '8') {
      if (current != 0) --current;
    }
    if (key == ScanRight || key == ScanDown || key == '2') {
      if (current != 3) ++current;
    }
  } while (LastKey != KeyEnter && LastKey != KeyEsc);
  DrawPieceFrame(current, ColourPaper);
  return current + 1;
}

namespace {

Text PickText(int frame) { return Text(1, static_cast<char>('0' + frame)); }

// The pieces asked in the order of the text: piece p is found by picking the
// frame that shows it. A pick is the frame's number; no translation, and the
// next piece is asked at once.
struct PieceQuestions final : Quiz {
  PieceQuestions(const TextPieces& textPieces, const int (&frameOrder)[PieceCount + 1],
                 const Text (&framePieces)[PieceCount])
      : pieces(textPieces), order(frameOrder), shownPieces(framePieces) {}

  const TextPieces& pieces;
  const int (&order)[PieceCount + 1];  // order[frame]: the piece the frame shows
  const Text (&shownPieces)[PieceCount];
  int piece = 0;  // from 0

  RightAnswers StartQuestion(int k) override {
    piece = k - 1;
    int frame = 1;
    while (order[frame] != k) ++frame;
    return {PickText(frame), PickText(frame)};
  }

  // The pick made with Esc is judged like any other before the exercise is
  // left.
  AnswerEntry ReadAnswer() override {
    const int frame = SelectPiece(shownPieces);
    if (LastKey == KeyEsc) ShowVerdict(Text(order[frame] == piece + 1 ? "BRAVO !" : "REFLECHIS !"));
    return {PickText(frame), LastKey};
  }

  void ShowRight() override { ShowVerdict(Text("BRAVO !")); }
  void ShowWrong(const AnswerEntry&) override { ShowVerdict(Text("REFLECHIS !")); }

  void ShowAnswer(bool givenUp) override {
    SetColor(givenUp ? ColourHighlight : ColourBlack);
    for (int l = 0; l < PieceLines; ++l) OutTextXY(178, 15 + 40 * piece + 10 * l, pieces.line[piece][l]);
  }

  // The piece's lines, as the voice says them.
  Text AnswerShown(const RightAnswers&) override {
    Text text;
    for (int l = 0; l < PieceLines; ++l) text += " " + pieces.line[piece][l];
    return text;
  }
};

}  // namespace

QuizScore RunReorderExercise() {
  const std::optional<Text> name = LoadTextDialog();
  if (!name) return {};
  Randomize();

  TextPieces pieces;
  ReadTextFile(*name, pieces);

  // order[frame]: the piece shown in the frame, 1 to 4.
  int order[PieceCount + 1] = {};
  bool frameTaken[PieceCount + 1] = {};
  for (int k = 1; k <= PieceCount; ++k) order[DrawUnasked(frameTaken, 1, PieceCount)] = k;

  ShowGenePicture();
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(ColourPaper);
  OutTextXY(180, 191, Cp437("<ENTER> sélection"));

  SetFillStyle(SolidFill, ColourPaper);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  Text shownPieces[PieceCount];
  for (int s = 0; s < PieceCount; ++s) {
    for (int l = 0; l < PieceLines; ++l) {
      const int y = 15 + 40 * s + 10 * l;
      SetColor(ColourBlack);
      Bar(12, y, 140, y + 9);
      OutTextXY(12, y, pieces.line[order[s + 1] - 1][l]);
      shownPieces[s] += " " + pieces.line[order[s + 1] - 1][l];
    }
  }

  DrawPieceFrame(0, ColourHighlight);
  SetSpokenText(shownPieces[0]);
  OutTextXY(180, 50, Text("REMET LE TEXTE"));
  OutTextXY(180, 60, Text("EN ORDRE"));
  OutTextXY(180, 140, Text("\x18\x19") + Cp437(": déplacement"));
  OutTextXY(180, 150, Text(" dans le texte"));
  WaitKey();
  SetFillStyle(SolidFill, ColourPaper);
  Bar(180, 40, 300, 170);

  // Each of the four pieces is a question; a piece given up is an error.
  PieceQuestions quiz(pieces, order, shownPieces);
  const QuizScore score = RunQuiz(quiz, PieceCount);
  if (!score.left) WaitKey();
  return score;
}
