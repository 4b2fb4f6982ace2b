// fpdf fill: form field values written through the engine's form layer, so
// that each field gets an appearance showing its new value.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "FillValues.hpp"
#include "FormFields.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct FillOptions {
  DocumentOptions Document;
  std::string Output;
  std::vector<std::string> Assignments;
  std::string ValuesFile;
  bool NoIncremental = false;
  size_t MaxValueLength = DefaultMaxValueLength;
};

// A field and its widgets, in page and annotation order.
using FieldMap = std::map<std::string, std::vector<FormWidget>>;

// One change to make, and what the field must show once it is made.
struct Change {
  std::string Name;
  std::string Value;
  enum Kind { Text, Choice, Button } What = Text;
  // Text: the field's new value. Choice: the option's index. Button: the
  // widget to turn on, or none to turn the field off.
  Fmx::UnicodeString NewText;
  int32_t Option = -1;
  std::optional<FormWidget> Target;
};

// Values are copied once, from the command line or the file into the
// request; from there they move.
Change MakeChange(FieldRequest& Request, Change::Kind What) {
  Change Made;
  Made.Name = Request.Name;
  Made.Value = std::move(Request.Value);
  Made.What = What;
  return Made;
}

Change MakeTextChange(FieldRequest& Request, Fmx::UnicodeString Text) {
  Change Made = MakeChange(Request, Change::Text);
  Made.NewText = std::move(Text);
  return Made;
}

FieldMap ReadFields(TFPdf& Pdf) {
  FieldMap Fields;
  for (int32_t Page = 1, Pages = Pdf.GetPageCount(); Page <= Pages; ++Page) {
    Pdf.SetPageNumber(Page);
    FormPageRegistration Registered(Pdf);
    for (int32_t Index = 0, Count = Pdf.GetAnnotationCount(); Index < Count; ++Index) {
      FormWidget Widget;
      if (ReadWidget(Pdf, Page, Index, Widget) && !Widget.Name.empty())
        Fields[Widget.Name].push_back(std::move(Widget));
    }
  }
  return Fields;
}

std::string Joined(const std::vector<std::string>& Items) {
  std::string Text;
  for (const std::string& Item : Items)
    Text += (Text.empty() ? "" : ", ") + Item;
  return Text;
}

std::vector<std::string> ExportValues(const std::vector<FormWidget>& Widgets) {
  std::vector<std::string> Values;
  for (const FormWidget& Widget : Widgets) {
    std::string Value = Utf8(Widget.Info.ExportValue);
    if (std::find(Values.begin(), Values.end(), Value) == Values.end())
      Values.push_back(Value);
  }
  return Values;
}

// Whether a listed entry asks anything: not when it shows the document as
// it is. A button switched by "checked" alone gets the value that does it.
bool TakeListed(FieldRequest& Request, const std::vector<FormWidget>& Widgets) {
  const FormWidget& First = Widgets.front();
  if (Request.Value != First.Value)
    return true;
  if (!Request.Checked || !IsButton(First.Info.FieldType))
    return false;
  for (const FormWidget& Widget : Widgets)
    if (Utf8(Widget.Info.ExportValue) == Request.ExportValue) {
      if (Widget.Info.Checked == *Request.Checked)
        return false;
      Request.Value = *Request.Checked ? Request.ExportValue : "off";
      return true;
    }
  return false;
}

