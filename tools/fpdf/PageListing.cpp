#include "PageListing.hpp"

#include "Arguments.hpp"
#include "InputDocuments.hpp"
#include "PixelLimit.hpp"
#include "StandardOutput.hpp"

#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

std::string PageItem(int32_t Page) { return "page " + std::to_string(Page); }

std::string PageItem(int32_t Page, const char* Kind, int32_t Index) {
  return PageItem(Page) + ", " + Kind + ' ' + std::to_string(Index);
}

void ReportItemProblem(Console& Console, const std::string& Item, const std::exception& Error) {
  ReportProblem(Console, Item + ": " + DescribeError(Error));
}

bool OpenListedPage(TFPdf& Pdf, int32_t Page, Console& Console) {
  try {
    // After a page that failed the component still holds its number: clear
    // it, so that a range naming that page again tries it again.
    if (!Pdf.GetPage())
      Pdf.SetPageNumber(0);
    Pdf.SetPageNumber(Page);
    return true;
  } catch (const std::exception& Error) {
    ReportItemProblem(Console, PageItem(Page), Error);
    return false;
  }
}

void ListPages(const DocumentOptions& Document, const std::string& Range, bool AsJson,
               Console& Console, const PagePrinter& Print, const PageJsonWriter& ToJson) {
  const InputDocuments Inputs({Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Document);
  Json Pages = Json::array();
  for (int32_t Page : ParsePageRange(Range, Pdf->GetPageCount())) {
    // Into a full disk the rest of the pages would be read for nothing.
    RequireOutput(Console.Out);
    if (!OpenListedPage(*Pdf, Page, Console))
      continue;
    // A page read only half way is left out of the JSON as a whole; the text
    // form has shown what it could.
    try {
      if (AsJson)
        Pages.push_back(ToJson(*Pdf, Page));
      else
        Print(*Pdf, Page, Console);
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page), Error);
    }
  }
  if (AsJson)
    WriteJson(Console.Out, Json{{"file", Document.File}, {"pages", std::move(Pages)}});
}

} // namespace Fpdf
