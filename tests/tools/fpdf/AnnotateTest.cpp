/*
 * Runs fpdf's annotate command on the fixture's annotated document and checks what comes of it.
 * Results are read back through the annots --json listing or a render at 72 dpi. Refused arguments
 * are checked for their exact error text or a part of it, and for their exit code. Failures must
 * write no file, or must leave an earlier output's bytes as they were. Each test writes to the
 * fixture's Output path.
 */
#include "AnnotationFixture.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/InformationPages.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

class FpdfAnnotate : public TestSupport::AnnotationFixture {};

} // namespace

// Page 1 already holds three annotations, so the new one gets index 3, reported as "1:3". Its
// fractional rectangle, colours with alpha and non-ASCII text must come back unchanged, and its
// flags default to print alone.
TEST_F(FpdfAnnotate, AppendsWhatTheListingReadsBack) {
  Result Added =
      RunFpdf({"annotate", Document, "-o", Output, "--page", "1", "--type", "Square", "--rect",
               "50.5,760.25,250.75,600", "--color", "#80102030", "--interior", "#800000FF",
               "--contents", "Gr\u00f6\u00dfe \u2713", "--author", "Zo\u00eb"});
  ASSERT_EQ(Added.Code, 0) << Added.Err;
  EXPECT_EQ(Added.Out, Output + ": added 1:3 square\n");

  Json Annotations = List(Output)["pages"][0]["annotations"];
  ASSERT_EQ(Annotations.size(), 4u);
  EXPECT_EQ(Annotations[0]["contents"], "Note");
  EXPECT_EQ(Annotations[3], Json::parse(R"({
    "index": 3, "subtype": "square",
    "rectangle": {"left": 50.5, "top": 760.25, "right": 250.75, "bottom": 600},
    "flags": ["print"], "color": "#80102030", "interiorColor": "#800000FF",
    "attachmentPoints": null, "contents": "Größe ✓", "author": "Zoë", "unreadableColors": []})"));
}

// A text markup is drawn over its quadrilaterals, so it gets one covering the rectangle.
TEST_F(FpdfAnnotate, TextMarkupsCoverTheirRectangle) {
  // Type names are accepted in any case and with or without a hyphen, and an empty --flags leaves
  // no flags. The rectangle 72,700,300,680 must give four corner points: top-left, top-right,
  // bottom-left, then bottom-right.
  for (const char* Type : {"highlight", "underline", "Squiggly", "strikeout", "strike-out"}) {
    SCOPED_TRACE(Type);
    Result Added = RunFpdf({"annotate", Document, "-o", Output, "--page", "2", "--type", Type,
                            "--rect", "72,700,300,680", "--flags", ""});
    ASSERT_EQ(Added.Code, 0) << Added.Err;
    Json Annotation = List(Output, "2")["pages"][0]["annotations"].at(0);
    EXPECT_EQ(Annotation["flags"], Json::array());
    EXPECT_EQ(Annotation["attachmentPoints"],
              Json::parse(R"([{"x": 72, "y": 700}, {"x": 300, "y": 700},
                              {"x": 72, "y": 680}, {"x": 300, "y": 680}])"));
  }
  // A square gets no attachment points. The flags may be separated by a comma and a space, and are
  // listed in lower case.
  Result Square = RunFpdf({"annotate", Document, "-o", Output, "--page", "2", "--type", "square",
                           "--rect", "72,700,300,680", "--flags", "no-zoom, Locked"});
  ASSERT_EQ(Square.Code, 0) << Square.Err;
  Json Annotation = List(Output, "2")["pages"][0]["annotations"].at(0);
  EXPECT_EQ(Annotation["attachmentPoints"], nullptr);
  EXPECT_EQ(Annotation["flags"], Json::parse(R"(["no-zoom", "locked"])"));
}

TEST_F(FpdfAnnotate, AnAddedHighlightIsDrawn) {
  ASSERT_EQ(RunFpdf({"annotate", Document, "-o", Output, "--page", "2", "--type", "highlight",
                     "--rect", "100,700,300,600", "--color", "#0000FF"})
                .Code,
            0);
  // At 72 dpi one point is one pixel, and y is flipped: page y 650 is pixel row 792 − 650 = 142.
  // Pixel x 200 lies inside the blue highlight, while x 50 lies outside it and stays white.
  std::string Image = Dir.Path("page.png").string();
  ASSERT_EQ(RunFpdf({"render", Output, "-o", Image, "--pages", "2", "--dpi", "72"}).Code, 0);
  Fmx::TBitmap Page;
  Page.LoadFromFile(Fmx::FromUtf8(Image));
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Page.Map(Fmx::TMapAccess::Read, Pixels));
  EXPECT_EQ(Pixels.GetPixel(200, 792 - 650), 0xFF0000FFu);
  EXPECT_EQ(Pixels.GetPixel(50, 792 - 650), 0xFFFFFFFFu);
  Page.Unmap(Pixels);
}

