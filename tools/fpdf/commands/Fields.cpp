// fpdf fields: listing each page's form fields, one entry a widget.
#include "Commands.hpp"
#include "Document.hpp"
#include "FormFields.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct FieldsOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

// The widgets of the current page; one the engine cannot read is reported
// and left out.
std::vector<FormWidget> PageWidgets(TFPdf& Pdf, int32_t Page, Console& Console) {
  std::vector<FormWidget> Widgets;
  FormPageRegistration Registered(Pdf);
  for (int32_t Index = 0, Count = Pdf.GetAnnotationCount(); Index < Count; ++Index) {
    try {
      FormWidget Widget;
      if (ReadWidget(Pdf, Page, Index, Widget))
        Widgets.push_back(std::move(Widget));
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page, "annotation", Index), Error);
    }
  }
  return Widgets;
}

// The engine's 0 is a size chosen to fit the field.
std::string FormatFontSize(float Size) {
  std::ostringstream Text;
  if (Size == 0)
    Text << "auto";
  else
    Text << Points(Size);
  return Text.str();
}

// Index, name, type and rectangle, then each part that applies to the field.
void PrintFields(TFPdf& Pdf, int32_t Page, Console& Console) {
  std::vector<FormWidget> Widgets = PageWidgets(Pdf, Page, Console);
  std::ostream& Out = Console.Out;
  Out << "page " << Page << ": " << Widgets.size()
      << (Widgets.size() == 1 ? " field\n" : " fields\n");
  for (const FormWidget& Widget : Widgets) {
    const TPdfFormFieldInfo& Info = Widget.Info;
    Out << "  " << Widget.Index << ' ' << Quote(Widget.Name) << ' ' << FieldTypeName(Info.FieldType)
        << ' ' << FormatRectangle(Widget.Rectangle);
    std::vector<std::string> Flags = FieldFlagList(Info.Flags);
    for (size_t Flag = 0; Flag < Flags.size(); ++Flag)
      Out << (Flag == 0 ? " flags " : ",") << Flags[Flag];
    Out << " value " << Quote(Widget.Value);
    // A selected option is marked with a star.
    for (size_t Option = 0; Option < Info.OptionLabels.size(); ++Option)
      Out << (Option == 0 ? " options " : " ") << (Info.OptionSelected[Option] ? "*" : "")
          << Quote(Utf8(Info.OptionLabels[Option]));
    if (IsButton(Info.FieldType))
      Out << " export " << Quote(Utf8(Info.ExportValue))
          << (Info.Checked ? " checked" : " unchecked");
    if (Info.GroupCount > 1 && Info.GroupIndex >= 0)
      Out << " control " << Info.GroupIndex + 1 << " of " << Info.GroupCount;
    if (Info.FontSize >= 0)
      Out << " font-size " << FormatFontSize(Info.FontSize);
    Out << '\n';
  }
}

Json FieldJson(const FormWidget& Widget) {
  const TPdfFormFieldInfo& Info = Widget.Info;
  Json Options = Json::array();
  for (size_t Option = 0; Option < Info.OptionLabels.size(); ++Option)
    Options.push_back(Json{{"label", Utf8(Info.OptionLabels[Option])},
                           {"selected", static_cast<bool>(Info.OptionSelected[Option])}});
  bool Button = IsButton(Info.FieldType);
  return Json{{"index", Widget.Index},
              {"name", Widget.Name},
              {"type", FieldTypeName(Info.FieldType)},
              {"rectangle", RectangleJson(Widget.Rectangle)},
              {"flags", FieldFlagList(Info.Flags)},
              {"value", Widget.Value},
              {"options", std::move(Options)},
              {"checked", Button ? Json(Info.Checked) : Json()},
              {"exportValue", Button ? Json(Utf8(Info.ExportValue)) : Json()},
              {"groupCount", Info.GroupCount},
              {"groupIndex", Info.GroupIndex},
              {"fontSize", Info.FontSize >= 0 ? Json(Points(Info.FontSize)) : Json()}};
}

Json FieldsJson(TFPdf& Pdf, int32_t Page, Console& Console) {
  Json Fields = Json::array();
  for (const FormWidget& Widget : PageWidgets(Pdf, Page, Console))
    Fields.push_back(FieldJson(Widget));
  return Json{{"page", Page}, {"fields", std::move(Fields)}};
}

} // namespace

void AddFieldsCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<FieldsOptions>();
  CLI::App* Command = App.add_subcommand(
      "fields",
      "List each page's form field widgets (index, full name, type, rectangle [left, top, "
      "right, bottom] in points, flags, value, options, state, group, font size)");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] {
    ListPages(Options->Document, Options->Pages, Options->AsJson, Console, PrintFields,
              [&Console](TFPdf& Pdf, int32_t Page) { return FieldsJson(Pdf, Page, Console); });
  });
}

} // namespace Fpdf
