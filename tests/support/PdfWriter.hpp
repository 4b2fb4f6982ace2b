// A small PDF writer for test fixtures: objects, streams, a cross-reference
// table and a trailer, so each test builds exactly the document it needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

class PdfWriter {
public:
  // Reserves the next object number, to be filled with SetObject.
  int Reserve();
  // Adds an object whose body is Body (without "N 0 obj" / "endobj").
  int AddObject(const std::string& Body);
  void SetObject(int Number, const std::string& Body);
  // Adds a stream object; Dictionary holds the entries other than /Length.
  int AddStream(const std::string& Dictionary, const std::string& Data);
  // The whole file. Trailer holds extra trailer entries such as "/Info 5 0 R".
  std::string Build(int Catalog, const std::string& Trailer = "",
                    const std::string& Version = "1.7") const;

private:
  std::vector<std::string> FObjects;
};

struct PageContent {
  double Width = 612;
  double Height = 792;
  std::string Text; // shown in Helvetica at (72, Height - 72) when not empty
  int Rotate = 0;
  std::string Drawing; // further content-stream operators, e.g. "1 0 0 rg 0 0 10 10 re f"
};

// A document with one page for each entry of Pages.
std::string MakeDocument(const std::vector<PageContent>& Pages, const std::string& Version = "1.7");
// N letter-size pages with the text "Page i".
std::string MakeNumberedDocument(int PageCount);
// PageCount empty letter-size pages, of which page Damaged (1-based) is no
// page at all in the page tree: the engine counts it but cannot load it.
std::string MakeDocumentWithDamagedPage(int PageCount, int Damaged);
// The document encrypted with AES-256 for the given passwords.
std::string Encrypt(const std::string& Pdf, const std::string& UserPassword,
                    const std::string& OwnerPassword);

// A folder under the system temporary folder, removed with its files.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path Path(const std::string& Name) const { return FPath / Name; }
  // Writes Bytes to the file Name and returns its path.
  std::filesystem::path Write(const std::string& Name, const std::string& Bytes) const;

private:
  std::filesystem::path FPath;
};

std::vector<uint8_t> ToBytes(const std::string& Text);

} // namespace TestSupport