// Each field's one value. A field named twice must be given the same value,
// but in a listing an entry switching a button off gives way to one
// switching another button of the field on: editing a radio group's
// listing over to another button gives both.
std::map<std::string, FieldRequest> MergeRequests(std::vector<FieldRequest>&& Requests,
                                                  const FieldMap& Fields) {
  std::map<std::string, FieldRequest> Merged;
  for (FieldRequest& Request : Requests) {
    auto Field = Fields.find(Request.Name);
    if (Field == Fields.end())
      throw std::invalid_argument("there is no field " + Quote(Request.Name) + " (" +
                                  Request.Source + "); fpdf fields lists them");
    if (Request.Listed && !TakeListed(Request, Field->second))
      continue;
    const FieldRequest& Wanted = Request;
    auto At = Merged.find(Request.Name);
    if (At == Merged.end()) {
      Merged.emplace(Request.Name, std::move(Request));
      continue;
    }
    if (At->second.Value == Wanted.Value)
      continue;
    auto ListedOff = [&Field](const FieldRequest& Each) {
      return Each.Listed && IsButton(Field->second.front().Info.FieldType) &&
             Lower(Each.Value) == "off";
    };
    if (ListedOff(Wanted))
      continue;
    if (ListedOff(At->second)) {
      At->second = std::move(Request);
      continue;
    }
    throw std::invalid_argument("field " + Quote(Request.Name) +
                                " is given two values: " + Quote(Excerpt(At->second.Value, 40)) +
                                " (" + At->second.Source + ") and " +
                                Quote(Excerpt(Wanted.Value, 40)) + " (" + Wanted.Source + ")");
  }
  return Merged;
}

std::optional<Change> PlanText(FieldRequest& Request, const FormWidget& Field) {
  if (Request.Value.find_first_of("\r\n") != std::string::npos &&
      !Field.Info.Flags.Contains(ffMultiline))
    throw std::invalid_argument("field " + Quote(Request.Name) +
                                " is a single-line text field, but its value has a line break");
  if (Request.Value == Field.Value)
    return std::nullopt;
  return MakeTextChange(Request, Fmx::FromUtf8(Request.Value));
}

std::optional<Change> PlanChoice(FieldRequest& Request, const FormWidget& Field) {
  const TPdfFormFieldInfo& Info = Field.Info;
  Fmx::UnicodeString Wanted = Fmx::FromUtf8(Request.Value);
  auto Label = std::find(Info.OptionLabels.begin(), Info.OptionLabels.end(), Wanted);
  if (Label == Info.OptionLabels.end()) {
    // An editable combo box also takes a text of its own.
    if (Info.FieldType == fiComboBox && Info.Flags.Contains(ffChoiceEdit)) {
      if (Request.Value == Field.Value)
        return std::nullopt;
      return MakeTextChange(Request, std::move(Wanted));
    }
    std::vector<std::string> Labels;
    for (const Fmx::UnicodeString& Each : Info.OptionLabels)
      Labels.push_back(Quote(Utf8(Each)));
    throw std::invalid_argument("field " + Quote(Request.Name) + " offers no option " +
                                Quote(Excerpt(Request.Value, 40)) + " (" + Request.Source +
                                "); its options: " + Joined(Labels));
  }
  int32_t Option = static_cast<int32_t>(Label - Info.OptionLabels.begin());
  bool Selected = true;
  for (size_t Each = 0; Each < Info.OptionSelected.size(); ++Each)
    Selected = Selected && Info.OptionSelected[Each] == (static_cast<int32_t>(Each) == Option);
  if (Selected)
    return std::nullopt;
  Change Made = MakeChange(Request, Change::Choice);
  Made.Option = Option;
  return Made;
}

