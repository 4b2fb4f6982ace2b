// Writes the bundled sample documents:
// make_sample samples/sample.pdf [samples/form.pdf]
#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"

#include <fstream>
#include <iostream>

namespace {

// Reports on stderr and returns false when the file cannot be opened or written.
bool Write(const char* Path, const std::string& Document) {
  std::ofstream Out(Path, std::ios::binary);
  Out.write(Document.data(), static_cast<std::streamsize>(Document.size()));
  if (!Out)
    std::cerr << "make_sample: cannot write " << Path << "\n";
  return static_cast<bool>(Out);
}

} // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage, and 1 means a failed write.
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: make_sample OUTPUT.pdf [FORM.pdf]\n";
    return 2;
  }
  // The fields are Width, Height, Text, Rotate and Drawing in that order. The pages are letter
  // with coloured squares, A4 (595.28 by 841.89), and landscape letter (792 by 612).
  std::string Document = TestSupport::MakeDocument({
      {612, 792, "Velmont PDFium sample: page 1 of 3", 0,
       "0.80 0.12 0.15 rg 72 520 140 140 re f 0.10 0.55 0.25 rg 236 520 140 140 re f "
       "0.12 0.30 0.80 rg 400 520 140 140 re f "
       "0 g BT /F1 14 Tf 72 480 Td (Red, green and blue squares: a render shows them as they are.) "
       "Tj ET"},
      {595.28, 841.89, "Page 2 of 3 (A4)", 0, ""},
      {792, 612, "Page 3 of 3 (US Letter, landscape)", 0, ""},
  });
  if (!Write(argv[1], Document))
    return 1;
  // The form the README's form-filling examples fill in.
  if (argc == 3 && !Write(argv[2], TestSupport::MakeFormDocument()))
    return 1;
  return 0;
}
