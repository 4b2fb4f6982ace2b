// The text page of the current page, its characters and the search on it.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

namespace Velmont::FireMonkey::PDFium {

void TFPdf::UnloadTextPage() {
  UnloadFind();
  if (FTextPage) {
    FPDFText_ClosePage(FTextPage);
    FTextPage = nullptr;
  }
}

void TFPdf::UnloadFind() {
  if (FFind) {
    FPDFText_FindClose(FFind);
    FFind = nullptr;
  }
}

} // namespace Velmont::FireMonkey::PDFium