// A button by its export value, or "on" and "off" in any case; "on" needs
// the field to have a single export value.
std::optional<Change> PlanButton(FieldRequest& Request, const std::vector<FormWidget>& Widgets) {
  const FormWidget& First = Widgets.front();
  std::vector<std::string> Exports = ExportValues(Widgets);
  std::string Wanted = Request.Value;
  std::string Keyword = Lower(Wanted);
  bool Exact = std::find(Exports.begin(), Exports.end(), Wanted) != Exports.end();
  if (!Exact && Keyword == "on") {
    if (Exports.size() != 1)
      throw std::invalid_argument("field " + Quote(Request.Name) +
                                  " has several buttons: give the " +
                                  "export value of the one to turn on (" + Joined(Exports) + ")");
    Wanted = Exports.front();
    Exact = true;
  }
  if (Exact) {
    for (const FormWidget& Widget : Widgets)
      if (Utf8(Widget.Info.ExportValue) == Wanted) {
        if (Widget.Info.Checked)
          return std::nullopt;
        Change Made = MakeChange(Request, Change::Button);
        Made.Target = Widget;
        return Made;
      }
  }
  if (Keyword != "off")
    throw std::invalid_argument("field " + Quote(Request.Name) + " has no button " +
                                Quote(Excerpt(Request.Value, 40)) + " (" + Request.Source +
                                "); its export values: " + Joined(Exports) + ", or on and off");
  bool AnyChecked = std::any_of(Widgets.begin(), Widgets.end(),
                                [](const FormWidget& Widget) { return Widget.Info.Checked; });
  if (!AnyChecked)
    return std::nullopt;
  // The form layer only ever turns a radio button on, as a click does.
  if (First.Info.FieldType == fiRadioButton)
    throw std::invalid_argument("field " + Quote(Request.Name) +
                                " is a radio group: a button goes off only when another one "
                                "is turned on");
  return MakeChange(Request, Change::Button);
}

// Every request checked against the document before anything changes.
std::vector<Change> Plan(std::map<std::string, FieldRequest>&& Requests, const FieldMap& Fields) {
  std::vector<Change> Changes;
  for (auto& [Name, Request] : Requests) {
    const std::vector<FormWidget>& Widgets = Fields.at(Name);
    const FormWidget& First = Widgets.front();
    TPdfFormFieldType Type = First.Info.FieldType;
    if (First.Info.Flags.Contains(ffReadOnly))
      throw std::invalid_argument("field " + Quote(Name) + " is read-only (" + Request.Source +
                                  ")");
    if (Request.Boolean && !IsButton(Type))
      throw std::invalid_argument("field " + Quote(Name) + " is a " + FieldTypeName(Type) +
                                  " field: give its value as a string (" + Request.Source + ")");
    std::optional<Change> Planned;
    if (Type == fiTextField)
      Planned = PlanText(Request, First);
    else if (IsChoice(Type))
      Planned = PlanChoice(Request, First);
    else if (IsButton(Type))
      Planned = PlanButton(Request, Widgets);
    else
      throw std::invalid_argument("field " + Quote(Name) + " is a " + FieldTypeName(Type) +
                                  " and holds no value to fill (" + Request.Source + ")");
    if (Planned)
      Changes.push_back(std::move(*Planned));
  }
  return Changes;
}

void Focus(TFPdf& Pdf, const FormWidget& Widget, const std::string& Name) {
  AnnotationHandle Annotation = OpenAnnotation(Pdf, Widget.Index);
  if (!FORM_SetFocusedAnnot(Pdf.GetFormHandle(), Annotation.get()))
    throw std::runtime_error("field " + Quote(Name) + ": the form layer would not focus it");
}

void Unfocus(TFPdf& Pdf, const std::string& Name) {
  if (!FORM_ForceToKillFocus(Pdf.GetFormHandle()))
    throw std::runtime_error("field " + Quote(Name) +
                             ": the form layer would not commit its value");
}

// Typed as a user would: the whole text selected, deleted, then replaced.
// The deletion is what tells an editable combo box that its text changed;
// without it the box keeps its option.
void ApplyText(TFPdf& Pdf, const Change& Planned, const FormWidget& Widget) {
  constexpr int Backspace = 8;
  FPDF_FORMHANDLE Form = Pdf.GetFormHandle();
  Focus(Pdf, Widget, Planned.Name);
  FORM_SelectAllText(Form, Pdf.GetPage());
  FORM_OnChar(Form, Pdf.GetPage(), Backspace, 0);
  FORM_ReplaceSelection(Form, Pdf.GetPage(),
                        reinterpret_cast<FPDF_WIDESTRING>(Planned.NewText.c_str()));
  Unfocus(Pdf, Planned.Name);
}

