// Writes the seed inputs of the fuzz targets: the test fixtures' documents
// into <folder>/document, and stored forms and PNG files (each behind the
// byte that chooses its reader) into <folder>/inputs.
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/StoredForms.hpp>

#include "support/AnnotationPages.hpp"
#include "support/FormPages.hpp"
#include "support/ImagePages.hpp"
#include "support/InformationPages.hpp"
#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/TextPages.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
namespace fs = std::filesystem;

namespace {

// The bytes that choose the inputs target's reader.
constexpr char StoredFormInput = 0;
// Both values are chosen by parity: 0 is even, so FuzzInputs hands the rest of the input to the
// stored form reader, and 1 is odd, so it goes to the PNG loader.
constexpr char PngInput = 1;

// Checks the stream only after writing, so a file that cannot be opened or a write that fails both
// raise runtime_error, which main reports before exiting with 1.
void Write(const fs::path& File, const std::string& Bytes) {
  std::ofstream Out(File, std::ios::binary);
  Out << Bytes;
  if (!Out)
    throw std::runtime_error("cannot write " + File.string());
}

std::vector<std::pair<std::string, std::string>> Documents() {
  using namespace TestSupport;
  // An 8 by 8 RGB image has 3 bytes per pixel, 192 bytes in all. A cell whose row plus column is
  // odd gets the three given bytes, and the others get zeros. For example, (0, 1) gets the bytes
  // and (1, 1) gets zeros.
  std::string Checker;
  for (int Row = 0; Row < 8; ++Row)
    for (int Column = 0; Column < 8; ++Column)
      Checker += (Row + Column) % 2 ? std::string("\xff\x20\x20", 3) : std::string(3, '\0');
  ObjectPage Images;
  // The sizes agree with the data: the 2 by 2 grey image takes 4 bytes, and the 8 by 2 bilevel
  // image packs 8 pixels at one bit into one byte per row, so it takes 2 bytes.
  Images.Images = {RgbImage(8, 8, Checker),
                   Deflated(GrayImage(2, 2, std::string("\0\x40\x80\xff", 4))),
                   BilevelImage(8, 2, std::string("\x0f\xf0", 2))};
  Images.Content = DrawImage(1, 10, 10, 80, 80) + DrawImage(2, 100, 10, 40, 40) +
                   DrawImage(3, 100, 100, 80, 20) + FillBox(20, 150, 30, 30) +
                   FillBlendedBox(40, 160, 30, 30) + ShowText("Objects", 10, 185);
  // Each pair is a file name and its document bytes, and main writes each one under the document
  // folder.
  return {
      {"numbered.pdf", MakeNumberedDocument(3)},
      {"text.pdf", MakeTextDocument({{"Hello world, hello again", "https://example.com/x"},
                                     {"Second page", "www.example.org/y"}})},
      {"non-bmp.pdf", MakeNonBmpDocument()},
      {"forms.pdf", MakeFormDocument()},
      {"annotations.pdf", MakeAnnotationDocument()},
      {"objects.pdf", MakeObjectDocument({Images})},
      {"information.pdf",
       MakeInformationDocument({"/Title (T) /Author (A) /CreationDate (D:20200101120000Z)",
                                "/PageMode /UseOutlines /PageLabels << /Nums [0 << /S /r >>] >>",
                                "1.5", 2})},
      {"signed.pdf", MakeSignedDocument({"/Contents <0102> /SubFilter /adbe.pkcs7.detached "
                                         "/Reason (R) /M (D:20200101)"})},
      {"navigation.pdf", MakeNavigationDocument()},
      {"looping-outline.pdf", MakeLoopingOutlineDocument()},
      {"encrypted.pdf", Encrypt(MakeNumberedDocument(1), "", "owner")},
      {"rotated.pdf", MakeDocument({{300, 200, "Turned", 90, "0 0 1 rg 10 10 50 50 re f"}})},
  };
}

// Forms as the writer makes them, and a few written by hand that reach the
// reader's other paths: sets, colours, strings with quotes, references.
std::vector<std::pair<std::string, std::string>> StoredForms() {
  // The form is on the stack and owns every component created below with new. Leaving the function
  // destroys them all, after the return value has been built from their written text.
  Fmx::TForm Form(nullptr);
  Form.SetName(u"Form1");
  auto* Pdf = new TFPdf(&Form);
  Pdf->SetName(u"Pdf1");
  Pdf->SetFileName(u"doc.pdf");
  Pdf->SetPageNumber(2);
  Pdf->SetFormFill(false);
  auto* Box = new Fmx::TScrollBox(&Form);
  Box->SetName(u"Box1");
  auto* View = new TFPdfView(&Form);
  View->SetName(u"View1");
  View->SetPdf(Pdf);
  View->SetPageNumber(2);
  View->SetColor(0xFF336699);
  View->SetOptions({reAnnotations, reGrayscale});
  View->SetRotation(ro90);
  View->SetBounds(10, 20, 300, 400);
  auto* Layout = new Fmx::TLayout(&Form);
  Layout->SetName(u"Layout1");
  // The writer's output is taken while the form and its components are still alive. The
  // hand-written texts then reach other reader paths without needing any live objects.
  return {
      {"written.txt", Fmx::WriteComponentText(&Form)},
      {"open.txt", "object Form1: TForm\n"
                   "  object Pdf1: TFPdf\n"
                   "    FileName = 'a.pdf'\n"
                   "    Active = True\n"
                   "    PageNumber = 1\n"
                   "  end\n"
                   "  object View1: TFPdfView\n"
                   "    Pdf = Pdf1\n"
                   "    Active = True\n"
                   "    Options = [reLcd, reReverseByteOrder]\n"
                   "    Color = claRed\n"
                   "    Width = 1.5E2\n"
                   "  end\n"
                   "end\n"},
      {"values.txt", "object TForm\r\n"
                     "  Caption = 'it''s'#13#10'x'\n"
                     "  object L: TLayout\n"
                     "    Opacity = -0.25\n"
                     "    Color = xFF00FF00\n"
                     "    Tag = -9223372036854775808\n"
                     "  end\n"
                     "end\n"},
  };
}

std::vector<std::pair<std::string, std::string>> Pngs() {
  std::vector<std::pair<std::string, std::string>> Files;
  // Saves the bitmap to a memory stream and copies exactly GetSize bytes from its memory, so each
  // seed is the loader's own format.
  auto Add = [&](const char* Name, Fmx::TBitmap& Bitmap) {
    Fmx::TMemoryStream Stream;
    Bitmap.SaveToStream(Stream);
    Files.emplace_back(Name, std::string(static_cast<const char*>(Stream.Memory()),
                                         static_cast<size_t>(Stream.GetSize())));
  };
  Fmx::TBitmap Grey(3, 2);
  Grey.Clear(0xFF808080);
  Add("grey.png", Grey);
  Fmx::TBitmap Opaque(4, 4);
  Opaque.Clear(0xFF204080);
  Add("rgb.png", Opaque);
  Fmx::TBitmap Translucent(5, 3);
  Translucent.Clear(0x80FF8000);
  Add("rgba.png", Translucent);
  return Files;
}

} // namespace

// Exits with 2 for a wrong argument count, 1 for any std::exception raised while writing, and 0 on
// success.
int main(int Argc, char** Argv) {
  if (Argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <folder>\n");
    return 2;
  }
  try {
    fs::path Folder = Argv[1];
    // create_directories succeeds when the folders already exist, so the seeds can be written
    // again over an earlier run.
    fs::create_directories(Folder / "document");
    fs::create_directories(Folder / "inputs");
    for (const auto& [Name, Bytes] : Documents())
      Write(Folder / "document" / Name, Bytes);
    for (const auto& [Name, Text] : StoredForms())
      Write(Folder / "inputs" / Name, StoredFormInput + Text);
    for (const auto& [Name, Bytes] : Pngs())
      Write(Folder / "inputs" / Name, PngInput + Bytes);
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "make_seeds: %s\n", Error.what());
    return 1;
  }
  return 0;
}
