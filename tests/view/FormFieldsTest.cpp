/*
 * Tests the view's access to form fields over the form document, first by annotation index and
 * then by device point. It covers counts, values, per-field info, page-relative addressing,
 * rotation, a missing form-fill environment and the order of error checks. Index calls act on the
 * view's own page, whatever page the TFPdf component shows. Position calls map a device point
 * through the view's page and rotation, and they need the form-fill environment.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/FormPages.hpp"
#include "support/Raised.hpp"
#include "view/ViewFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

class FormFields : public TestSupport::TViewFixture {};

// Device points of the form document: over "person.name" on page 1 (and
// "second" on page 2), over the check box "agree", and over no field.
const Fmx::TPoint OverName{150, 82};
const Fmx::TPoint OverAgree{107, 135};
const Fmx::TPoint OverNothing{450, 40};

using Labels = std::vector<Fmx::UnicodeString>;
using Selection = std::vector<bool>;

TEST_F(FormFields, ByIndexTheViewAnswersForItsOwnPage) {
  Open(TestSupport::MakeFormDocument());
  // All nine annotations on page 1 count as field indexes, including the square that is no field.
  EXPECT_EQ(View->GetFormFieldCount(), 9);
  EXPECT_EQ(View->GetFormFieldCount(), View->GetAnnotationCount());
  EXPECT_EQ(View->GetFormField(0), u"abc");
  EXPECT_EQ(View->GetFormField(6), u"X-1");
  // The square is no field; its index is valid all the same.
  EXPECT_EQ(View->GetFormField(7), u"");

  // The component's own page stays the first.
  Pdf->SetPageNumber(1);
  // The view moves to page 2 while Pdf stays on page 1. A write through the view changes page 2's
  // field only, so Pdf's field 0 still reads "abc".
  View->SetPageNumber(2);
  EXPECT_EQ(View->GetFormFieldCount(), 1);
  EXPECT_EQ(View->GetFormFieldInfo(0).Name, u"second");
  View->SetFormField(0, u"written on page 2");
  EXPECT_EQ(View->GetFormField(0), u"written on page 2");
  EXPECT_EQ(Pdf->GetFormField(0), u"abc");
}

TEST_F(FormFields, InfoOfEachKindOfField) {
  struct Case {
    int32_t Index;
    Fmx::UnicodeString Name;
    TPdfFormFieldType FieldType;
    TPdfFormFieldFlags Flags;
    Labels OptionLabels;
    Selection OptionSelected;
    bool Checked;
    Fmx::UnicodeString ExportValue;
    int32_t GroupCount, GroupIndex;
  };
  const Labels Sizes{u"Small", u"Medium", u"Large"};
  const Labels Fruits{u"Apple", u"Banana", u"Cherry"};
  // The two radio buttons share the name "color", so each reports GroupCount 2 with its own
  // GroupIndex; only the second is checked, exporting "Blue". The square reports fiUnknown and -1
  // for both group values.
  const std::vector<Case> Cases = {
      {0, u"person.name", fiTextField, {}, {}, {}, false, u"", 1, 0},
      {1, u"agree", fiCheckBox, {}, {}, {}, false, u"Yes", 1, 0},
      {2, u"color", fiRadioButton, {}, {}, {}, false, u"Red", 2, 0},
      {3, u"color", fiRadioButton, {}, {}, {}, true, u"Blue", 2, 1},
      {4, u"size", fiComboBox, {ffChoiceCombo}, Sizes, {false, true, false}, false, u"", 1, 0},
      {5, u"fruit", fiListBox, {}, Fruits, {false, true, false}, false, u"", 1, 0},
      {6, u"id", fiTextField, {ffReadOnly}, {}, {}, false, u"", 1, 0},
      {7, u"", fiUnknown, {}, {}, {}, false, u"", -1, -1},
      {8, u"notes", fiTextField, {ffRequired, ffMultiline}, {}, {}, false, u"", 1, 0},
  };
  Open(TestSupport::MakeFormDocument());
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Index);
    const TPdfFormFieldInfo Info = View->GetFormFieldInfo(C.Index);
    EXPECT_EQ(Info.Name, C.Name);
    EXPECT_EQ(Info.FieldType, C.FieldType);
    EXPECT_EQ(Info.Flags, C.Flags);
    EXPECT_EQ(Info.OptionLabels, C.OptionLabels);
    EXPECT_EQ(Info.OptionSelected, C.OptionSelected);
    EXPECT_EQ(Info.Checked, C.Checked);
    EXPECT_EQ(Info.ExportValue, C.ExportValue);
    EXPECT_EQ(Info.GroupCount, C.GroupCount);
    EXPECT_EQ(Info.GroupIndex, C.GroupIndex);
  }
  // The environment knows the text's size; the square has none.
  EXPECT_GT(View->GetFormFieldInfo(0).FontSize, 0.0f);
  // A FontSize of -1 marks an annotation with no text size.
  EXPECT_FLOAT_EQ(View->GetFormFieldInfo(7).FontSize, -1.0f);
}

TEST_F(FormFields, ByPositionTheViewFindsTheFieldUnderADevicePoint) {
  Open(TestSupport::MakeFormDocument());
  EXPECT_TRUE(View->GetHasFormFieldAt(OverName.X, OverName.Y));
  EXPECT_FALSE(View->GetHasFormFieldAt(OverNothing.X, OverNothing.Y));
  EXPECT_EQ(View->GetFormFieldAt(OverName.X, OverName.Y), u"abc");
  EXPECT_EQ(View->GetFormFieldInfoAt(OverAgree.X, OverAgree.Y).Name, u"agree");
  View->SetFormFieldAt(OverName.X, OverName.Y, u"by position");
  EXPECT_EQ(View->GetFormField(0), u"by position");

  // The same point on page 2 is over that page's field.
  View->SetPageNumber(2);
  // The same device point on page 2 resolves to that page's "second" field, and the check box
  // position holds no field there.
  EXPECT_EQ(View->GetFormFieldInfoAt(OverName.X, OverName.Y).Name, u"second");
  EXPECT_FALSE(View->GetHasFormFieldAt(OverAgree.X, OverAgree.Y));
}

TEST_F(FormFields, PositionsFollowTheViewsRotation) {
  Open(TestSupport::MakeFormDocument());
  // Bounds of 792 by 612 match the page turned by ro90. Page point (200, 710), mapped to device
  // and hit-tested, finds the name field again, so hit tests follow the rotation.
  View->SetBounds(0, 0, 792, 612);
  View->SetRotation(ro90);
  int32_t X = 0, Y = 0;
  ASSERT_TRUE(View->PageToDevice(200, 710, X, Y));
  EXPECT_EQ(View->GetFormFieldInfoAt(X, Y).Name, u"person.name");
}

TEST_F(FormFields, WithoutAFormFillEnvironmentOnlyTheIndexesServe) {
  // Form fill is switched off before Open. Position queries then find nothing or raise "Incorrect
  // position", while index access still reads and writes.
  Pdf->SetFormFill(false);
  Open(TestSupport::MakeFormDocument());
  EXPECT_FALSE(View->GetHasFormFieldAt(OverName.X, OverName.Y));
  EXPECT_EQ(PdfErrorOf([&] { View->GetFormFieldAt(OverName.X, OverName.Y); }),
            u"Incorrect position");
  EXPECT_EQ(View->GetFormField(0), u"abc");
  View->SetFormField(0, u"still writable");
  EXPECT_EQ(View->GetFormField(0), u"still writable");
}

TEST_F(FormFields, Errors) {
  const Fmx::UnicodeString& Inactive = TestSupport::InactiveView1;
  const std::vector<std::function<void(int32_t)>> ByIndex = {
      [&](int32_t I) { View->GetFormField(I); },
      [&](int32_t I) { View->SetFormField(I, u"x"); },
      [&](int32_t I) { View->GetFormFieldInfo(I); },
  };
  // The first two position calls return without raising over an empty point when the view is
  // active; the other three raise.
  const std::vector<std::function<void()>> ByPosition = {
      [&] { View->GetFormFieldAtPos(OverNothing.X, OverNothing.Y); },
      [&] { View->GetHasFormFieldAt(OverNothing.X, OverNothing.Y); },
      [&] { View->GetFormFieldAt(OverNothing.X, OverNothing.Y); },
      [&] { View->SetFormFieldAt(OverNothing.X, OverNothing.Y, u"x"); },
      [&] { View->GetFormFieldInfoAt(OverNothing.X, OverNothing.Y); },
  };
  // Inactive: a negative index is refused before anything else is asked.
  EXPECT_EQ(PdfErrorOf([&] { View->GetFormFieldCount(); }), Inactive);
  // While inactive, index -1 is refused as "Incorrect index" before the activity check, whereas
  // index 0 reaches that check.
  for (size_t I = 0; I < ByIndex.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf([&] { ByIndex[I](-1); }), u"Incorrect index");
    EXPECT_EQ(PdfErrorOf([&] { ByIndex[I](0); }), Inactive);
  }
  for (size_t I = 0; I < ByPosition.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf(ByPosition[I]), Inactive);
  }

  Open(TestSupport::MakeFormDocument());
  for (size_t I = 0; I < ByIndex.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf([&] { ByIndex[I](-1); }), u"Incorrect index");
    // Index 9 equals the count, one past the last annotation, and is refused.
    EXPECT_EQ(PdfErrorOf([&] { ByIndex[I](9); }), u"Incorrect index");
  }
  // The loop starts at 2 because the first two position calls do not raise over no field.
  for (size_t I = 2; I < ByPosition.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf(ByPosition[I]), u"Incorrect position");
  }
}

} // namespace
