// Editing the focused form field through the view: select all, the
// selection, replacing it, undo and redo; and the keys the engine's form
// layer takes for itself (Enter in a multi-line field, Space on a check box,
// Tab between fields).
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>

#include "support/FormPages.hpp"
#include "support/Raised.hpp"
#include "view/ViewFixture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;

namespace {

// Device points over fields of the form document's first page.
const Fmx::TPointF NameEnd{290, 82};
const Fmx::TPointF AgreeBox{107, 135};
const Fmx::TPointF Notes{300, 450};
const Fmx::TPointF NoField{400, 40};

class FormEditing : public TestSupport::TViewFixture {
protected:
  FormEditing() {
    Form.SetClientWidth(700);
    Form.SetClientHeight(792);
    View->SetParent(&Form);
    View->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
      ViewKeys.push_back(Key);
    });
    Open(TestSupport::MakeFormDocument());
  }

  void Click(Fmx::TPointF At) {
    Form.MouseDown(Fmx::mbLeft, {}, At.X, At.Y);
    Form.MouseUp(Fmx::mbLeft, {}, At.X, At.Y);
    Clock.Advance(1000);
  }
  void Press(uint16_t Key, Fmx::TShiftState Shift = {}, char16_t KeyChar = 0) {
    Form.KeyDown(Key, KeyChar, Shift);
    Form.KeyUp(Key, KeyChar, Shift);
  }
  // Characters as the window's text input sends them: no key code.
  void Type(const std::u16string& Text) {
    for (char16_t C : Text)
      Press(0, {}, C);
  }
  // What a reopened copy of the document holds in annotation Index of Page.
  Fmx::UnicodeString SavedField(int32_t Page, int32_t Index) {
    const auto Saved = Dir.Path("saved.pdf");
    EXPECT_TRUE(Pdf->SaveAs(Path16(Saved), saNoIncremental, pvUnknown));
    TFPdf Reopened(nullptr);
    Reopened.SetFileName(Path16(Saved));
    Reopened.SetActive(true);
    Reopened.SetPageNumber(Page);
    return Reopened.GetFormField(Index);
  }

  Fmx::TTestClock Clock{1000};
  Fmx::TForm Form{nullptr};
  std::vector<uint16_t> ViewKeys;
};

TEST_F(FormEditing, SelectAllCopyReplaceUndoAndRedoInTheFocusedField) {
  Click(NameEnd);
  ASSERT_TRUE(View->GetHasFormFocus());
  EXPECT_EQ(View->GetFormSelectedText(), u"");
  EXPECT_FALSE(View->FormCanUndo());

  ASSERT_TRUE(View->SelectAllFormText());
  EXPECT_EQ(View->GetFormSelectedText(), u"abc");
  // A paste over the selection; a zero ends what is pasted.
  ASSERT_TRUE(View->ReplaceFormSelection(Fmx::UnicodeString(u"xy\0z", 4)));
  EXPECT_EQ(View->GetFormSelectedText(), u"");
  EXPECT_TRUE(View->FormCanUndo());
  ASSERT_TRUE(View->FormUndo());
  ASSERT_TRUE(View->FormCanRedo());
  ASSERT_TRUE(View->FormRedo());
  EXPECT_FALSE(View->FormRedo());

  // A cut: the selection replaced by nothing.
  ASSERT_TRUE(View->SelectAllFormText());
  Press(Fmx::vkLeft, {Fmx::ssShift});
  const Fmx::UnicodeString Selected = View->GetFormSelectedText();
  EXPECT_EQ(Selected, u"x");
  ASSERT_TRUE(View->ReplaceFormSelection(u""));
  Click(NoField);
  EXPECT_FALSE(View->GetHasFormFocus());
  EXPECT_EQ(SavedField(1, 0), u"y");
}