// The option selected, and in a multiple-choice list box no other.
void ApplyChoice(TFPdf& Pdf, const Change& Planned, const FormWidget& Widget) {
  FPDF_FORMHANDLE Form = Pdf.GetFormHandle();
  Focus(Pdf, Widget, Planned.Name);
  bool Done = FORM_SetIndexSelected(Form, Pdf.GetPage(), Planned.Option, true);
  const std::vector<bool>& Selected = Widget.Info.OptionSelected;
  for (size_t Option = 0; Done && Option < Selected.size(); ++Option)
    if (Selected[Option] && static_cast<int32_t>(Option) != Planned.Option &&
        FORM_IsIndexSelected(Form, Pdf.GetPage(), static_cast<int>(Option)))
      Done = FORM_SetIndexSelected(Form, Pdf.GetPage(), static_cast<int>(Option), false);
  Unfocus(Pdf, Planned.Name);
  if (!Done)
    throw std::runtime_error("field " + Quote(Planned.Name) + ": the form layer would not select " +
                             Quote(Planned.Value));
}

// A button toggles as it does under the space bar.
void Toggle(TFPdf& Pdf, const FormWidget& Widget, const std::string& Name) {
  Focus(Pdf, Widget, Name);
  bool Done = FORM_OnChar(Pdf.GetFormHandle(), Pdf.GetPage(), ' ', 0);
  Unfocus(Pdf, Name);
  if (!Done)
    throw std::runtime_error("field " + Quote(Name) + ": the form layer would not switch it");
}

bool IsChecked(TFPdf& Pdf, const FormWidget& Widget) {
  return FPDFAnnot_IsChecked(Pdf.GetFormHandle(), OpenAnnotation(Pdf, Widget.Index).get());
}

// The widget a change works through: its target, or the field's first.
const FormWidget& Through(const Change& Planned, const FieldMap& Fields) {
  return Planned.Target ? *Planned.Target : Fields.at(Planned.Name).front();
}

void Apply(TFPdf& Pdf, const std::vector<Change>& Changes, const FieldMap& Fields) {
  std::map<int32_t, std::vector<const Change*>> ByPage;
  for (const Change& Planned : Changes) {
    if (Planned.What == Change::Button && !Planned.Target) {
      // Off: each button that is on is switched, on whatever page it is.
      for (const FormWidget& Widget : Fields.at(Planned.Name)) {
        std::vector<const Change*>& OnPage = ByPage[Widget.Page];
        if (Widget.Info.Checked && (OnPage.empty() || OnPage.back() != &Planned))
          OnPage.push_back(&Planned);
      }
      continue;
    }
    ByPage[Through(Planned, Fields).Page].push_back(&Planned);
  }
  for (const auto& [Page, OnPage] : ByPage) {
    Pdf.SetPageNumber(Page);
    FormPageRegistration Registered(Pdf);
    for (const Change* Planned : OnPage) {
      if (Planned->What == Change::Text) {
        ApplyText(Pdf, *Planned, Through(*Planned, Fields));
      } else if (Planned->What == Change::Choice) {
        ApplyChoice(Pdf, *Planned, Through(*Planned, Fields));
      } else if (Planned->Target) {
        Toggle(Pdf, *Planned->Target, Planned->Name);
      } else {
        // Buttons sharing an export value switch together: each is asked again.
        for (const FormWidget& Widget : Fields.at(Planned->Name))
          if (Widget.Page == Page && IsChecked(Pdf, Widget))
            Toggle(Pdf, Widget, Planned->Name);
      }
    }
  }
}

// Line breaks in one form: the form layer stores a typed LF as CR LF.
std::string UnixLines(std::string Text) {
  std::string Result;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\r') {
      Result += '\n';
      if (I + 1 < Text.size() && Text[I + 1] == '\n')
        ++I;
    } else {
      Result += Text[I];
    }
  }
  return Result;
}

