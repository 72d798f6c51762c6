// The two standard screens: the backdrop behind every menu (decoded again
// only when another palette had the screen) and the body picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "shell/shell.h"
#include "support/test_support.h"

namespace {

// A picture of one colour in the run directory's anglpic/.
void WritePicture(const std::string& name, int width, int height, uint8_t colour) {
  std::filesystem::create_directories("anglpic");
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height), colour);
  std::vector<uint8_t> bytes = EncodePcx(width, height, pixels.data(), 0);
  std::ofstream out("anglpic/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string Pixels(std::initializer_list<std::pair<int, int>> places) {
  std::string colours;
  for (auto [x, y] : places) colours += static_cast<char>('0' + GetPixel(x, y));
  return colours;
}

void BackdropPiece() {
  WritePicture("quimbel.pcx", 320, 200, 2);
  BackdropImage = GetMem(ImageBufferSize);
  BackdropFileBuffer = GetMem(ImageBufferSize);
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  ShowBackdrop();
  // The picture, the black strip over the five right-most columns, the
  // palette, and the typed-ahead key read by the flush.
  Report(Pixels({{10, 10}, {314, 0}, {315, 0}, {319, 199}}) + " mode " + std::to_string(GetGraphMode()) +
               std::to_string(GraphMode) + " key " + std::to_string(LastKey) + "|");
  // Still in palette 0: the kept image is put back, the file is not read.
  std::filesystem::remove("anglpic/quimbel.pcx");
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  ShowBackdrop();
  Report(Pixels({{10, 10}, {315, 0}}) + "|");
  // Another palette had the screen: the picture is needed again.
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  ShowBackdrop();
  Report("not reached");
}

TEST(ShowBackdrop, DecodesThePictureOnlyAfterAnotherPalette) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = "<Ahead>q"}, BackdropPiece);
  EXPECT_EQ(run.report, "2200 mode 00 key 113|20|");
  EXPECT_NE(run.exitCode, 0);  // the missing picture ends the program
}

void BodyPicturePiece() {
  WritePicture("haut_cor.pcc", 40, 20, 1);
  WritePicture("milieu_c.pcc", 80, 44, 2);
  WritePicture("bas_corp.pcc", 72, 66, 1);
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  std::size_t heapBefore = HeapUsed();
  ShowBodyPicture();
  std::string report = Pixels({{0, 0}, {224, 0}, {263, 19}, {264, 0}, {223, 0}});  // white, top part
  report += Pixels({{200, 90}, {278, 133}, {279, 90}});                         // middle, white block
  report += Pixels({{210, 134}, {278, 199}, {280, 150}, {209, 199}});          // bottom, white block
  report += " mode " + std::to_string(GetGraphMode()) + std::to_string(GraphMode);
  report += HeapUsed() == heapBefore ? " buffers given back" : " buffers kept";
  Report(report);
}

TEST(ShowBodyPicture, ThreePartsOnWhiteInPaletteOne) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1)}, BodyPicturePiece);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report, "31133" "223" "1133" " mode 11 buffers given back");
}

}  // namespace