TEST_F(FormEditing, WithoutAFocusedFieldOfItsPageNothingIsEdited) {
  const auto Untouched = [&](const char* Why) {
    SCOPED_TRACE(Why);
    EXPECT_FALSE(View->GetHasFormFocus());
    EXPECT_FALSE(View->SelectAllFormText());
    EXPECT_EQ(View->GetFormSelectedText(), u"");
    EXPECT_FALSE(View->ReplaceFormSelection(u"x"));
    EXPECT_FALSE(View->FormCanUndo());
    EXPECT_FALSE(View->FormUndo());
    EXPECT_FALSE(View->FormCanRedo());
    EXPECT_FALSE(View->FormRedo());
  };
  Untouched("no field focused");
  Click(NameEnd);
  // The focus is the document's: a view of another page has none of it.
  TFPdfView Other(nullptr);
  Other.SetPdf(Pdf);
  Other.SetPageNumber(2);
  Other.SetActive(true);
  ASSERT_TRUE(View->GetHasFormFocus());
  EXPECT_FALSE(Other.GetHasFormFocus());
  EXPECT_FALSE(Other.ReplaceFormSelection(u"x"));
  View->SetPageNumber(0);
  Untouched("inactive view");
  Pdf->SetActive(false);
  Pdf->SetFormFill(false);
  Open(TestSupport::MakeFormDocument());
  Click(NameEnd);
  Untouched("no form-fill environment");
  EXPECT_EQ(View->GetFormField(0), u"abc");
}

TEST_F(FormEditing, EnterBreaksTheLineOnlyInAMultiLineField) {
  Click(Notes);
  Type(u"Line one");
  Press(Fmx::vkReturn);
  Type(u"Line two");
  Click(NameEnd);
  Press(Fmx::vkEnd);
  Type(u"d");
  // Enter in a single-line field neither types nor ends the edit.
  Press(Fmx::vkReturn);
  Type(u"e");
  EXPECT_TRUE(ViewKeys.empty());
  Click(NoField);
  EXPECT_EQ(View->GetFormField(0), u"abcde");
  EXPECT_EQ(SavedField(1, 8), u"Line one\r\nLine two");
}

TEST_F(FormEditing, SpaceTogglesAFocusedCheckBoxAndStaysWithIt) {
  Click(AgreeBox);
  ASSERT_TRUE(View->GetFormFieldInfo(1).Checked);
  // The window sends the key, then the character.
  Press(Fmx::vkSpace);
  Type(u" ");
  EXPECT_FALSE(View->GetFormFieldInfo(1).Checked);
  EXPECT_TRUE(ViewKeys.empty());
  // Without a focused field Space is the view's own.
  Click(NoField);
  Press(Fmx::vkSpace);
  EXPECT_EQ(ViewKeys, std::vector<uint16_t>{Fmx::vkSpace});
}

TEST_F(FormEditing, TabMovesThroughTheFieldsAndPassesOnAfterTheLast) {
  Click(NameEnd);
  Press(Fmx::vkTab);
  // The check box after the name field now has the focus: Space toggles it.
  Type(u" ");
  EXPECT_TRUE(View->GetFormFieldInfo(1).Checked);
  Press(Fmx::vkTab, {Fmx::ssShift});
  Type(u"!");
  EXPECT_TRUE(ViewKeys.empty());
  // From the last field of the page the Tab is the application's.
  Click(Notes);
  Press(Fmx::vkTab);
  EXPECT_EQ(ViewKeys, std::vector<uint16_t>{Fmx::vkTab});
  Click(NoField);
  EXPECT_NE(View->GetFormField(0).find(u"!"), Fmx::UnicodeString::npos);
}

TEST_F(FormEditing, TheDocumentTellsOfEachChangeTheFormLayerMakes) {
  int Changes = 0;
  Pdf->SetOnFormChange([&](Fmx::TObject* Sender) {
    EXPECT_EQ(Sender, Pdf);
    ++Changes;
  });
  Click(AgreeBox);
  EXPECT_GT(Changes, 0);
  Changes = 0;
  Click(NameEnd);
  Type(u"x");
  const int WhileTyping = Changes;
  Click(NoField);
  EXPECT_GT(Changes, 0) << "while typing: " << WhileTyping;
  // A handler that throws is heard from the input that caused the change,
  // never inside the engine.
  Pdf->SetOnFormChange([](Fmx::TObject*) { throw std::runtime_error("change"); });
  EXPECT_THROW(Click(AgreeBox), std::runtime_error);
  Pdf->SetOnFormChange(nullptr);
  Click(NoField);
  EXPECT_FALSE(View->GetFormFieldInfo(1).Checked);
}

} // namespace
