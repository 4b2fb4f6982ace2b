#include "document/forms/FillActions.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "document/forms/FieldListing.hpp"
#include "document/forms/FillMessages.hpp"
#include "document/forms/FormPages.hpp"
#include "engine/Checks.hpp"

#include <map>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

constexpr int Backspace = 8;
constexpr int Space = ' ';

// The widget a change works through: its target, or the field's first.
const TPdfFormWidget& Through(const TFieldChange& Change) {
  return Change.Target ? *Change.Target : Change.Field->Widgets.front();
}

[[noreturn]] void RaiseFormLayer(const TFieldChange& Change, const Fmx::UnicodeString& Refusal) {
  RaiseError(u"field " + Quoted(Change.Field->Name) + u": the form layer would not " + Refusal +
             u"; the document may have been changed");
}

// The widget given the focus; the caller kills it once done.
void Focus(FPDF_FORMHANDLE Form, FPDF_PAGE Page, const TFieldChange& Change,
           const TPdfFormWidget& Widget) {
  const TAnnotationObject Annotation = OpenFormAnnotation(Page, Widget.AnnotationIndex);
  if (!FORM_SetFocusedAnnot(Form, Annotation.get()))
    RaiseFormLayer(Change, u"focus it");
}

void Unfocus(FPDF_FORMHANDLE Form, const TFieldChange& Change) {
  if (!FORM_ForceToKillFocus(Form))
    RaiseFormLayer(Change, u"commit its value");
}

// Typed as a user would: the whole text selected, deleted, then replaced.
// The deletion is what tells an editable combo box that its text changed;
// without it the box keeps its option.
void ApplyText(FPDF_FORMHANDLE Form, FPDF_PAGE Page, const TFieldChange& Change) {
  Focus(Form, Page, Change, Through(Change));
  FORM_SelectAllText(Form, Page);
  FORM_OnChar(Form, Page, Backspace, 0);
  FORM_ReplaceSelection(Form, Page, reinterpret_cast<FPDF_WIDESTRING>(Change.Text.c_str()));
  Unfocus(Form, Change);
}

// The option selected, and in a multiple-choice list box no other.
void ApplyChoice(FPDF_FORMHANDLE Form, FPDF_PAGE Page, const TFieldChange& Change) {
  Focus(Form, Page, Change, Through(Change));
  bool Done = FORM_SetIndexSelected(Form, Page, Change.Option, true);
  const std::vector<bool>& Selected = Change.Field->OptionSelected;
  for (size_t Option = 0; Done && Option < Selected.size(); ++Option) {
    const int Index = static_cast<int>(Option);
    if (Selected[Option] && Index != Change.Option && FORM_IsIndexSelected(Form, Page, Index))
      Done = FORM_SetIndexSelected(Form, Page, Index, false);
  }
  Unfocus(Form, Change);
  if (!Done)
    RaiseFormLayer(Change, u"select " + QuotedExcerpt(Change.Value));
}

// A button toggles as it does under the space bar.
void Toggle(FPDF_FORMHANDLE Form, FPDF_PAGE Page, const TFieldChange& Change,
            const TPdfFormWidget& Widget) {
  Focus(Form, Page, Change, Widget);
  const bool Done = FORM_OnChar(Form, Page, Space, 0);
  Unfocus(Form, Change);
  if (!Done)
    RaiseFormLayer(Change, u"switch it");
}

bool IsChecked(FPDF_FORMHANDLE Form, FPDF_PAGE Page, const TPdfFormWidget& Widget) {
  return FPDFAnnot_IsChecked(Form, OpenFormAnnotation(Page, Widget.AnnotationIndex).get());
}