TEST_F(FpdfAnnotate, ErrorsWriteNothing) {
  const std::vector<std::string> Annotate = {"annotate", Document, "-o",     Output,   "--page",
                                             "1",        "--type", "square", "--rect", "0,10,10,0"};
  // Each pair of Changes either replaces the value after a matching option or is appended. For
  // example, {"--type", "sticky"} replaces "square", while "--color", which is absent, is added at
  // the end. An odd last element is ignored.
  auto AnnotateWith = [&](std::vector<std::string> Changes) {
    std::vector<std::string> Arguments = Annotate;
    for (size_t I = 0; I + 1 < Changes.size(); I += 2) {
      auto At = std::find(Arguments.begin(), Arguments.end(), Changes[I]);
      if (At == Arguments.end())
        Arguments.insert(Arguments.end(), {Changes[I], Changes[I + 1]});
      else
        *(At + 1) = Changes[I + 1];
    }
    return Arguments;
  };
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
    // 2 for a usage error, 1 for what the engine refuses.
    int Code = 2;
  };
  const std::vector<Case> Cases = {
      {AnnotateWith({"--rect", "0,10,10"}),
       "fpdf: incorrect rectangle '0,10,10', expected LEFT,TOP,RIGHT,BOTTOM in points\n"},
      {AnnotateWith({"--rect", "0,10,x,0"}), "incorrect rectangle '0,10,x,0'"},
      {AnnotateWith({"--rect", "0,10,10,nan"}), "incorrect rectangle"},
      {AnnotateWith({"--rect", "0,0,10,10"}), "top greater than bottom"},
      {AnnotateWith({"--rect", "10,10,10,0"}), "left must be less than right"},
      {AnnotateWith({"--type", "sticky"}),
       "fpdf: unknown annotation type 'sticky' (known: text, link, free-text, line, square, "
       "circle, polygon, poly-line, highlight, underline, squiggly, strike-out, stamp, caret, "
       "ink, popup, file-attachment, sound, movie, widget, screen, printer-mark, trap-net, "
       "watermark, 3d, rich-media, xfa-widget)\n"},
      {AnnotateWith({"--type", "unknown"}), "unknown annotation type 'unknown'"},
      {AnnotateWith({"--type", "widget"}), "fpdf: Unsupported annotation subtype\n", 1},
      {AnnotateWith({"--type", "ink"}),
       "fpdf: an ink annotation needs its strokes (/InkList), which annotate cannot give\n"},
      {AnnotateWith({"--type", "FreeText"}), "needs its text appearance (/DA)"},
      {AnnotateWith({"--type", "file-attachment"}), "needs its file (/FS)"},
      {AnnotateWith({"--page", "3"}), "fpdf: page 3 is outside 1-2\n"},
      {AnnotateWith({"--flags", "print,loud"}), "unknown annotation flag 'loud'"},
      {AnnotateWith({"--color", "red"}), "incorrect colour 'red'"},
      {AnnotateWith({"--color", "#80FF0000", "--interior", "#0000FF"}), "different alphas"},
  };
  for (const Case& Each : Cases)
    ExpectRefused(Each.Arguments, Each.Message, Each.Code);
}

TEST_F(FpdfAnnotate, AFailedCommandKeepsAnEarlierOutput) {
  // The earlier output comes from annots. A movie annotation is refused with code 1, and
  // afterwards the output's bytes and the folder's list of files must be unchanged.
  ASSERT_EQ(RunFpdf({"annots", Document, "--delete", "1:0", "-o", Output}).Code, 0);
  std::string Before = TestSupport::ReadFile(Output);
  EXPECT_EQ(RunFpdf({"annotate", Document, "-o", Output, "--page", "1", "--type", "movie", "--rect",
                     "0,10,10,0"})
                .Code,
            1);
  EXPECT_EQ(TestSupport::ReadFile(Output), Before);
  EXPECT_EQ(Written(), std::vector<std::string>{"out.pdf"});
}

// A signature covers the bytes it signed, so those stay the file's first bytes.
TEST_F(FpdfAnnotate, ASignedDocumentIsChangedByAppending) {
  // The output must begin with exactly the signed bytes and be longer than them, so the annotation
  // was appended after them.
  std::string Signed = TestSupport::MakeSignedDocument(
      {"/SubFilter /adbe.pkcs7.detached /Contents <01> /ByteRange [0 10 20 30]"});
  std::string File = Dir.Write("signed.pdf", Signed).string();
  ASSERT_EQ(RunFpdf({"annotate", File, "-o", Output, "--page", "1", "--type", "text", "--rect",
                     "10,30,30,10"})
                .Code,
            0);
  std::string Annotated = TestSupport::ReadFile(Output);
  EXPECT_EQ(Annotated.substr(0, Signed.size()), Signed);
  EXPECT_GT(Annotated.size(), Signed.size());
}
