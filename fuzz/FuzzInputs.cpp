// Stored-form text and PNG files from strangers: both readers must answer
// with their own errors, never with a crash or a huge allocation.
#include "FuzzEntries.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Graphics.hpp>
#include <Fmx/StoredForms.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Velmont::FireMonkey::PDFium;

namespace VelmontFuzz {
namespace {

// A small two-page document that every file name of a form stands for.
std::string FormDocument() {
  const std::string Content = "BT /F1 24 Tf 20 100 Td (Form page) Tj ET";
  return "%PDF-1.7\n"
         "1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj\n"
         "2 0 obj <</Type /Pages /Kids [3 0 R 4 0 R] /Count 2>> endobj\n"
         "3 0 obj <</Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 5 0 R"
         " /Resources <</Font <</F1 6 0 R>>>>>> endobj\n"
         "4 0 obj <</Type /Page /Parent 2 0 R /MediaBox [0 0 300 100] /Rotate 90>> endobj\n"
         "5 0 obj <</Length " +
         std::to_string(Content.size()) + ">> stream\n" + Content +
         "\nendstream endobj\n"
         "6 0 obj <</Type /Font /Subtype /Type1 /BaseFont /Helvetica>> endobj\n"
         "trailer <</Root 1 0 R>>\n%%EOF\n";
}

// Written once for the process, to a name of its own, and removed at exit.
const Fmx::UnicodeString& FormDocumentFile() {
  // Never freed: the exit handler reads it after the statics are gone.
  static auto* Path = new std::string;
  static const Fmx::UnicodeString Name = [] {
    *Path = (std::filesystem::temp_directory_path() /
             ("velmont-fuzz-" + std::to_string(getpid()) + ".pdf"))
                .string();
    std::ofstream(*Path, std::ios::binary) << FormDocument();
    std::atexit([] { std::remove(Path->c_str()); });
    return Fmx::FromUtf8(*Path);
  }();
  return Name;
}

// A document component that opens no file a form names: a form could name
// any path of the machine, /dev/zero included. It opens the small document
// in its place, so that forms still reach the open paths.
class TFuzzPdf : public TFPdf {
public:
  using TFPdf::TFPdf;

  void Loaded() override {
    if (!GetFileName().empty())
      SetFileName(FormDocumentFile());
    TFPdf::Loaded();
  }
};

// Puts the stand-in in the class registry for one read, and the component
// back however the read ends: the regression test shares the registry with
// the whole suite.
class TStandInPdf {
public:
  TStandInPdf() { Fmx::RegisterClass<TFuzzPdf>("TFPdf"); }
  ~TStandInPdf() { Fmx::RegisterClass<TFPdf>("TFPdf"); }
  TStandInPdf(const TStandInPdf&) = delete;
  TStandInPdf& operator=(const TStandInPdf&) = delete;
};

} // namespace

void FuzzStoredForm(const uint8_t* Data, size_t Size) {
  TFuzzPixelLimit Limit;
  TStandInPdf StandIn;
  Fmx::TComponent Root(nullptr);
  try {
    Fmx::ReadComponentText(std::string(reinterpret_cast<const char*>(Data), Size), &Root);
    // What was read must write back out.
    Fmx::WriteComponentText(&Root);
  } catch (const Fmx::Exception&) {
  }
}

void FuzzPng(const uint8_t* Data, size_t Size) {
  TFuzzPixelLimit Limit;
  Fmx::TMemoryStream Stream;
  Fmx::TBitmap Bitmap;
  try {
    Stream.WriteBuffer(Data, static_cast<int64_t>(Size));
    Stream.SetPosition(0);
    Bitmap.LoadFromStream(Stream);
    // A loaded bitmap must save again, and read back the same size.
    Fmx::TMemoryStream Saved;
    Bitmap.SaveToStream(Saved);
    Saved.SetPosition(0);
    Fmx::TBitmap Again;
    Again.LoadFromStream(Saved);
    if (Again.GetWidth() != Bitmap.GetWidth() || Again.GetHeight() != Bitmap.GetHeight())
      __builtin_trap();
  } catch (const Fmx::Exception&) {
  }
}

void FuzzInputs(const uint8_t* Data, size_t Size) {
  if (Size == 0)
    return;
  if (Data[0] % 2 == 0)
    FuzzStoredForm(Data + 1, Size - 1);
  else
    FuzzPng(Data + 1, Size - 1);
}

} // namespace VelmontFuzz
