// Questions about the whole document: metadata, labels, viewer preferences,
// version, permissions, tagging and signatures. Nothing is cached.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "engine/Checks.hpp"
#include "engine/EngineText.hpp"

#include <string>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

// The tag goes to the engine as 8-bit UTF-8, while the value comes back as UTF-16 through
// ReadEngineUtf16, which hands the lambda a buffer and its length and calls it before returning,
// so Tag8 is still alive when it is read.
Fmx::UnicodeString TFPdf::GetMetaText(const Fmx::UnicodeString& Tag) {
  CheckActive();
  const std::string Tag8 = Fmx::ToUtf8(Tag);
  return Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDF_GetMetaText(FDocument, Tag8.c_str(), Buffer, Length);
  });
}

Fmx::UnicodeString TFPdf::GetAuthor() { return GetMetaText(u"Author"); }
Fmx::UnicodeString TFPdf::GetTitle() { return GetMetaText(u"Title"); }
Fmx::UnicodeString TFPdf::GetSubject() { return GetMetaText(u"Subject"); }
Fmx::UnicodeString TFPdf::GetKeywords() { return GetMetaText(u"Keywords"); }
Fmx::UnicodeString TFPdf::GetCreator() { return GetMetaText(u"Creator"); }
Fmx::UnicodeString TFPdf::GetProducer() { return GetMetaText(u"Producer"); }
Fmx::UnicodeString TFPdf::GetCreationDate() { return GetMetaText(u"CreationDate"); }
// The engine's key for this value is ModDate, not the getter's longer name.
Fmx::UnicodeString TFPdf::GetModifiedDate() { return GetMetaText(u"ModDate"); }

Fmx::UnicodeString TFPdf::GetPageLabel(int32_t Number) {
  CheckActive();
  // Page numbers here are 1-based and checked against GetPageCount, so 0 and any number past the
  // last page raise before the engine is asked.
  if (Number < 1 || Number > GetPageCount())
    Detail::RaiseError(u"Incorrect page number");
  return Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    // The engine counts pages from zero: page 1 is index 0.
    return FPDF_GetPageLabel(FDocument, Number - 1, Buffer, Length);
  });
}

Fmx::UnicodeString TFPdf::GetViewerPreference(const Fmx::UnicodeString& Key) {
  CheckActive();
  const std::string Key8 = Fmx::ToUtf8(Key);
  // Viewer preference names come back as 8-bit text, unlike the UTF-16 metadata.
  return Detail::ReadEngineText8([&](char* Buffer, unsigned long Length) {
    return FPDF_VIEWERREF_GetName(FDocument, Key8.c_str(), Buffer, Length);
  });
}

TPdfVersion TFPdf::GetPdfVersion() {
  CheckActive();
  int Version = 0;
  // A failed read raises rather than decoding the 0 that Version starts with.
  if (!FPDF_GetFileVersion(FDocument, &Version))
    Detail::RaiseError(u"Cannot retrieve PDF version");
  return DecodePdfVersion(Version);
}

uint32_t TFPdf::GetPermissions() {
  CheckActive();
  // The engine's permission bits pass through unchanged, only reinterpreted as unsigned.
  return static_cast<uint32_t>(FPDF_GetDocPermissions(FDocument));
}

int32_t TFPdf::GetPrintCopies() {
  CheckActive();
  return FPDF_VIEWERREF_GetNumCopies(FDocument);
}

TPrintPaperHandling TFPdf::GetPrintPaperHandling() {
  CheckActive();
  // The engine's duplex code becomes the enumeration value with the same number.
  return static_cast<TPrintPaperHandling>(FPDF_VIEWERREF_GetDuplex(FDocument));
}

bool TFPdf::GetPrintScaling() {
  CheckActive();
  return FPDF_VIEWERREF_GetPrintScaling(FDocument) != 0;
}

TPageMode TFPdf::GetPageMode() {
  CheckActive();
  return DecodePageMode(FPDFDoc_GetPageMode(FDocument));
}

TPdfFormType TFPdf::GetFormType() {
  CheckActive();
  return DecodeFormType(FPDF_GetFormType(FDocument));
}

bool TFPdf::GetIsTagged() {
  CheckActive();
  return FPDFCatalog_IsTagged(FDocument) != 0;
}

// A property of the engine build, so it needs no document.
bool TFPdf::GetXFA() const { return FPDF_XFA() != 0; }

int32_t TFPdf::GetSignatureCount() {
  CheckActive();
  return FPDF_GetSignatureCount(FDocument);
}

// The signature object belongs to the document: it is never closed here.
TPdfSignature TFPdf::GetSignature(int32_t Index) {
  CheckActive();
  // Index is not range-checked here; when the engine returns a null handle for it, the call
  // raises.
  FPDF_SIGNATURE Signature = FPDF_GetSignatureObject(FDocument, Index);
  if (!Signature)
    Detail::RaiseError(u"Cannot retrieve signature");

  TPdfSignature Result;
  // A first call with no buffer asks only for the size; when it is 0, Content stays empty and the
  // second call is skipped.
  const unsigned long Size = FPDFSignatureObj_GetContents(Signature, nullptr, 0);
  if (Size >= 1) {
    Result.Content.resize(Size);
    FPDFSignatureObj_GetContents(Signature, Result.Content.data(), Size);
  }
  // SubFilter and Time are read as 8-bit text, while Reason is UTF-16.
  Result.Encoding = Detail::ReadEngineText8([&](char* Buffer, unsigned long Length) {
    return FPDFSignatureObj_GetSubFilter(Signature, Buffer, Length);
  });
  Result.Reason = Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFSignatureObj_GetReason(Signature, Buffer, Length);
  });
  Result.Time = Detail::ReadEngineText8([&](char* Buffer, unsigned long Length) {
    return FPDFSignatureObj_GetTime(Signature, Buffer, Length);
  });
  Result.Permission = static_cast<int32_t>(FPDFSignatureObj_GetDocMDPPermission(Signature));
  return Result;
}

} // namespace Velmont::FireMonkey::PDFium
