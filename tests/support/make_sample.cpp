// Writes the bundled sample document: make_sample samples/sample.pdf
#include "support/PdfWriter.hpp"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample OUTPUT.pdf\n";
    return 2;
  }
  std::string Document = TestSupport::MakeDocument({
      {612, 792, "Velmont PDFium sample: page 1 of 3", 0,
       "0.80 0.12 0.15 rg 72 520 140 140 re f 0.10 0.55 0.25 rg 236 520 140 140 re f "
       "0.12 0.30 0.80 rg 400 520 140 140 re f "
       "0 g BT /F1 14 Tf 72 480 Td (Red, green and blue squares: a render shows them as they are.) "
       "Tj ET"},
      {595.28, 841.89, "Page 2 of 3 (A4)", 0, ""},
      {792, 612, "Page 3 of 3 (US Letter, landscape)", 0, ""},
  });
  std::ofstream Out(argv[1], std::ios::binary);
  Out.write(Document.data(), static_cast<std::streamsize>(Document.size()));
  if (!Out) {
    std::cerr << "make_sample: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
