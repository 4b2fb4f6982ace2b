// The text selection over page views made by the test: dragging in either
// direction, where a drag starts, clicks, words and lines, copying, the
// primary selection, and forgetting.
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

// The drag starts at the character nearest the press, within a tolerance:
// below a word's letters still starts there; from blank paper it selects
// nothing, whatever text it crosses.
TEST_F(ViewerTextSelection, ADragStartsAtTheCharacterNearestThePress) {
  int32_t X = 0, Y = 0;
  At(6, X, Y);
  const Fmx::TRect Six = Views[0]->GetCharacterRectangle(6);
  Selection.Begin(*Views[0], X, Six.Bottom + 10);
  At(14, X, Y);
  EXPECT_TRUE(Selection.Extend(*Views[0], X, Y));
  EXPECT_EQ(Selection.Finish(), 9);
  EXPECT_EQ(Selection.GetSelectedText(), u"selection");

  Selection.Begin(*Views[0], 300, 700);
  EXPECT_TRUE(Selection.IsSelecting());
  At(6, X, Y);
  EXPECT_FALSE(Selection.Extend(*Views[0], X, Y));
  At(14, X, Y);
  EXPECT_FALSE(Selection.Extend(*Views[0], X, Y));
  EXPECT_EQ(Selection.Finish(), 0);
  EXPECT_FALSE(Selection.HasSelection());
}

// A click, even one that trembles by a pixel or two, selects nothing; the
// selection shows from the first real move, even off the text.
TEST_F(ViewerTextSelection, AClickSelectsNothing) {
  int32_t X = 0, Y = 0;
  At(6, X, Y);
  Selection.Begin(*Views[0], X, Y);
  EXPECT_FALSE(Selection.Extend(*Views[0], X + DragThreshold - 1, Y + 1));
  EXPECT_FALSE(Selection.HasSelection());
  EXPECT_EQ(Selection.Finish(), 0);
  EXPECT_FALSE(Selection.HasSelection());
  EXPECT_EQ(Selection.GetPage(), -1);

  Selection.Begin(*Views[0], X, Y);
  EXPECT_TRUE(Selection.Extend(*Views[0], X, Y + 300));
  EXPECT_EQ(Selection.Finish(), 1);
  EXPECT_EQ(Selection.GetSelectedText(), u"s");
}

TEST_F(ViewerTextSelection, SelectsTheWordOrTheLineUnderThePoint) {
  Pdf = OpenPdf(TestSupport::MakeTextDocument({{"  first line, don't  ", "next-door (line) two"}}),
                "lines.pdf");
  Views[0] = LoadedView(*Pdf, 1);
  // The font's encoding shows the ASCII apostrophe as U+2019.
  const std::u16string Lines[] = {u"  first line, don\u2019t  ", u"next-door (line) two"};
  // The index on the page of character Column of line Line.
  auto Index = [&](int Line, const std::u16string& Part, int Offset = 0) {
    const std::u16string Page = Views[0]->Text(0, Views[0]->GetCharacterCount());
    size_t Start = Line == 0 ? 0 : Page.find(Lines[1].substr(0, 4));
    return static_cast<int>(Page.find(Part, Start)) + Offset;
  };
  struct TCase {
    int Line;
    std::u16string Part;
    int Offset;
    std::u16string Word;
  };
  for (const TCase& Case :
       {TCase{0, u"first", 2, u"first"}, TCase{0, u"don", 0, u"don\u2019t"},
        TCase{0, u"\u2019", 0, u"don\u2019t"}, TCase{0, u"\u2019", 1, u"don\u2019t"},
        TCase{0, u",", 0, u","}, TCase{1, u"next", 6, u"door"}, TCase{1, u"-", 0, u"-"},
        TCase{1, u"line", 3, u"line"}, TCase{1, u"two", 2, u"two"}}) {
    SCOPED_TRACE(Fmx::ToUtf8(Case.Word));
    int32_t X = 0, Y = 0;
    CentreOf(Views[0]->GetCharacterRectangle(Index(Case.Line, Case.Part, Case.Offset)), X, Y);
    EXPECT_EQ(Selection.SelectWord(*Views[0], X, Y), static_cast<int>(Case.Word.size()));
    EXPECT_FALSE(Selection.IsSelecting());
    EXPECT_EQ(Selection.GetSelectedText(), Case.Word);
    EXPECT_EQ(Selection.SelectLine(*Views[0], X, Y), Case.Line == 0 ? 17 : 20);
    EXPECT_EQ(Selection.GetSelectedText(), Case.Line == 0 ? u"first line, don\u2019t" : Lines[1]);
  }
  // Blank paper, or the blank between words: nothing, and the old selection
  // is gone.
  EXPECT_EQ(Selection.SelectWord(*Views[0], 300, 700), 0);
  EXPECT_FALSE(Selection.HasSelection());
  EXPECT_EQ(Selection.SelectLine(*Views[0], 300, 700), 0);
  int32_t X = 0, Y = 0;
  CentreOf(Views[0]->GetCharacterRectangle(Index(0, u" don")), X, Y);
  EXPECT_EQ(Selection.SelectWord(*Views[0], X, Y), 0);
  EXPECT_FALSE(Selection.HasSelection());
}

TEST_F(ViewerTextSelection, CopiesToTheClipboardAndForgets) {
  int32_t X = 0, Y = 0;
  At(0, X, Y);
  Selection.Begin(*Views[0], X, Y);
  At(4, X, Y);
  Selection.Extend(*Views[0], X, Y);
  Selection.Finish();
  // Without a clipboard nothing is copied, nor offered.
  EXPECT_EQ(Selection.Copy(), 0);
  EXPECT_FALSE(Selection.OfferAsPrimary());
  {
    TestSupport::TPrimarySelectionScope Primary;
    EXPECT_TRUE(Selection.OfferAsPrimary());
    EXPECT_EQ(Primary.Selection->Text, u"Hello");
    // A system that refuses it is no error.
    Primary.Selection->Refuse = true;
    EXPECT_FALSE(Selection.OfferAsPrimary());
  }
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
