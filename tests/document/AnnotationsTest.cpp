/*
 * Tests the annotation members of TFPdf against a generated document whose page 1 holds three
 * annotations: reading every field, writing fields back, creating, deleting, and refusing bad
 * indexes, subtypes or a missing page. Each test starts with the fixture's bytes loaded and page 1
 * open. FixtureSquare, FixtureHighlight and FixtureText give the values expected for annotations
 * 0, 1 and 2, and ExpectSame compares them field by field. SaveAndReopen writes a non-incremental
 * copy and loads it into Copy, so a test can check what a later reader of the file sees.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/AnnotationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

class Annotations : public ::testing::Test {
protected:
  Annotations() {
    Pdf.SetName(u"Pdf1");
    Pdf.LoadDocument(Bytes, false);
    Pdf.SetPageNumber(1);
  }

  // Copy, on page 1, becomes the document as Pdf saves it.
  void SaveAndReopen() {
    // An ASSERT inside a void helper only returns from the helper, so callers wrap SaveAndReopen
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(Pdf.SaveAs(Saved, saNoIncremental, pvUnknown));
    Copy.LoadDocument(Saved, true);
    Copy.SetPageNumber(1);
  }

  // Declared before Pdf and Saved before Copy, so each buffer is destroyed after the component
  // that was loaded from it.
  std::vector<uint8_t> Bytes = TestSupport::ToBytes(TestSupport::MakeAnnotationDocument());
  TFPdf Pdf{nullptr};
  Fmx::TMemoryStream Saved;
  TFPdf Copy{nullptr};
};

// Checking field by field, rather than comparing whole structs, makes a failure name the field;
// colours are printed in hex so the alpha byte and the three colour bytes can be read off
// directly.
void ExpectSame(const TPdfAnnotation& Actual, const TPdfAnnotation& Expected) {
  EXPECT_EQ(Actual.Subtype, Expected.Subtype);
  EXPECT_EQ(Actual.Flags, Expected.Flags);
  EXPECT_EQ(Actual.HasColor, Expected.HasColor);
  EXPECT_EQ(Actual.Color, Expected.Color) << std::hex << Actual.Color;
  EXPECT_EQ(Actual.HasInteriorColor, Expected.HasInteriorColor);
  EXPECT_EQ(Actual.InteriorColor, Expected.InteriorColor) << std::hex << Actual.InteriorColor;
  EXPECT_EQ(Actual.HasAttachmentPoints, Expected.HasAttachmentPoints);
  EXPECT_EQ(Actual.AttachmentPoints, Expected.AttachmentPoints);
  EXPECT_EQ(Actual.Rectangle, Expected.Rectangle);
  EXPECT_EQ(Actual.ContentsText, Expected.ContentsText);
  EXPECT_EQ(Actual.AuthorText, Expected.AuthorText);
}

// The second rectangle value is the larger y, the same left, top, right, bottom order that
// FixtureHighlight's points show; 0x7F is the alpha byte of both colours.
TPdfAnnotation FixtureSquare() {
  TPdfAnnotation A;
  A.Subtype = anSquare;
  A.Flags = {afHidden, afPrint};
  A.HasColor = true;
  A.Color = 0x7FFF0000; // red at the fixture's opacity 0.5
  A.HasInteriorColor = true;
  A.InteriorColor = 0x7F0000FF;
  A.Rectangle = {100, 200, 300, 100};
  A.ContentsText = u"Note";
  A.AuthorText = u"Ann";
  return A;
}

TPdfAnnotation FixtureHighlight() {
  TPdfAnnotation A;
  A.Subtype = anHighlight;
  A.Flags = {afPrint};
  A.HasColor = true;
  A.Color = 0xFF00FF00;
  // The engine reads a Highlight without /IC as its default yellow.
  A.HasInteriorColor = true;
  A.InteriorColor = 0xFFFFFF00;
  A.HasAttachmentPoints = true;
  // Four points make one quadrilateral, the top edge at y 700 and then the bottom edge at y 680,
  // and Rectangle spans exactly those points.
  A.AttachmentPoints = {TPdfPoint{100, 700}, TPdfPoint{200, 700}, TPdfPoint{100, 680},
                        TPdfPoint{200, 680}};
  A.Rectangle = {100, 700, 200, 680};
  return A;
}

TPdfAnnotation FixtureText() {
  TPdfAnnotation A;
  // No flags, no attachment points and empty texts: only the subtype, the default colours and the
  // rectangle are expected.
  A.Subtype = anText;
  // The engine reads a Text without /C or /IC as its default black.
  A.HasColor = true;
  A.Color = 0xFF000000;
  A.HasInteriorColor = true;
  A.InteriorColor = 0xFF000000;
  A.Rectangle = {400, 420, 420, 400};
  return A;
}

} // namespace

TEST_F(Annotations, ReadsEveryFieldOfTheFixture) {
  // The fixture order is fixed: index 0 is the Square, 1 the Highlight, 2 the Text.
  ASSERT_EQ(Pdf.GetAnnotationCount(), 3);
  ExpectSame(Pdf.GetAnnotation(0), FixtureSquare());
  ExpectSame(Pdf.GetAnnotation(1), FixtureHighlight());
  ExpectSame(Pdf.GetAnnotation(2), FixtureText());
}

TEST_F(Annotations, WritingWhatWasReadChangesNothing) {
  for (int32_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    // Writing back exactly what was read, including the engine's default colours for the Highlight
    // and the Text, must read back unchanged for all three subtypes.
    const TPdfAnnotation Before = Pdf.GetAnnotation(I);
    Pdf.SetAnnotation(I, Before);
    ExpectSame(Pdf.GetAnnotation(I), Before);
  }
}

TEST_F(Annotations, WritesEveryFieldAndKeepsRedAndBlueApart) {
  // Starts from the Highlight because that subtype accepts attachment points, so every field,
  // points included, can be written.
  TPdfAnnotation Changed = FixtureHighlight();
  Changed.Flags = {afNoZoom, afLocked, afToggleNoView};
  Changed.Color = 0x80102030;
  Changed.HasInteriorColor = true;
  // One opacity entry serves both colours, so they share their alpha.
  Changed.InteriorColor = 0x800000FF;
  Changed.AttachmentPoints = {TPdfPoint{110, 690}, TPdfPoint{190, 690}, TPdfPoint{110, 685},
                              TPdfPoint{190, 685}};
  Changed.Rectangle = {50.5, 760.25, 250.75, 600};
  // Texts outside ASCII, including one character beyond the Basic Multilingual Plane, check that
  // UTF-16 surrogate pairs survive the write and the read.
  Changed.ContentsText = u"Gr\u00f6\u00dfe \u2713 \U0001F600";
  Changed.AuthorText = u"Zo\u00eb";
  Pdf.SetAnnotation(1, Changed);
  ExpectSame(Pdf.GetAnnotation(1), Changed);
}

TEST_F(Annotations, AbsentColourAndPointsAreLeftAsTheyWere) {
  // HasColor and HasAttachmentPoints set to false mean those values are not written, so Color = 0
  // and the unchanged points are ignored, while ContentsText is still written.
  TPdfAnnotation Data = FixtureHighlight();
  Data.HasColor = false;
  Data.Color = 0;
  Data.HasAttachmentPoints = false;
  Data.ContentsText = u"changed";
  Pdf.SetAnnotation(1, Data);

  TPdfAnnotation Expected = FixtureHighlight();
  Expected.ContentsText = u"changed";
  ExpectSame(Pdf.GetAnnotation(1), Expected);
}

TEST_F(Annotations, EmptyTextsAreWrittenAsEmptyEntries) {
  TPdfAnnotation Data = FixtureSquare();
  Data.ContentsText.clear();
  Data.AuthorText.clear();
  Pdf.SetAnnotation(0, Data);

  // Reading back empty strings alone cannot tell an empty entry from a missing one, so the raw
  // engine handle is also asked whether both keys exist.
  const TPdfAnnotation Read = Pdf.GetAnnotation(0);
  EXPECT_EQ(Read.ContentsText, u"");
  EXPECT_EQ(Read.AuthorText, u"");
  FPDF_ANNOTATION Raw = FPDFPage_GetAnnot(Pdf.GetPage(), 0);
  ASSERT_NE(Raw, nullptr);
  EXPECT_TRUE(FPDFAnnot_HasKey(Raw, FPDFANNOT_TEXTTYPE_Contents));
  EXPECT_TRUE(FPDFAnnot_HasKey(Raw, FPDFANNOT_TEXTTYPE_Author));
  // Every handle from FPDFPage_GetAnnot has to be released with FPDFPage_CloseAnnot.
  FPDFPage_CloseAnnot(Raw);
}

TEST_F(Annotations, AnotherSubtypeIsRefusedAndNothingChanges) {
  TPdfAnnotation Data = FixtureSquare();
  // The subtype must match the annotation already at the index; the check comes before any field
  // is written, so the changed flags, colour and text never reach the page.
  Data.Subtype = anCircle;
  Data.Flags = {afPrint};
  Data.Color = 0xFF00FF00;
  Data.ContentsText = u"changed";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetAnnotation(0, Data); }), u"Incorrect annotation subtype");
  ExpectSame(Pdf.GetAnnotation(0), FixtureSquare());
}

// A Square takes no attachment points, so the fourth write fails: the ones
// before it stay written, the ones after it never run.
TEST_F(Annotations, AWriteStopsAtTheFirstRefusal) {
  TPdfAnnotation Data = FixtureSquare();
  // Each field differs from the fixture, so the read-back shows which writes ran before the
  // refusal.
  Data.Flags = {afNoView};
  Data.Color = 0xFF00FF00;
  Data.InteriorColor = 0xFFFFFF00;
  Data.HasAttachmentPoints = true;
  Data.Rectangle = {0, 10, 10, 0};
  Data.ContentsText = u"changed";
  Data.AuthorText = u"changed";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetAnnotation(0, Data); }), u"Cannot set attachment points");

  // Flags, colour and interior colour were written before the attachment points failed; rectangle
  // and both texts keep their fixture values.
  TPdfAnnotation Expected = FixtureSquare();
  Expected.Flags = Data.Flags;
  Expected.Color = Data.Color;
  Expected.InteriorColor = Data.InteriorColor;
  ExpectSame(Pdf.GetAnnotation(0), Expected);
}

TEST_F(Annotations, CreatedAnnotationIsAppendedAndSurvivesSaving) {
  TPdfAnnotation Data;
  Data.Subtype = anSquare;
  Data.Flags = {afPrint};
  Data.HasColor = true;
  Data.Color = 0xFFFF0000;
  Data.HasInteriorColor = true;
  Data.InteriorColor = 0xFF0000FF;
  Data.Rectangle = {100, 200, 300, 100};
  Data.ContentsText = u"Gr\u00f6\u00dfe";
  Data.AuthorText = u"Ann";
  // CreateAnnotation appends, so the new annotation takes index 3 after the fixture's three.
  Pdf.CreateAnnotation(Data);
  ASSERT_EQ(Pdf.GetAnnotationCount(), 4);
  ExpectSame(Pdf.GetAnnotation(3), Data);

  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  ASSERT_EQ(Copy.GetAnnotationCount(), 4);
  ExpectSame(Copy.GetAnnotation(3), Data);
  // Checking index 0 in the copy shows that saving kept the fixture's annotations alongside the
  // new one.
  ExpectSame(Copy.GetAnnotation(0), FixtureSquare());
}

TEST_F(Annotations, ACreatedMarkupKeepsItsAttachmentPoints) {
  // A new annotation has no quadrilateral to replace: the first is added.
  TPdfAnnotation Data = FixtureHighlight();
  Data.AttachmentPoints = {TPdfPoint{300, 500}, TPdfPoint{400, 500}, TPdfPoint{300, 480},
                           TPdfPoint{400, 480}};
  Data.Rectangle = {300, 500, 400, 480};
  Pdf.CreateAnnotation(Data);
  ExpectSame(Pdf.GetAnnotation(3), Data);

  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  ExpectSame(Copy.GetAnnotation(3), Data);
  FPDF_ANNOTATION Raw = FPDFPage_GetAnnot(Copy.GetPage(), 3);
  ASSERT_NE(Raw, nullptr);
  // One quadrilateral in the saved file: the four points were added once, not appended to an
  // existing set.
  EXPECT_EQ(FPDFAnnot_CountAttachmentPoints(Raw), 1u);
  FPDFPage_CloseAnnot(Raw);
}

TEST_F(Annotations, ACreateThatFailsPartWayLeavesWhatWasWritten) {
  TPdfAnnotation Data;
  Data.Subtype = anSquare;
  Data.HasColor = true;
  Data.Color = 0xFFFF0000;
  Data.HasAttachmentPoints = true;
  // A Square refuses attachment points, but by then the annotation already exists and has its
  // colour.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreateAnnotation(Data); }), u"Cannot set attachment points");
  // The failed create still leaves a fourth annotation: its subtype and red colour are on the
  // page, and Contents, written after the attachment points, is absent.
  ASSERT_EQ(Pdf.GetAnnotationCount(), 4);
  FPDF_ANNOTATION Raw = FPDFPage_GetAnnot(Pdf.GetPage(), 3);
  ASSERT_NE(Raw, nullptr);
  EXPECT_EQ(FPDFAnnot_GetSubtype(Raw), FPDF_ANNOT_SQUARE);
  unsigned int R = 0, G = 0, B = 0, A = 0;
  EXPECT_TRUE(FPDFAnnot_GetColor(Raw, FPDFANNOT_COLORTYPE_Color, &R, &G, &B, &A));
  EXPECT_EQ(R, 255u);
  EXPECT_FALSE(FPDFAnnot_HasKey(Raw, FPDFANNOT_TEXTTYPE_Contents));
  FPDFPage_CloseAnnot(Raw);
}

TEST_F(Annotations, SubtypesTheEngineCannotCreateAreRefused) {
  // Each of these is refused before anything is added, so the count stays at the fixture's three
  // after every one.
  for (TPdfAnnotationSubtype Subtype : {anUnknown, anMovie, anWidget}) {
    SCOPED_TRACE(static_cast<int>(Subtype));
    TPdfAnnotation Data;
    Data.Subtype = Subtype;
    EXPECT_EQ(PdfErrorOf([&] { Pdf.CreateAnnotation(Data); }), u"Unsupported annotation subtype");
    EXPECT_EQ(Pdf.GetAnnotationCount(), 3);
  }
}

TEST_F(Annotations, DeletingAtBothEndsMovesTheRestDown) {
  // Deleting index 0 moves the Highlight from 1 to 0 and the Text from 2 to 1.
  Pdf.DeleteAnnotation(0);
  ASSERT_EQ(Pdf.GetAnnotationCount(), 2);
  ExpectSame(Pdf.GetAnnotation(0), FixtureHighlight());

  // Index 1 is now the last annotation, the Text; removing it leaves the Highlight alone at 0, so
  // index 1 is then out of range.
  Pdf.DeleteAnnotation(1);
  ASSERT_EQ(Pdf.GetAnnotationCount(), 1);
  ExpectSame(Pdf.GetAnnotation(0), FixtureHighlight());
  EXPECT_EQ(PdfErrorOf([&] { Pdf.DeleteAnnotation(1); }), u"Incorrect index");
}

TEST_F(Annotations, IndexesOutsideTheListAreRefused) {
  const TPdfAnnotation Data = FixtureSquare();
  // CreateAnnotation is absent because it takes no index.
  const std::vector<std::function<void(int32_t)>> Members = {
      [&](int32_t I) { Pdf.GetAnnotation(I); },
      [&](int32_t I) { Pdf.SetAnnotation(I, Data); },
      [&](int32_t I) { Pdf.DeleteAnnotation(I); },
  };
  for (const auto& Member : Members)
    for (int32_t Index : {-1, 3, 1000}) {
      SCOPED_TRACE(Index);
      EXPECT_EQ(PdfErrorOf([&] { Member(Index); }), u"Incorrect index");
    }
  EXPECT_EQ(Pdf.GetAnnotationCount(), 3);

  // Page 2 has no annotations, so even index 0 is out of range there.
  Pdf.SetPageNumber(2);
  EXPECT_EQ(Pdf.GetAnnotationCount(), 0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetAnnotation(0); }), u"Incorrect index");
}

TEST_F(Annotations, EveryMemberNeedsAnOpenPage) {
  const std::vector<std::function<void(TFPdf&)>> Members = {
      [](TFPdf& P) { P.GetAnnotationCount(); },
      [](TFPdf& P) { P.GetAnnotation(0); },
      [](TFPdf& P) { P.SetAnnotation(0, FixtureSquare()); },
      [](TFPdf& P) { P.CreateAnnotation(FixtureSquare()); },
      [](TFPdf& P) { P.DeleteAnnotation(0); },
  };
  // Closed never loads a document, so it gets the component message with its own name; Pdf has its
  // document but page number 0 leaves no page open, so it gets the page message.
  TFPdf Closed(nullptr);
  Closed.SetName(u"Pdf2");
  Pdf.SetPageNumber(0);
  for (const auto& Member : Members) {
    EXPECT_EQ(PdfErrorOf([&] { Member(Closed); }),
              u"Cannot perform this operation on an inactive Pdf2 component");
    EXPECT_EQ(PdfErrorOf([&] { Member(Pdf); }),
              u"Cannot perform this operation on an inactive page");
  }
}