void Apply(FPDF_FORMHANDLE Form, FPDF_PAGE Page, int32_t PageNumber, const TFieldChange& Change) {
  switch (Change.Kind) {
  case TFieldChange::ckText:
    ApplyText(Form, Page, Change);
    break;
  case TFieldChange::ckChoice:
    ApplyChoice(Form, Page, Change);
    break;
  case TFieldChange::ckButtonOn:
    Toggle(Form, Page, Change, *Change.Target);
    break;
  case TFieldChange::ckButtonOff:
    // Buttons sharing an export value switch together: each is asked again.
    for (const TPdfFormWidget& Widget : Change.Field->Widgets)
      if (Widget.PageNumber == PageNumber && IsChecked(Form, Page, Widget))
        Toggle(Form, Page, Change, Widget);
    break;
  }
}

// Line breaks in one form: the form layer stores a typed LF as CR LF.
Fmx::UnicodeString UnixLines(const Fmx::UnicodeString& Text) {
  Fmx::UnicodeString Result;
  for (size_t At = 0; At < Text.size(); ++At) {
    if (Text[At] != u'\r') {
      Result += Text[At];
      continue;
    }
    Result += u'\n';
    if (At + 1 < Text.size() && Text[At + 1] == u'\n')
      ++At;
  }
  return Result;
}

bool Took(const TPdfFormField& Now, const TFieldChange& Change) {
  switch (Change.Kind) {
  case TFieldChange::ckText:
    return UnixLines(Now.Value) == UnixLines(Change.Text);
  case TFieldChange::ckChoice:
    for (size_t Option = 0; Option < Now.OptionSelected.size(); ++Option)
      if (Now.OptionSelected[Option] != (static_cast<int32_t>(Option) == Change.Option))
        return false;
    return true;
  case TFieldChange::ckButtonOn:
  case TFieldChange::ckButtonOff:
    break;
  }
  for (const TPdfFormWidget& Widget : Now.Widgets) {
    const TPdfFormWidget* Target = Change.Target;
    const bool On = Target && Widget.PageNumber == Target->PageNumber &&
                    Widget.AnnotationIndex == Target->AnnotationIndex;
    // Buttons sharing the target's export value go on with it.
    const bool Twin = Target && Widget.ExportValue == Target->ExportValue;
    if ((On && !Widget.Checked) || (!On && !Twin && Widget.Checked))
      return false;
  }
  return true;
}

} // namespace

void ApplyFieldChanges(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form,
                       const std::vector<TFieldChange>& Changes, std::vector<int32_t>& Pages) {
  std::map<int32_t, std::vector<const TFieldChange*>> ByPage;
  for (const TFieldChange& Change : Changes) {
    if (Change.Kind != TFieldChange::ckButtonOff) {
      ByPage[Through(Change).PageNumber].push_back(&Change);
      continue;
    }
    // Off: each button that is on is switched, on whatever page it is.
    for (const TPdfFormWidget& Widget : Change.Field->Widgets) {
      std::vector<const TFieldChange*>& OnPage = ByPage[Widget.PageNumber];
      if (Widget.Checked && (OnPage.empty() || OnPage.back() != &Change))
        OnPage.push_back(&Change);
    }
  }
  for (const auto& [Number, OnPage] : ByPage) {
    if (OnPage.empty())
      continue;
    Pages.push_back(Number);
    const TFormPage Page(Document, Form, Number);
    for (const TFieldChange* Change : OnPage)
      Apply(Form, Page.Get(), Number, *Change);
  }
}

void VerifyFieldChanges(const TPdfFormFields& Now, const std::vector<TFieldChange>& Changes) {
  for (const TFieldChange& Change : Changes) {
    const TPdfFormField* Field = FindFormField(Now, Change.Field->Name);
    if (Field && Took(*Field, Change))
      continue;
    RaiseError(u"field " + Quoted(Change.Field->Name) + u" did not take " +
               QuotedExcerpt(Change.Value) + u": it holds " +
               QuotedExcerpt(Field ? Field->Value : Fmx::UnicodeString()) +
               u"; the document was changed");
  }
}

} // namespace Velmont::FireMonkey::PDFium::Detail
