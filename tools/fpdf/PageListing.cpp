#include "PageListing.hpp"

#include "Arguments.hpp"

#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

void ListPages(const DocumentOptions& Document, const std::string& Range, bool AsJson,
               Console& Console, const PagePrinter& Print, const PageJsonWriter& ToJson) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Document);
  Json Pages = Json::array();
  for (int32_t Page : ParsePageRange(Range, Pdf->GetPageCount())) {
    Pdf->SetPageNumber(Page);
    if (AsJson)
      Pages.push_back(ToJson(*Pdf, Page));
    else
      Print(*Pdf, Page, Console);
  }
  if (AsJson)
    WriteJson(Console.Out, Json{{"file", Document.File}, {"pages", std::move(Pages)}});
}

} // namespace Fpdf
