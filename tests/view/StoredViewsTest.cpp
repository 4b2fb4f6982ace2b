/*
 * Checks that a form holding a TFPdf and two TFPdfView controls survives being written to
 * component text and read back. The component may come before or after the views in the text, and
 * one view sits inside a scroll box. WriteForm builds and streams a throwaway form. Each test
 * reads that text into a fresh form and finds the parts by name. The tests then check that the
 * views rebind to the read component and come back active on their pages. They also check
 * painting, rebinding to a second component, and that either side can be destroyed first.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Fmx.hpp>

#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

// Returns null both when no component has that name and when it has another type, so the callers'
// null checks catch either.
template <typename T> T* Find(Fmx::TComponent& Root, const char16_t* Name) {
  return dynamic_cast<T*>(Root.FindComponent(Name));
}

// A form with a document component and two views of it: View1 on the form,
// View2 in a scroll box. With DocumentFirst the component comes before the
// views in the form's text, otherwise after them.
class StoredViews : public ::testing::Test {
protected:
  // Creation order decides where each object appears in the text. With the component last, the
  // views' Pdf reference must be resolved after they are read. The form lives on the stack and is
  // gone on return, so only the text remains.
  std::string WriteForm(bool DocumentFirst) {
    Fmx::TForm Form(nullptr);
    Form.SetName(u"Form1");
    Form.SetClientWidth(400);
    Form.SetClientHeight(300);
    TFPdf* Pdf = DocumentFirst ? NewPdf(Form) : nullptr;
    auto* Box = new Fmx::TScrollBox(&Form);
    Box->SetName(u"Box1");
    Box->SetParent(&Form);
    Box->SetBounds(220, 0, 100, 150);
    auto* View1 = new TFPdfView(&Form);
    View1->SetName(u"View1");
    View1->SetParent(&Form);
    View1->SetBounds(10, 20, 200, 100);
    View1->SetPageNumber(2);
    auto* View2 = new TFPdfView(&Form);
    View2->SetName(u"View2");
    View2->SetParent(Box);
    View2->SetBounds(0, 0, 300, 400);
    View2->SetPageNumber(3);
    // Rotation and HitTest get non-default values so the read-back can show that they were stored.
    View2->SetRotation(ro90);
    View2->SetHitTest(false);
    if (!Pdf)
      Pdf = NewPdf(Form);
    for (TFPdfView* View : {View1, View2}) {
      View->SetPdf(Pdf);
      // Each view is bound before it is activated, as an active view refuses SetPdf.
      View->SetActive(true);
    }
    return Fmx::WriteComponentText(&Form);
  }

  TFPdf* NewPdf(Fmx::TForm& Form) {
    auto* Pdf = new TFPdf(&Form);
    Pdf->SetName(u"Pdf1");
    Pdf->SetFileName(TestSupport::Path16(File));
    // The component is opened before any view binds to it.
    Pdf->SetActive(true);
    return Pdf;
  }

  TestSupport::TempDir Dir;
  // Dir is declared before File, so it is built before File's initializer writes the four-page
  // document into it.
  std::filesystem::path File = Dir.Write("four.pdf", TestSupport::MakeNumberedDocument(4));
};

} // namespace

TEST_F(StoredViews, AFormWithItsViewsIsWrittenAndReadBackInEitherOrder) {
  for (bool DocumentFirst : {true, false}) {
    SCOPED_TRACE(DocumentFirst ? "document first" : "views first");
    std::string Text = WriteForm(DocumentFirst);
    size_t PdfAt = Text.find("object Pdf1: TFPdf");
    size_t ViewAt = Text.find("object View2: TFPdfView");
    ASSERT_NE(PdfAt, std::string::npos) << Text;
    ASSERT_NE(ViewAt, std::string::npos) << Text;
    // The test confirms that WriteForm really produced the order it was asked for before relying
    // on it.
    EXPECT_EQ(PdfAt < ViewAt, DocumentFirst) << Text;

    Fmx::TForm Form(nullptr);
    Fmx::ReadComponentText(Text, &Form);
    auto* Pdf = Find<TFPdf>(Form, u"Pdf1");
    auto* Box = Find<Fmx::TScrollBox>(Form, u"Box1");
    auto* View1 = Find<TFPdfView>(Form, u"View1");
    auto* View2 = Find<TFPdfView>(Form, u"View2");
    ASSERT_TRUE(Pdf && Box && View1 && View2) << Text;

    EXPECT_TRUE(Pdf->GetActive());
    for (TFPdfView* View : {View1, View2}) {
      EXPECT_EQ(View->GetPdf(), Pdf);
      EXPECT_TRUE(View->GetActive());
      EXPECT_NE(View->GetPage(), nullptr);
    }
    EXPECT_EQ(View1->GetPageNumber(), 2);
    EXPECT_EQ(View2->GetPageNumber(), 3);
    EXPECT_EQ(View2->GetRotation(), ro90);
    EXPECT_FALSE(View2->GetHitTest());
    EXPECT_TRUE(View1->GetHitTest());

    EXPECT_EQ(View1->GetParent(), &Form);
    // SetBounds(10, 20, 200, 100) gives left and top, then width and height, so the right edge is
    // 210 and the bottom is 120.
    EXPECT_EQ(View1->GetBoundsRect(), (Fmx::TRectF{10, 20, 210, 120}));
    // A scroll box keeps its children in its content.
    EXPECT_EQ(View2->GetParentControl(), Box->GetContent());
    EXPECT_EQ(View2->GetBoundsRect(), (Fmx::TRectF{0, 0, 300, 400}));
    EXPECT_EQ(Box->GetBoundsRect(), (Fmx::TRectF{220, 0, 320, 150}));

    // Written again, the form reads the same.
    EXPECT_EQ(Fmx::WriteComponentText(&Form), Text);
  }
}

TEST_F(StoredViews, ReadViewsPaintTheirPages) {
  Fmx::TForm Form(nullptr);
  Fmx::ReadComponentText(WriteForm(false), &Form);
  auto* View1 = Find<TFPdfView>(Form, u"View1");
  ASSERT_NE(View1, nullptr);
  int Paints = 0;
  View1->SetOnPaint([&](Fmx::TObject*, Fmx::TCanvas* Canvas) {
    ++Paints;
    EXPECT_NE(Canvas, nullptr);
  });
  std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(Form);
  ASSERT_NE(Painted, nullptr);
  // The painted bitmap takes the form's 400-pixel client width. Only View1's paint handler is
  // counted.
  EXPECT_EQ(Painted->GetWidth(), 400);
  EXPECT_EQ(Paints, 1);
}

TEST_F(StoredViews, ReadViewsCanBeRebound) {
  Fmx::TForm Form(nullptr);
  Fmx::ReadComponentText(WriteForm(true), &Form);
  auto* Pdf = Find<TFPdf>(Form, u"Pdf1");
  auto* View1 = Find<TFPdfView>(Form, u"View1");
  ASSERT_TRUE(Pdf && View1);

  // The refusal names the view that raised it.
  EXPECT_EQ(PdfErrorOf([&] { View1->SetPdf(nullptr); }),
            u"Cannot perform this operation on an active View1 component");
  auto* Other = new TFPdf(&Form);
  Other->SetName(u"Pdf2");
  Other->SetFileName(TestSupport::Path16(File));
  View1->SetActive(false);
  View1->SetPdf(Other);
  View1->SetPageNumber(4);
  // Activating the view opens the new component, which was never activated itself.
  View1->SetActive(true);
  EXPECT_TRUE(Other->GetActive());
  EXPECT_EQ(View1->GetPdf(), Other);
  // Rebound, the view is stored with its new component.
  std::string Text = Fmx::WriteComponentText(&Form);
  // The stored reference follows the view's current component by name.
  EXPECT_NE(Text.find("Pdf = Pdf2"), std::string::npos) << Text;

  // Closing the first component leaves the view on the second alone.
  Pdf->SetActive(false);
  EXPECT_TRUE(View1->GetActive());
  EXPECT_FALSE(Find<TFPdfView>(Form, u"View2")->GetActive());
}

// Either side may go first; neither touches the other once it is gone.
TEST_F(StoredViews, EitherSideCanBeDestroyedFirst) {
  {
    Fmx::TForm Form(nullptr);
    Fmx::ReadComponentText(WriteForm(true), &Form);
    auto* View1 = Find<TFPdfView>(Form, u"View1");
    auto* View2 = Find<TFPdfView>(Form, u"View2");
    ASSERT_TRUE(View1 && View2);
    // Destroying the component unbinds and deactivates every view of it.
    delete Find<TFPdf>(Form, u"Pdf1");
    for (TFPdfView* View : {View1, View2}) {
      EXPECT_EQ(View->GetPdf(), nullptr);
      EXPECT_FALSE(View->GetActive());
    }
    // Unbound, the views still paint: nothing but OnPaint.
    EXPECT_NE(Fmx::PaintForm(Form), nullptr);
  }
  {
    Fmx::TForm Form(nullptr);
    Fmx::ReadComponentText(WriteForm(false), &Form);
    auto* Pdf = Find<TFPdf>(Form, u"Pdf1");
    ASSERT_NE(Pdf, nullptr);
    // Deleting the view removes it from the form's components, so the component must not reach it
    // when it closes later.
    delete Find<TFPdfView>(Form, u"View2");
    EXPECT_EQ(Form.FindComponent(u"View2"), nullptr);
    // The component closes without its destroyed view, and the other view
    // goes with it.
    Pdf->SetActive(false);
    // The remaining view, still bound, is deactivated along with the component.
    EXPECT_FALSE(Find<TFPdfView>(Form, u"View1")->GetActive());
    EXPECT_NE(Fmx::PaintForm(Form), nullptr);
  }
}
