// The two standard screens: the backdrop behind every menu (decoded again
// only when another palette had the screen) and the body picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "pictures/pictures.h"
#include "platform/graph.h"
#include "platform/runtime.h"
#include "widgets/widgets.h"
#include "support/picture_checks.h"
#include "support/test_support.h"

namespace {

void BackdropPiece() {
  WritePicture("quimbel.pcx", 320, 200, 2);
  BackdropImage = GetMem(ImageBufferSize);
  BackdropFileBuffer = GetMem(ImageBufferSize);
  GraphDriver = CGA;
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  ShowBackdrop();
  ReportPixels({{"picture", 10, 10, 2},
                {"last column of the picture", 314, 0, 2},
                {"black strip, top", 315, 0, 0},
                {"black strip, bottom", 319, 199, 0}});
  ReportValue("palette", GetGraphMode());
  ReportValue("GraphMode", GraphMode);
  ReportValue("key read by the flush", LastKey);
  // Still in palette 0: the kept image is put back, the file is not read.
  std::filesystem::remove("anglpic/quimbel.pcx");
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 319, 199);
  ShowBackdrop();
  ReportPixels({{"picture put back", 10, 10, 2}, {"black strip put back", 315, 0, 0}});
  // Another palette had the screen: the picture is needed again.
  GraphMode = CGAC1;
  InitGraph(GraphDriver, GraphMode, "");
  ShowBackdrop();
  ReportValue("decoded without its file", "yes");
}

TEST(ShowBackdrop, DecodesThePictureOnlyAfterAnotherPalette) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1), .keys = "<Ahead>q"}, BackdropPiece);
  ExpectReported(run, {{"picture", "2"},
                       {"last column of the picture", "2"},
                       {"black strip, top", "0"},
                       {"black strip, bottom", "0"},
                       {"palette", "0"},
                       {"GraphMode", "0"},
                       {"key read by the flush", "113"},
                       {"picture put back", "2"},
                       {"black strip put back", "0"}});
  EXPECT_EQ(ReportedValues(run).count("decoded without its file"), 0u);
  EXPECT_NE(run.exitCode, 0);  // the missing picture ends the program
}

// White, the top part and the white right of it; the middle part and the
// white block right of it; the bottom part and the white around it.
const std::vector<PixelProbe> BodyProbes = {
    {"white, top-left", 0, 0, 3},
    {"top part, first pixel", 224, 0, 1},
    {"top part, last pixel", 263, 19, 1},
    {"right of the top part", 264, 0, 3},
    {"left of the top part", 223, 0, 3},
    {"middle part, first pixel", 200, 90, 2},
    {"middle part, last pixel", 278, 133, 2},
    {"white block right of the middle part", 279, 90, 3},
    {"bottom part, first pixel", 210, 134, 1},
    {"bottom part, last pixel", 278, 199, 1},
    {"white block right of the bottom part", 280, 150, 3},
    {"left of the bottom part", 209, 199, 3},
};

void BodyPicturePiece() {
  WritePicture("haut_cor.pcc", 40, 20, 1);
  WritePicture("milieu_c.pcc", 80, 44, 2);
  WritePicture("bas_corp.pcc", 72, 66, 1);
  GraphDriver = CGA;
  GraphMode = CGAC0;
  InitGraph(GraphDriver, GraphMode, "");
  std::size_t heapBefore = HeapUsed();
  ShowBodyPicture();
  ReportPixels(BodyProbes);
  ReportValue("palette", GetGraphMode());
  ReportValue("GraphMode", GraphMode);
  ReportValue("buffers given back", HeapUsed() == heapBefore);
}

TEST(ShowBodyPicture, ThreePartsOnWhiteInPaletteOne) {
  RunResult run = RunPiece({.seed = Seed::Fixed(1)}, BodyPicturePiece);
  ASSERT_EQ(run.exitCode, 0);
  NamedValues expected = ExpectedPixels(BodyProbes);
  expected.insert(expected.end(), {{"palette", "1"}, {"GraphMode", "1"}, {"buffers given back", "1"}});
  ExpectReported(run, expected);
}

}  // namespace