// The document read again: a value the form layer changed on the way (cut to
// the field's maximum length, say) is an error, not a silent difference.
void Verify(TFPdf& Pdf, const std::vector<Change>& Changes) {
  if (Changes.empty())
    return;
  FieldMap Now = ReadFields(Pdf);
  for (const Change& Planned : Changes) {
    const std::vector<FormWidget>& Widgets = Now.at(Planned.Name);
    const FormWidget& First = Widgets.front();
    bool Took = true;
    if (Planned.What == Change::Text) {
      Took = UnixLines(First.Value) == UnixLines(Planned.Value);
    } else if (Planned.What == Change::Choice) {
      const std::vector<bool>& Selected = First.Info.OptionSelected;
      for (size_t Option = 0; Option < Selected.size(); ++Option)
        Took = Took && Selected[Option] == (static_cast<int32_t>(Option) == Planned.Option);
    } else {
      for (const FormWidget& Widget : Widgets) {
        bool On = Planned.Target && Widget.Page == Planned.Target->Page &&
                  Widget.Index == Planned.Target->Index;
        // Buttons sharing the target's export value go on with it.
        bool Twin = Planned.Target && Widget.Info.ExportValue == Planned.Target->Info.ExportValue;
        if (On && !Widget.Info.Checked)
          Took = false;
        if (!On && !Twin && Widget.Info.Checked)
          Took = false;
      }
    }
    if (!Took)
      throw std::runtime_error("field " + Quote(Planned.Name) + " did not take " +
                               Quote(Planned.Value) + ": it holds " + Quote(First.Value) +
                               "; nothing was written");
  }
}

void RunFill(const FillOptions& Options, Console& Console) {
  // Every value is measured before it is copied or reaches the engine.
  std::vector<FieldRequest> Requests;
  for (const std::string& Assignment : Options.Assignments)
    Requests.push_back(ParseAssignment(Assignment, Options.MaxValueLength));
  if (!Options.ValuesFile.empty()) {
    std::vector<FieldRequest> FromFile = ReadValuesFile(Options.ValuesFile, Options.MaxValueLength);
    std::move(FromFile.begin(), FromFile.end(), std::back_inserter(Requests));
  }
  if (Options.Assignments.empty() && Options.ValuesFile.empty())
    throw std::invalid_argument("no values to fill: give NAME=VALUE arguments or --values");

  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  if (!Pdf->GetFormHandle())
    throw std::runtime_error(Options.Document.File + ": the form layer is not available");
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  const FieldMap Fields = ReadFields(*Pdf);
  const std::vector<Change> Changes = Plan(MergeRequests(std::move(Requests), Fields), Fields);
  Apply(*Pdf, Changes, Fields);
  Verify(*Pdf, Changes);
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  std::vector<std::string> Names;
  for (const Change& Planned : Changes)
    Names.push_back(Planned.Name);
  Console.Out << Options.Output << ": "
              << (Names.empty() ? "no field changed" : "filled " + Joined(Names)) << '\n';
}

} // namespace

void AddFillCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<FillOptions>();
  CLI::App* Command = App.add_subcommand(
      "fill", "Fill form fields and write the document, each field drawn with its new value");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  Command->add_option(
      "VALUES", Options->Assignments,
      "NAME=VALUE, NAME the full name as fields lists it; VALUE: a text field's text, the label "
      "of an option, a button's export value, or on or off");
  Command->add_option("--values", Options->ValuesFile,
                      "JSON file: {\"NAME\": \"VALUE\", ...}, or the output of fields --json "
                      "with values edited (fields left as they are change nothing)");
  Command
      ->add_option("--max-value-length", Options->MaxValueLength,
                   "The longest value taken, in bytes of UTF-8; a --values file may be " +
                       std::to_string(ValuesFileSizePerValue) + " times as large")
      ->type_name("BYTES")
      // A gigabyte is far beyond what the engine can lay out in a field.
      ->check(CLI::Range(size_t{1}, size_t{1} << 30))
      ->capture_default_str();
  AddRewriteFlag(*Command, Options->NoIncremental);
  Command->callback([Options, &Console] { RunFill(*Options, Console); });
}

} // namespace Fpdf
