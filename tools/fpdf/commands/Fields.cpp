// fpdf fields: listing each page's form fields, one entry a widget.
#include "Commands.hpp"
#include "Document.hpp"
#include "FormFields.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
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

// One widget as the listing shows it: the field it belongs to, and its place
// among the field's widgets.
struct ListedWidget {
  // Field points into the vector held in DocumentFields' FFields, which is set once and never
  // replaced, so the pointer stays valid while the DocumentFields object lives.
  const TPdfFormField* Field;
  size_t Control;
  // Control is a 0-based index into the field's widgets.
  const TPdfFormWidget& Widget() const { return Field->Widgets[Control]; }
};

// The document's fields, read once for all the pages listed, and each page's
// widgets in annotation order.
class DocumentFields {
public:
  // Pdf is read only on the first call. Later calls return the cached pages whatever Pdf they are
  // given.
  const std::vector<ListedWidget>& OnPage(TFPdf& Pdf, int32_t Page) {
    // A document that cannot be read fails every page alike, and is read once.
    if (FFailed)
      std::rethrow_exception(FFailed);
    if (!FFields) {
      try {
        // The whole document's fields are read at once, whichever page asked first.
        FFields = Pdf.GetFormFields();
      } catch (...) {
        FFailed = std::current_exception();
        throw;
      }
      // Each widget is filed under its own page, so a field whose widgets sit on several pages
      // appears on each of those pages.
      for (const TPdfFormField& Field : *FFields)
        for (size_t Control = 0; Control < Field.Widgets.size(); ++Control)
          FPages[Field.Widgets[Control].PageNumber].push_back({&Field, Control});
      // Sorting by annotation index makes each page's entries follow the order in which annots
      // lists the same annotations.
      for (auto& [Number, Widgets] : FPages)
        std::sort(Widgets.begin(), Widgets.end(), [](const ListedWidget& A, const ListedWidget& B) {
          return A.Widget().AnnotationIndex < B.Widget().AnnotationIndex;
        });
    }
    // operator[] gives a page without widgets an empty vector, so that page lists as 0 fields.
    return FPages[Page];
  }

private:
  // Set after the first successful read; FFailed is set instead after a failed one, and at most
  // one of the two is ever set.
  std::optional<TPdfFormFields> FFields;
  std::exception_ptr FFailed;
  std::map<int32_t, std::vector<ListedWidget>> FPages;
};

// The engine's 0 is a size chosen to fit the field.
std::string FormatFontSize(float Size) {
  std::ostringstream Text;
  // A size of 0 prints "auto"; any other size prints as Points formats it.
  if (Size == 0)
    Text << "auto";
  else
    Text << Points(Size);
  return Text.str();
}

// Index, name, type and rectangle, then each part that applies to the field.
void PrintFields(const std::vector<ListedWidget>& Widgets, int32_t Page, Console& Console) {
  std::ostream& Out = Console.Out;
  Out << "page " << Page << ": " << Widgets.size()
      << (Widgets.size() == 1 ? " field\n" : " fields\n");
  for (const ListedWidget& Listed : Widgets) {
    const TPdfFormField& Field = *Listed.Field;
    const TPdfFormWidget& Widget = Listed.Widget();
    Out << "  " << Widget.AnnotationIndex << ' ' << Quote(Utf8(Field.Name)) << ' '
        << FieldTypeName(Field.FieldType) << ' ' << FormatRectangle(Widget.Rectangle);
    std::vector<std::string> Flags = FieldFlagList(Field.Flags);
    for (size_t Flag = 0; Flag < Flags.size(); ++Flag)
      Out << (Flag == 0 ? " flags " : ",") << Flags[Flag];
    // The value is printed for every field, even when it is empty.
    Out << " value " << Quote(Utf8(Field.Value));
    // A selected option is marked with a star.
    for (size_t Option = 0; Option < Field.OptionLabels.size(); ++Option)
      Out << (Option == 0 ? " options " : " ") << (Field.OptionSelected[Option] ? "*" : "")
          << Quote(Utf8(Field.OptionLabels[Option]));
    if (IsButton(Field.FieldType))
      Out << " export " << Quote(Utf8(Widget.ExportValue))
          << (Widget.Checked ? " checked" : " unchecked");
    // The position is 1-based, for example "control 2 of 3", and is shown only for fields with
    // more than one widget.
    if (Field.Widgets.size() > 1)
      Out << " control " << Listed.Control + 1 << " of " << Field.Widgets.size();
    // A negative font size is left out of the line.
    if (Widget.FontSize >= 0)
      Out << " font-size " << FormatFontSize(Widget.FontSize);
    Out << '\n';
  }
}

Json FieldJson(const ListedWidget& Listed) {
  const TPdfFormField& Field = *Listed.Field;
  const TPdfFormWidget& Widget = Listed.Widget();
  Json Options = Json::array();
  for (size_t Option = 0; Option < Field.OptionLabels.size(); ++Option)
    Options.push_back(Json{{"label", Utf8(Field.OptionLabels[Option])},
                           {"selected", static_cast<bool>(Field.OptionSelected[Option])}});
  bool Button = IsButton(Field.FieldType);
  // The JSON always has every key. checked and exportValue are a default Json for non-button
  // fields, and groupIndex is 0-based, unlike the text line's "control".
  return Json{{"index", Widget.AnnotationIndex},
              {"name", Utf8(Field.Name)},
              {"type", FieldTypeName(Field.FieldType)},
              {"rectangle", RectangleJson(Widget.Rectangle)},
              {"flags", FieldFlagList(Field.Flags)},
              {"value", Utf8(Field.Value)},
              {"options", std::move(Options)},
              {"checked", Button ? Json(Widget.Checked) : Json()},
              {"exportValue", Button ? Json(Utf8(Widget.ExportValue)) : Json()},
              {"groupCount", Field.Widgets.size()},
              {"groupIndex", Listed.Control},
              {"fontSize", Widget.FontSize >= 0 ? Json(Points(Widget.FontSize)) : Json()}};
}

Json FieldsJson(const std::vector<ListedWidget>& Widgets, int32_t Page) {
  Json Fields = Json::array();
  for (const ListedWidget& Listed : Widgets)
    Fields.push_back(FieldJson(Listed));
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
    // A fresh cache is made for each run and shared by both lambdas, so the text output and the
    // JSON output alike read the fields once for all the pages listed.
    auto Fields = std::make_shared<DocumentFields>();
    ListPages(
        Options->Document, Options->Pages, Options->AsJson, Console,
        [Fields](TFPdf& Pdf, int32_t Page, Fpdf::Console& Out) {
          PrintFields(Fields->OnPage(Pdf, Page), Page, Out);
        },
        [Fields](TFPdf& Pdf, int32_t Page) { return FieldsJson(Fields->OnPage(Pdf, Page), Page); });
  });
}

} // namespace Fpdf
