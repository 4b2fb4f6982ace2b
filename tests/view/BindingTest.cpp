/*
 * Tests how a TFPdfView binds to a TFPdf document component: its defaults, activation, page-number
 * checks, page-change events, teardown from either side, loading from form text and design-time
 * behaviour. Each test starts from a fixture form that owns one TFPdf, pointed at a three-page
 * temporary file, and one unbound view. Activating a bound view opens its document first. Closing
 * the document deactivates every bound view, and destroying either component removes it from the
 * other's bookkeeping.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Platform.hpp>
#include <Fmx/StoredForms.hpp>

#include "support/EngineErrorOverride.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

class Binding : public ::testing::Test {
protected:
  Binding() {
    Pdf->SetName(u"Pdf1");
    Pdf->SetFileName(Fmx::FromUtf8(File.string()));
    View->SetName(u"View1");
  }

  TestSupport::TempDir Dir;
  // Members initialise in declaration order, so Dir exists before File is written into it.
  std::filesystem::path File = Dir.Write("three.pdf", TestSupport::MakeNumberedDocument(3));
  Fmx::TComponent Form{nullptr};
  // Pdf and View are owned by Form and freed with it, unless a test deletes them first.
  TFPdf* Pdf = new TFPdf(&Form);
  TFPdfView* View = new TFPdfView(&Form);
};

} // namespace

TEST_F(Binding, AFreshViewHasItsDefaults) {
  EXPECT_EQ(View->GetPageNumber(), 1);
  EXPECT_EQ(View->GetColor(), 0xFFFFFFFFu);
  EXPECT_EQ(View->GetOptions(), TRenderOptions{reLcd});
  EXPECT_EQ(View->GetRotation(), ro0);
  EXPECT_FALSE(View->GetActive());
  EXPECT_EQ(View->GetPdf(), nullptr);
  EXPECT_EQ(View->GetFormHandle(), nullptr);
  EXPECT_FLOAT_EQ(View->GetScreenScale(), 1.0f);
  EXPECT_TRUE(View->GetCanFocus());

  // The screen scale is read at construction. A view built while the scale is 2 keeps 2 after
  // Screen's scope ends.
  std::unique_ptr<TFPdfView> Scaled;
  {
    TestSupport::TScreenScale Screen(2);
    Scaled = std::make_unique<TFPdfView>(nullptr);
  }
  EXPECT_FLOAT_EQ(Scaled->GetScreenScale(), 2.0f);
}

TEST_F(Binding, ActivatingAnUnboundViewDoesNothing) {
  View->SetActive(true);
  EXPECT_FALSE(View->GetActive());
  // SetActive(true) without a Pdf is ignored silently, but ReloadPage raises.
  EXPECT_EQ(PdfErrorOf([&] { View->ReloadPage(); }), u"Pdf property not set");
}

TEST_F(Binding, ActivatingABoundViewOpensTheDocumentFirst) {
  View->SetPdf(Pdf);
  View->SetPageNumber(2);
  View->SetActive(true);
  EXPECT_TRUE(Pdf->GetActive());
  EXPECT_TRUE(View->GetActive());
  EXPECT_NE(View->GetPage(), nullptr);
  // The view's page is its own.
  EXPECT_EQ(Pdf->GetPage(), nullptr);

  // An active view refuses to be rebound; the message names the component, and the binding stays
  // as it was.
  EXPECT_EQ(PdfErrorOf([&] { View->SetPdf(nullptr); }),
            u"Cannot perform this operation on an active View1 component");
  EXPECT_EQ(View->GetPdf(), Pdf);
}

TEST_F(Binding, PageNumberZeroAndOutsideTheDocument) {
  // The engine's last error is held at 0 while the exact messages below are compared.
  TestSupport::ScopedLastError NoEngineReason(0);
  View->SetPdf(Pdf);
  View->SetPageNumber(0);
  // Page 0 is refused at activation, but by then the document has been opened, and it stays open.
  EXPECT_EQ(PdfErrorOf([&] { View->SetActive(true); }), u"Incorrect page number");
  EXPECT_TRUE(Pdf->GetActive());
  // With the document open, a page number change reloads even an inactive view.
  EXPECT_EQ(PdfErrorOf([&] { View->SetPageNumber(4); }), u"Cannot open page 4");
  EXPECT_FALSE(View->GetActive());
  const int32_t Lowest = std::numeric_limits<int32_t>::min();
  // The lowest int32 is also refused, and it is printed in full in the message.
  EXPECT_EQ(PdfErrorOf([&] { View->SetPageNumber(Lowest); }),
            u"Cannot open page " + Fmx::IntToStr(Lowest));
  // A valid number reloads the page and leaves the view active.
  View->SetPageNumber(2);
  EXPECT_TRUE(View->GetActive());
}

TEST_F(Binding, PageChangesAreAnnouncedOncePerChange) {
  int Changes = 0;
  View->SetOnPageChange([&](Fmx::TObject* Sender) {
    EXPECT_EQ(Sender, View);
    ++Changes;
  });
  View->SetPdf(Pdf);
  View->SetActive(true);
  // Activation announces the first page once. Setting the same page number twice announces only
  // one change.
  EXPECT_EQ(Changes, 1);
  View->SetPageNumber(3);
  View->SetPageNumber(3);
  EXPECT_EQ(Changes, 2);
}

TEST_F(Binding, ClosingTheDocumentDeactivatesEveryView) {
  auto* Second = new TFPdfView(&Form);
  View->SetPdf(Pdf);
  Second->SetPdf(Pdf);
  View->SetActive(true);
  Second->SetActive(true);
  Pdf->SetActive(false);
  EXPECT_FALSE(View->GetActive());
  EXPECT_FALSE(Second->GetActive());
  Pdf->SetActive(true);
  // Reopening the document does not reactivate views that closing it deactivated.
  EXPECT_FALSE(View->GetActive());
  EXPECT_FALSE(Second->GetActive());
}

TEST_F(Binding, DestroyingAViewLeavesTheList) {
  View->SetPdf(Pdf);
  // Binding twice to the same Pdf must leave a single entry; otherwise deleting the view would
  // leave a stale one for Close to walk.
  View->SetPdf(Pdf);
  View->SetActive(true);
  delete View;
  // Closing walks the list: a destroyed view must not be in it.
  Pdf->SetActive(false);
  EXPECT_FALSE(Pdf->GetActive());
}

TEST_F(Binding, DestroyingTheDocumentComponentUnbindsItsViews) {
  // Other has no owner, so Guard frees it. Deleting Pdf clears the binding of both views and
  // deactivates them.
  auto* Other = new TFPdfView(nullptr);
  std::unique_ptr<TFPdfView> Guard(Other);
  View->SetPdf(Pdf);
  Other->SetPdf(Pdf);
  View->SetActive(true);
  Other->SetActive(true);
  delete Pdf;
  EXPECT_EQ(View->GetPdf(), nullptr);
  EXPECT_FALSE(View->GetActive());
  EXPECT_EQ(Other->GetPdf(), nullptr);
  EXPECT_FALSE(Other->GetActive());
}

TEST_F(Binding, AViewAndItsDocumentReadFromOneFormInEitherOrder) {
  std::string Path = File.string();
  std::string PdfText = "  object Pdf9: TFPdf\n    FileName = '" + Path + "'\n  end\n";
  std::string ViewText =
      "  object View9: TFPdfView\n    Active = True\n    PageNumber = 2\n    Pdf = Pdf9\n  end\n";
  // In either order the view ends bound, active and on page 2. Active and Pdf read before Pdf9
  // exists still take effect once the form is loaded.
  for (const std::string& Inner : {PdfText + ViewText, ViewText + PdfText}) {
    Fmx::TComponent Host(nullptr);
    Fmx::ReadComponentText("object Host: TComponent\n" + Inner + "end\n", &Host);
    TFPdfView* ReadView = nullptr;
    // The view is found by type rather than by name; the last match is kept.
    for (int I = 0; I < Host.GetComponentCount(); ++I)
      if (auto* Found = dynamic_cast<TFPdfView*>(Host.GetComponent(I)))
        ReadView = Found;
    ASSERT_NE(ReadView, nullptr);
    ASSERT_NE(ReadView->GetPdf(), nullptr);
    EXPECT_TRUE(ReadView->GetPdf()->GetActive());
    EXPECT_TRUE(ReadView->GetActive());
    EXPECT_EQ(ReadView->GetPageNumber(), 2);
  }
}

TEST_F(Binding, DesigningViewsOnlyStoreAndPassTheirGuards) {
  // While designing, Active is only stored: the document stays closed and both guards pass.
  View->SetDesigning(true);
  View->SetPdf(Pdf);
  View->SetActive(true);
  EXPECT_TRUE(View->GetActive());
  EXPECT_FALSE(Pdf->GetActive());
  EXPECT_NO_THROW(View->CheckActive());
  EXPECT_NO_THROW(View->CheckInactive());
  // No page: the engine's answer for none names no rotation.
  EXPECT_EQ(View->GetPageRotation(), ro0);
}

TEST_F(Binding, AboutIsPublishedButNeverWritten) {
  Fmx::TPropertyList Properties;
  View->PublishProperties(Properties);
  ASSERT_NE(Properties.Find("About"), nullptr);
  // About is published but not stored; its value contains "6.2".
  EXPECT_FALSE(Properties.Find("About")->GetStored());
  EXPECT_NE(View->GetAbout().find(u"6.2"), Fmx::UnicodeString::npos);

  // A form that holds one is read; the value changes nothing.
  Fmx::TComponent Host(nullptr);
  // A form that carries an About value still loads. The value read is discarded, and written form
  // text has no About.
  Fmx::ReadComponentText(
      "object Host: TComponent\n  object View4: TFPdfView\n    About = 'Another 1.0'\n  end\nend\n",
      &Host);
  ASSERT_EQ(Host.GetComponentCount(), 1);
  auto* Read = dynamic_cast<TFPdfView*>(Host.GetComponent(0));
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetAbout(), View->GetAbout());
  EXPECT_EQ(Fmx::WriteComponentText(&Host).find("About"), std::string::npos);
}
