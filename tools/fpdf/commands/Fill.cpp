// fpdf fill: form field values written through the engine's form layer, so
// that each field gets an appearance showing its new value.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "FillValues.hpp"
#include "FormFields.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"

#include <iterator>
#include <map>
#include <memory>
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

// The document's fields by name.
using FieldMap = std::map<std::string, const TPdfFormField*>;

FieldMap MapFields(const TPdfFormFields& Fields) {
  FieldMap Map;
  for (const TPdfFormField& Field : Fields)
    if (!Field.Name.empty())
      Map.emplace(Utf8(Field.Name), &Field);
  return Map;
}

std::string Joined(const std::vector<std::string>& Items) {
  std::string Text;
  for (const std::string& Item : Items)
    Text += (Text.empty() ? "" : ", ") + Item;
  return Text;
}

// Whether a listed entry asks anything: not when it shows the document as
// it is. A button switched by "checked" alone gets the value that does it.
bool TakeListed(FieldRequest& Request, const TPdfFormField& Field) {
  if (Request.Value != Utf8(Field.Value))
    return true;
  if (!Request.Checked || !IsButton(Field.FieldType))
    return false;
  for (const TPdfFormWidget& Widget : Field.Widgets)
    if (Utf8(Widget.ExportValue) == Request.ExportValue) {
      if (Widget.Checked == *Request.Checked)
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
    if (Request.Listed && !TakeListed(Request, *Field->second))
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
      return Each.Listed && IsButton(Field->second->FieldType) && Lower(Each.Value) == "off";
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

// The values to fill; a JSON true or false is for buttons only.
TPdfFormFieldValues ValuesOf(const std::map<std::string, FieldRequest>& Requests,
                             const FieldMap& Fields) {
  TPdfFormFieldValues Values;
  for (const auto& [Name, Request] : Requests) {
    const TPdfFormFieldType Type = Fields.at(Name)->FieldType;
    if (Request.Boolean && !IsButton(Type))
      throw std::invalid_argument("field " + Quote(Name) + " is a " + FieldTypeName(Type) +
                                  " field: give its value as a string (" + Request.Source + ")");
    Values.push_back({Fmx::FromUtf8(Name), Fmx::FromUtf8(Request.Value)});
  }
  return Values;
}

// Whether the field shows anything else than before.
bool Differs(const TPdfFormField& Before, const TPdfFormField& After) {
  if (Before.Value != After.Value || Before.OptionSelected != After.OptionSelected ||
      Before.Widgets.size() != After.Widgets.size())
    return true;
  for (size_t Widget = 0; Widget < Before.Widgets.size(); ++Widget)
    if (Before.Widgets[Widget].Checked != After.Widgets[Widget].Checked)
      return true;
  return false;
}

// The library's refusals name the field; the user learns where its value
// came from too. They are usage errors.
void Fill(TFPdf& Pdf, const TPdfFormFieldValues& Values,
          const std::map<std::string, FieldRequest>& Requests) {
  try {
    Pdf.FillFormFields(Values);
  } catch (const EPdfFormFieldError& Refused) {
    auto Request = Requests.find(Utf8(Refused.GetFieldName()));
    throw std::invalid_argument(
        Utf8(Refused.Message()) +
        (Request == Requests.end() ? "" : " (" + Request->second.Source + ")"));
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
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  const TPdfFormFields Before = Pdf->GetFormFields();
  const FieldMap Fields = MapFields(Before);
  const std::map<std::string, FieldRequest> Merged = MergeRequests(std::move(Requests), Fields);
  Fill(*Pdf, ValuesOf(Merged, Fields), Merged);
  const TPdfFormFields After = Pdf->GetFormFields();
  const FieldMap Now = MapFields(After);
  std::vector<std::string> Names;
  for (const auto& [Name, Request] : Merged)
    if (Differs(*Fields.at(Name), *Now.at(Name)))
      Names.push_back(Name);
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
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
