// The text selection over page views made by the test: dragging in either
// direction, starting off the text, copying, and forgetting.
#include "input/TextSelection.hpp"

#include "PartFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;
using Velmont::FireMonkey::PDFium::TFPdfView;

class ViewerTextSelection : public TestSupport::TPartFixture {
protected:
  void SetUp() override {
    Pdf = OpenPdf(TestSupport::MakeTextDocument({{"Hello selection world"}, {"second page"}}));
    Views.push_back(LoadedView(*Pdf, 1));
    Views.push_back(LoadedView(*Pdf, 2));
  }

  // The centre of character Index of page 1.
  void At(int Index, int32_t& X, int32_t& Y) {
    CentreOf(Views[0]->GetCharacterRectangle(Index), X, Y);
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Pdf;
  std::vector<std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdfView>> Views;
  TTextSelection Selection{[this](int Index) -> TFPdfView* {
    return Index >= 0 && Index < static_cast<int>(Views.size())
               ? Views[static_cast<size_t>(Index)].get()
               : nullptr;
  }};
};

TEST_F(ViewerTextSelection, ADragSelectsTheCharactersBetweenItsEndsInEitherDirection) {
  struct TCase {
    int From, To;
  };
  for (const TCase& Case : {TCase{6, 14}, TCase{14, 6}}) {
    int32_t X = 0, Y = 0;
    At(Case.From, X, Y);
    Selection.Begin(*Views[0], X, Y);
    EXPECT_TRUE(Selection.IsSelectingOn(*Views[0]));
    EXPECT_FALSE(Selection.IsSelectingOn(*Views[1]));
    At(Case.To, X, Y);
    // Only the page the drag started on extends it.
    EXPECT_FALSE(Selection.Extend(*Views[1], X, Y));
    EXPECT_TRUE(Selection.Extend(*Views[0], X, Y));
    EXPECT_EQ(Selection.Finish(), 9);
    EXPECT_FALSE(Selection.IsSelecting());
    EXPECT_EQ(Selection.GetPage(), 0);
    EXPECT_EQ(Selection.GetStart(), Case.From);
    EXPECT_EQ(Selection.GetEnd(), Case.To);
    EXPECT_EQ(Selection.GetSelectedText(), u"selection");
    EXPECT_TRUE(Selection.Clear());
  }
}

TEST_F(ViewerTextSelection, ADragFromOffTheTextStartsAtTheFirstCharacterReached) {
  // Far below the line: no character there, nor within the drag's reach.
  Selection.Begin(*Views[0], 300, 700);
  EXPECT_TRUE(Selection.IsSelecting());
  EXPECT_FALSE(Selection.HasSelection());
  EXPECT_FALSE(Selection.Extend(*Views[0], 300, 700));
  int32_t X = 0, Y = 0;
  At(6, X, Y);
  EXPECT_TRUE(Selection.Extend(*Views[0], X, Y));
  At(8, X, Y);
  EXPECT_TRUE(Selection.Extend(*Views[0], X, Y));
  EXPECT_EQ(Selection.Finish(), 3);
  EXPECT_EQ(Selection.GetSelectedText(), u"sel");

  // A press and release without reaching text selects nothing.
  Selection.Begin(*Views[0], 300, 700);
  EXPECT_EQ(Selection.Finish(), 0);
  EXPECT_FALSE(Selection.HasSelection());
}

TEST_F(ViewerTextSelection, CopiesToTheClipboardAndForgets) {
  int32_t X = 0, Y = 0;
  At(0, X, Y);
  Selection.Begin(*Views[0], X, Y);
  At(4, X, Y);
  Selection.Extend(*Views[0], X, Y);
  Selection.Finish();
  // Without a clipboard nothing is copied.
  EXPECT_EQ(Selection.Copy(), 0);
  TestSupport::TClipboardScope Scope;
  auto& Clipboard = Scope.Clipboard;
  EXPECT_EQ(Selection.Copy(), 5);
  EXPECT_EQ(Clipboard->Text, u"Hello");

  // An unloaded page has no text to give.
  Views[0]->SetActive(false);
  EXPECT_EQ(Selection.GetSelectedText(), u"");
  EXPECT_EQ(Selection.Copy(), 0);
  Views[0]->SetActive(true);

  EXPECT_TRUE(Selection.Clear());
  EXPECT_FALSE(Selection.Clear());
  EXPECT_EQ(Selection.GetSelectedText(), u"");
  Clipboard->Text.clear();
  EXPECT_EQ(Selection.Copy(), 0);
  EXPECT_EQ(Clipboard->Text, u"");
}
