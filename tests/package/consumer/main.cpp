// Opens a document and prints its page count: consumer FILE
#include <Velmont.FireMonkey.PDFium.hpp>
// The framework's headers are found the same way.
#include <Fmx/Graphics.hpp>

#include <iostream>

using namespace Velmont::FireMonkey::PDFium;

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  try {
    TFPdf Pdf(nullptr);
    Pdf.SetFileName(Fmx::FromUtf8(argv[1]));
    Pdf.SetActive(true);
    std::cout << Pdf.GetPageCount() << '\n';
  } catch (const EPdfError& Error) {
    std::cerr << Error.what() << '\n';
    return 1;
  }
  return 0;
}
