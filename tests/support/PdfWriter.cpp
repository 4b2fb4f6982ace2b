/*
 * Builds PDF files as strings from object bodies kept in order, so object N is entry N of
 * FObjects. Reserve claims a number before its body is known, which lets pages name a catalog or
 * page tree that SetObject fills in later. Build then writes every body, records its byte offset,
 * and adds a cross-reference table and trailer. MakeDocument, MakeNumberedDocument and
 * MakeDocumentWithDamagedPage assemble page trees on top of this. Encrypt rewrites a finished file
 * through qpdf, and TempDir keeps fixture files on disk for as long as it lives.
 */
#include "support/PdfWriter.hpp"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace TestSupport {

// Object numbers start at 1: after emplace_back the size equals the new number. The body stays
// empty until SetObject fills it, and Build writes it as it stands.
int PdfWriter::Reserve() {
  FObjects.emplace_back();
  return static_cast<int>(FObjects.size());
}

int PdfWriter::AddObject(const std::string& Body) {
  int Number = Reserve();
  SetObject(Number, Body);
  return Number;
}

void PdfWriter::SetObject(int Number, const std::string& Body) {
  // Number - 1 maps the object number to its slot. at() throws std::out_of_range for 0 or for any
  // number not yet reserved.
  FObjects.at(static_cast<size_t>(Number - 1)) = Body;
}

int PdfWriter::AddStream(const std::string& Dictionary, const std::string& Data) {
  // /Length counts the bytes of Data only; the newline before endstream is outside it. For
  // example, Data "abc" gives /Length 3.
  return AddObject("<< " + Dictionary + " /Length " + std::to_string(Data.size()) +
                   " >>\nstream\n" + Data + "\nendstream");
}

std::string PdfWriter::Build(int Catalog, const std::string& Trailer,
                             const std::string& Version) const {
  std::string Out = "%PDF-" + Version + "\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> Offsets;
  for (size_t I = 0; I < FObjects.size(); ++I) {
    // Each offset is where "N 0 obj" starts, counted from the first byte of the file, which is
    // what an xref entry must hold.
    Offsets.push_back(Out.size());
    Out += std::to_string(I + 1) + " 0 obj\n" + FObjects[I] + "\nendobj\n";
  }
  size_t XrefOffset = Out.size();
  // The table covers objects 0 to N, so its count is N+1. Entry 0 heads the free list with
  // generation 65535.
  Out += "xref\n0 " + std::to_string(FObjects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t Offset : Offsets) {
    // Every xref entry must be exactly 20 bytes; the 21st byte is room for snprintf's terminating
    // NUL. For example, offset 15 gives "0000000015 00000 n \n".
    char Entry[21];
    std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", Offset);
    Out += Entry;
  }
  // /Size repeats the table's count, and startxref is the offset of the "xref" keyword, taken
  // before the table was appended.
  Out += "trailer\n<< /Size " + std::to_string(FObjects.size() + 1) + " /Root " +
         std::to_string(Catalog) + " 0 R " + Trailer + " >>\nstartxref\n" +
         std::to_string(XrefOffset) + "\n%%EOF\n";
  return Out;
}

namespace {

// Default stream formatting keeps up to six significant digits and drops trailing zeros: 612 gives
// "612" and 841.89 stays "841.89".
std::string Number(double Value) {
  std::ostringstream Out;
  Out << Value;
  return Out.str();
}

} // namespace

std::string MakeDocument(const std::vector<PageContent>& Pages, const std::string& Version) {
  PdfWriter Writer;
  // Catalog and page tree take objects 1 and 2, because each page must name the tree as /Parent
  // before the tree's /Kids list is known.
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  int Font = Writer.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  std::string Kids;
  for (const PageContent& Page : Pages) {
    std::string Content;
    // The baseline lies 72 points below the page's top, at x 72: Height 792 puts the text at y
    // 720.
    if (!Page.Text.empty())
      Content = "BT /F1 24 Tf 72 " + Number(Page.Height - 72) + " Td (" + Page.Text + ") Tj ET";
    if (!Page.Drawing.empty())
      Content += "\n" + Page.Drawing;
    // Every page gets its own content stream, even an empty one when both Text and Drawing are
    // empty.
    int Contents = Writer.AddStream("", Content);
    std::string Rotate = Page.Rotate ? " /Rotate " + std::to_string(Page.Rotate) : "";
    // The trailing underscore keeps this variable from hiding the Number helper.
    int Number_ =
        Writer.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                         " 0 R /MediaBox [0 0 " + Number(Page.Width) + " " + Number(Page.Height) +
                         "]" + Rotate + " /Resources << /Font << /F1 " + std::to_string(Font) +
                         " 0 R >> >> /Contents " + std::to_string(Contents) + " 0 R >>");
    Kids += std::to_string(Number_) + " 0 R ";
  }
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  Writer.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                                 std::to_string(Pages.size()) + " >>");
  return Writer.Build(Catalog, "", Version);
}

std::string MakeNumberedDocument(int PageCount) {
  // Every page keeps the default letter size, 612 by 792. A PageCount of 0 gives an empty /Kids
  // and /Count 0.
  std::vector<PageContent> Pages(static_cast<size_t>(PageCount));
  for (int I = 0; I < PageCount; ++I)
    Pages[static_cast<size_t>(I)].Text = "Page " + std::to_string(I + 1);
  return MakeDocument(Pages);
}

std::string MakeDocumentWithDamagedPage(int PageCount, int Damaged) {
  PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  const int Tree = Writer.Reserve();
  const std::string Page =
      "<< /Type /Page /Parent " + std::to_string(Tree) + " 0 R /MediaBox [0 0 612 792] >>";
  std::string Kids;
  // The damaged entry is a string object, yet /Count still includes it. A Damaged value outside
  // 1..PageCount damages no page.
  for (int Number = 1; Number <= PageCount; ++Number)
    Kids += std::to_string(Writer.AddObject(Number == Damaged ? "(not a page)" : Page)) + " 0 R ";
  Writer.SetObject(Tree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                             std::to_string(PageCount) + " >>");
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Tree) + " 0 R >>");
  return Writer.Build(Catalog);
}

std::string Encrypt(const std::string& Pdf, const std::string& UserPassword,
                    const std::string& OwnerPassword) {
  QPDF Document;
  // The name is only what qpdf uses to describe the buffer in its messages.
  Document.processMemoryFile("fixture.pdf", Pdf.data(), Pdf.size());
  QPDFWriter Writer(Document);
  Writer.setOutputMemory();
  // A static /ID makes repeated runs produce identical bytes.
  Writer.setStaticID(true);
  // R6 is AES-256. Every permission flag is true, printing is allowed at full quality, and the
  // last argument encrypts the metadata too.
  Writer.setR6EncryptionParameters(UserPassword.c_str(), OwnerPassword.c_str(), true, true, true,
                                   true, true, true, qpdf_r3p_full, true);
  Writer.write();
  std::shared_ptr<Buffer> Result(Writer.getBufferSharedPointer());
  return std::string(reinterpret_cast<const char*>(Result->getBuffer()), Result->getSize());
}

TempDir::TempDir() {
  std::random_device Random;
  // Two random_device values joined together make the folder name; create_directories throws if
  // the folder cannot be made.
  FPath = std::filesystem::temp_directory_path() /
          ("velmont-test-" + std::to_string(Random()) + std::to_string(Random()));
  std::filesystem::create_directories(FPath);
}

TempDir::~TempDir() {
  std::error_code Ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(FPath, Ignored);
}

std::filesystem::path TempDir::Write(const std::string& Name, const std::string& Bytes) const {
  std::filesystem::path File = Path(Name);
  std::ofstream Out(File, std::ios::binary);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // The stream state after write also reflects a failed open, so one check covers both.
  if (!Out)
    throw std::runtime_error("cannot write fixture " + File.string());
  return File;
}

std::vector<uint8_t> ToBytes(const std::string& Text) {
  return std::vector<uint8_t>(Text.begin(), Text.end());
}

} // namespace TestSupport
