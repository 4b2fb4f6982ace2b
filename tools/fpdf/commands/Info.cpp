// fpdf info: what a document says about itself, and its pages.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"
#include "PageListing.hpp"
#include "PdfDates.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Holds what the command line fills in for info. Pages keeps the raw range text until ReadInfo
// hands it to ParsePageRange together with the page count; left empty, it takes the help text's
// default of all pages.
struct InfoOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

// Number counts from 1, as the user gives it: ReadInfo passes Number - 1 to the engine's page
// index. Size stays empty when the engine cannot give that page's size.
struct PageInfo {
  int32_t Number = 0;
  // As the page is shown, turned by its rotation.
  std::optional<FS_SIZEF> Size;
  std::string Label;
  // Degrees clockwise; none when the page cannot be opened.
  std::optional<int> Rotation;
};

// SubFilter is filled from the engine's Encoding field. Only the length of the signature contents
// is kept, not the bytes. A DocMdpPermission of 0 is left out of the text output but still written
// as 0 in JSON.
struct SignatureInfo {
  std::string SubFilter;
  std::string Reason;
  std::string Time;
  size_t ContentsSize = 0;
  int32_t DocMdpPermission = 0;
};

// Everything info shows, read once and then printed either way.
struct DocumentInfo {
  // The six keys are lowercase string literals in a fixed order. PrintInfo turns each one into a
  // label and InfoJson uses it unchanged as a JSON key, so both outputs follow this order.
  std::vector<std::pair<const char*, std::string>> Metadata;
  std::string CreationDate;
  std::string ModifiedDate;
  TPdfVersion Version = pvUnknown;
  // The engine's raw permission word. It is compared with Unprotected before any bit is read from
  // it.
  uint32_t Permissions = 0;
  TPageMode PageMode = pmNone;
  TPdfFormType FormType = ftUnknown;
  bool Tagged = false;
  int32_t PrintCopies = 0;
  TPrintPaperHandling PaperHandling = phUndefined;
  bool PrintScaling = false;
  int32_t PageCount = 0;
  std::vector<PageInfo> Pages;
  std::vector<SignatureInfo> Signatures;
  // Empty when std::filesystem::file_size reports an error; the text output then skips the line
  // and JSON writes null.
  std::optional<std::uintmax_t> FileSize;
  // The standard security handler's revision; none for a document that is
  // not encrypted.
  std::optional<int> SecurityRevision;
};

// The permission bits of the standard security handler, by bit value.
constexpr std::pair<uint32_t, const char*> PermissionNames[] = {
    {1u << 2, "print"},      {1u << 3, "modify"},
    {1u << 4, "copy"},       {1u << 5, "annotate"},
    {1u << 8, "fill-forms"}, {1u << 9, "extract-for-accessibility"},
    {1u << 10, "assemble"},  {1u << 11, "print-high-quality"},
};
// What the engine answers for a document without security.
constexpr uint32_t Unprotected = 0xFFFFFFFFu;

// Walks PermissionNames in table order, so names come out in rising bit order, and bits that are
// not in the table are ignored. For example, 0x0C has bits 2 and 3 set (values 4 and 8) and gives
// "print", "modify". Unprotected has every bit set and so gives all eight names.
std::vector<std::string> GrantedPermissions(uint32_t Permissions) {
  std::vector<std::string> Names;
  for (auto [Bit, Name] : PermissionNames)
    if (Permissions & Bit)
      Names.emplace_back(Name);
  return Names;
}

const char* VersionName(TPdfVersion Version) {
  static const char* const Names[] = {"unknown", "1.0", "1.1", "1.2", "1.3",
                                      "1.4",     "1.5", "1.6", "1.7"};
  // Indexes the table by the enumerator's value. This needs pvUnknown through pv17 to run 0 to 8
  // in table order; anything above pv17 reads as "unknown".
  return Version <= pv17 ? Names[Version] : "unknown";
}

const char* PageModeName(TPageMode Mode) {
  static const char* const Names[] = {
      "none",        "outline", "thumbs", "full-screen", "optional-content-group",
      "attachments", "unknown"};
  // Same indexing as VersionName, with pmUnknown as the last enumerator covered by the table.
  return Mode <= pmUnknown ? Names[Mode] : "unknown";
}

const char* FormTypeName(TPdfFormType Type) {
  static const char* const Names[] = {"unknown", "none", "acro-form", "xfa-full", "xfa-foreground"};
  // Same indexing, covering ftUnknown through ftXfaForeground.
  return Type <= ftXfaForeground ? Names[Type] : "unknown";
}

// The cipher family a revision of the standard security handler uses.
// Revision 4 may use either; which one its crypt filter names is not
// published by the engine.
const char* CipherName(int Revision) {
  // Gives the token written in JSON, while CipherText gives the words for the text output. The two
  // switches must list the same revisions, so change them together.
  switch (Revision) {
  case 2:
    return "rc4-40";
  case 3:
    return "rc4-128";
  case 4:
    return "rc4-or-aes-128";
  case 5:
  case 6:
    return "aes-256";
  default:
    return "unknown";
  }
}

// The text output's wording for the same revisions that CipherName handles.
const char* CipherText(int Revision) {
  switch (Revision) {
  case 2:
    return "RC4 40-bit";
  case 3:
    return "RC4 128-bit";
  case 4:
    return "RC4 or AES 128-bit";
  case 5:
  case 6:
    return "AES 256-bit";
  default:
    return "unknown cipher";
  }
}

// Multiplies the enumerator by 90, so it relies on the value counting quarter turns; a value of 3
// gives 270.
int Degrees(TRotation Rotation) { return static_cast<int>(Rotation) * 90; }

const char* PaperHandlingName(TPrintPaperHandling Handling) {
  static const char* const Names[] = {"undefined", "simplex", "duplex-flip-short-edge",
                                      "duplex-flip-long-edge"};
  // Same indexing as VersionName; values above phDuplexFlipLongEdge read as "undefined".
  return Handling <= phDuplexFlipLongEdge ? Names[Handling] : "undefined";
}

// The page's rotation, from the page itself. One that cannot be opened is
// reported; its line says what is known.
std::optional<int> PageRotation(TFPdf& Pdf, int32_t Number, Console& Console) {
  // GetPageRotation takes no page, so it reads whichever page OpenListedPage just made current. On
  // failure the empty result becomes "rotation unknown" in text and null in JSON.
  if (!OpenListedPage(Pdf, Number, Console))
    return std::nullopt;
  return Degrees(Pdf.GetPageRotation());
}

// Gathers every value before anything is printed, so the text and JSON outputs come from the same
// single read. It reads the document properties first, then walks the listed pages, then reads
// file size, security and signatures.
DocumentInfo ReadInfo(TFPdf& Pdf, const InfoOptions& Options, Console& Console) {
  DocumentInfo Info;
  Info.Metadata = {{"title", Utf8(Pdf.GetTitle())},     {"author", Utf8(Pdf.GetAuthor())},
                   {"subject", Utf8(Pdf.GetSubject())}, {"keywords", Utf8(Pdf.GetKeywords())},
                   {"creator", Utf8(Pdf.GetCreator())}, {"producer", Utf8(Pdf.GetProducer())}};
  Info.CreationDate = Utf8(Pdf.GetCreationDate());
  Info.ModifiedDate = Utf8(Pdf.GetModifiedDate());
  Info.Version = Pdf.GetPdfVersion();
  Info.Permissions = Pdf.GetPermissions();
  Info.PageMode = Pdf.GetPageMode();
  Info.FormType = Pdf.GetFormType();
  Info.Tagged = Pdf.GetIsTagged();
  Info.PrintCopies = Pdf.GetPrintCopies();
  Info.PaperHandling = Pdf.GetPrintPaperHandling();
  Info.PrintScaling = Pdf.GetPrintScaling();

  Info.PageCount = Pdf.GetPageCount();
  // For example, --pages 2-3 gives Numbers 2 and 3, and these are engine indexes 1 and 2.
  for (int32_t Number : ParsePageRange(Options.Pages, Info.PageCount)) {
    PageInfo Page{Number, std::nullopt, Utf8(Pdf.GetPageLabel(Number)), std::nullopt};
    // The engine gives the size as shown: a quarter turn swaps the sides.
    FS_SIZEF Size{};
    // The size is read by index without opening the page. A page whose rotation is unknown can
    // therefore still show a size.
    if (FPDF_GetPageSizeByIndexF(Pdf.GetDocument(), Number - 1, &Size))
      Page.Size = Size;
    Page.Rotation = PageRotation(Pdf, Number, Console);
    Info.Pages.push_back(std::move(Page));
  }
  // Resets the current page number that PageRotation moved, before the document-wide reads below.
  Pdf.SetPageNumber(0);

  std::error_code Failure;
  // The error_code overload does not throw. On failure it sets Failure, and FileSize stays empty.
  std::uintmax_t FileSize = std::filesystem::file_size(Options.Document.File, Failure);
  if (!Failure)
    Info.FileSize = FileSize;
  // A negative revision means there is no security handler. Any revision of zero or more is kept,
  // including ones that CipherName reports as "unknown".
  if (int Revision = FPDF_GetSecurityHandlerRevision(Pdf.GetDocument()); Revision >= 0)
    Info.SecurityRevision = Revision;

  // Count is read once at the start. The loop stores only the size of each signature's contents.
  for (int32_t Index = 0, Count = Pdf.GetSignatureCount(); Index < Count; ++Index) {
    TPdfSignature Signature = Pdf.GetSignature(Index);
    Info.Signatures.push_back({Utf8(Signature.Encoding), Utf8(Signature.Reason),
                               Utf8(Signature.Time), Signature.Content.size(),
                               Signature.Permission});
  }
  return Info;
}

// The stored date text, followed by its ISO 8601 form when it is a date.
std::string DateLine(const std::string& Raw) {
  // When IsoDate finds no date, the stored text is returned alone.
  std::optional<std::string> Iso = IsoDate(Raw);
  return Iso ? Raw + " (" + *Iso + ")" : Raw;
}

void PrintSignature(size_t Number, const SignatureInfo& Signature, std::ostream& Out) {
  // An empty sub-filter is shown as "none", and a contents size of exactly 1 takes the singular
  // "byte".
  Out << "Signature " << Number << ": sub-filter "
      << (Signature.SubFilter.empty() ? "none" : Signature.SubFilter) << ", contents "
      << Signature.ContentsSize << (Signature.ContentsSize == 1 ? " byte" : " bytes");
  if (!Signature.Reason.empty())
    Out << ", reason " << Quote(Signature.Reason);
  if (!Signature.Time.empty())
    Out << ", time " << DateLine(Signature.Time);
  // A permission of 0 is treated as no DocMDP entry, so nothing is printed for it.
  if (Signature.DocMdpPermission != 0)
    Out << ", DocMDP permission " << Signature.DocMdpPermission;
  Out << '\n';
}

// Each label is padded so that values start in column 16. Empty metadata and empty dates are
// skipped, unlike in InfoJson.
void PrintInfo(const std::string& File, const DocumentInfo& Info, std::ostream& Out) {
  Out << "File:           " << File << '\n';
  if (Info.FileSize)
    Out << "File size:      " << *Info.FileSize << (*Info.FileSize == 1 ? " byte\n" : " bytes\n");
  Out << "Pages:          " << Info.PageCount << "\nVersion:        " << VersionName(Info.Version)
      << '\n';
  for (const auto& [Key, Value] : Info.Metadata)
    if (!Value.empty()) {
      std::string Label = Key;
      // Turns an ASCII lowercase first letter into uppercase, which works because every key in
      // ReadInfo starts with one. For example, "keywords" becomes "Keywords", and 15 - 8 = 7
      // spaces after the colon reach column 16. Keys must stay shorter than 15 characters for this
      // subtraction.
      Label[0] = static_cast<char>(Label[0] - 'a' + 'A');
      Out << Label << ':' << std::string(15 - Label.size(), ' ') << OneLine(Value) << '\n';
    }
  if (!Info.CreationDate.empty())
    Out << "Created:        " << DateLine(Info.CreationDate) << '\n';
  if (!Info.ModifiedDate.empty())
    Out << "Modified:       " << DateLine(Info.ModifiedDate) << '\n';

  Out << "Encryption:     ";
  if (Info.SecurityRevision)
    Out << CipherText(*Info.SecurityRevision) << " (security handler revision "
        << *Info.SecurityRevision << ")\n";
  else
    Out << "none\n";
  Out << "Permissions:    ";
  // The all-ones word means no security at all. Otherwise the granted names are listed, or "none"
  // when no known bit is set.
  if (Info.Permissions == Unprotected) {
    Out << "all (not protected)\n";
  } else {
    std::vector<std::string> Granted = GrantedPermissions(Info.Permissions);
    // Puts a comma before every name except the first.
    for (size_t I = 0; I < Granted.size(); ++I)
      Out << (I ? ", " : "") << Granted[I];
    Out << (Granted.empty() ? "none\n" : "\n");
  }
  Out << "Page mode:      " << PageModeName(Info.PageMode)
      << "\nForm type:      " << FormTypeName(Info.FormType)
      << "\nTagged:         " << (Info.Tagged ? "yes" : "no")
      << "\nPrint copies:   " << Info.PrintCopies
      << "\nPaper handling: " << PaperHandlingName(Info.PaperHandling)
      << "\nPrint scaling:  " << (Info.PrintScaling ? "yes" : "no")
      << "\nSignatures:     " << Info.Signatures.size() << '\n';
  // Signatures are numbered from 1 in the text output.
  for (size_t I = 0; I < Info.Signatures.size(); ++I)
    PrintSignature(I + 1, Info.Signatures[I], Out);

  for (const PageInfo& Page : Info.Pages) {
    Out << "Page " << Page.Number << ": ";
    if (Page.Size)
      Out << Points(Page.Size->width) << " x " << Points(Page.Size->height) << " pt";
    else
      Out << "size unknown";
    // An unknown rotation is said so, a rotation of 0 adds nothing, and any other value is shown
    // as "rotated 90" and so on.
    if (!Page.Rotation)
      Out << ", rotation unknown";
    else if (*Page.Rotation != 0)
      Out << ", rotated " << *Page.Rotation;
    if (!Page.Label.empty())
      Out << ", label " << Quote(Page.Label);
    Out << '\n';
  }
}

// Always returns an object, even for an empty date, with iso set to null when IsoDate finds no
// date.
Json DateJson(const std::string& Raw) {
  std::optional<std::string> Iso = IsoDate(Raw);
  return Json{{"raw", Raw}, {"iso", Iso ? Json(*Iso) : Json(nullptr)}};
}

// Mirrors PrintInfo but writes every field, including empty metadata, empty dates and a DocMDP
// permission of 0.
Json InfoJson(const std::string& File, const DocumentInfo& Info) {
  Json Metadata = Json::object();
  for (const auto& [Key, Value] : Info.Metadata)
    Metadata[Key] = Value;
  // The two dates are added to the metadata object after the six text entries.
  Metadata["creationDate"] = DateJson(Info.CreationDate);
  Metadata["modifiedDate"] = DateJson(Info.ModifiedDate);

  Json Pages = Json::array();
  for (const PageInfo& Page : Info.Pages)
    Pages.push_back(Json{{"page", Page.Number},
                         {"width", Page.Size ? Json(Points(Page.Size->width)) : Json(nullptr)},
                         {"height", Page.Size ? Json(Points(Page.Size->height)) : Json(nullptr)},
                         {"label", Page.Label},
                         {"rotation", Page.Rotation ? Json(*Page.Rotation) : Json(nullptr)}});

  Json Signatures = Json::array();
  for (const SignatureInfo& Signature : Info.Signatures)
    Signatures.push_back(Json{{"subFilter", Signature.SubFilter},
                              {"reason", Signature.Reason},
                              {"time", DateJson(Signature.Time)},
                              {"contentsSize", Signature.ContentsSize},
                              {"docMdpPermission", Signature.DocMdpPermission}});

  // A default Json() is null, so revision and cipher are null when the document is not encrypted.
  Json Encryption{
      {"encrypted", Info.SecurityRevision.has_value()},
      {"revision", Info.SecurityRevision ? Json(*Info.SecurityRevision) : Json()},
      {"cipher", Info.SecurityRevision ? Json(CipherName(*Info.SecurityRevision)) : Json()}};

  return Json{{"file", File},
              {"pageCount", Info.PageCount},
              {"version", VersionName(Info.Version)},
              {"metadata", std::move(Metadata)},
              {"permissions",
               {{"protected", Info.Permissions != Unprotected},
                {"value", Info.Permissions},
                {"granted", GrantedPermissions(Info.Permissions)}}},
              {"pageMode", PageModeName(Info.PageMode)},
              {"formType", FormTypeName(Info.FormType)},
              {"tagged", Info.Tagged},
              {"print",
               {{"copies", Info.PrintCopies},
                {"paperHandling", PaperHandlingName(Info.PaperHandling)},
                {"scaling", Info.PrintScaling}}},
              {"pages", std::move(Pages)},
              {"signatures", std::move(Signatures)},
              {"fileSize", Info.FileSize ? Json(*Info.FileSize) : Json()},
              {"encryption", std::move(Encryption)}};
}

// InputDocuments is built before the document is opened and is held for the whole run. The
// document is then read fully once, and only after that printed in the format that was asked for.
void RunInfo(const InfoOptions& Options, Console& Console) {
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  DocumentInfo Info = ReadInfo(*Pdf, Options, Console);
  if (Options.AsJson)
    WriteJson(Console.Out, InfoJson(Options.Document.File, Info));
  else
    PrintInfo(Options.Document.File, Info, Console.Out);
}

} // namespace

// The options live in a shared_ptr that the callback owns, so CLI11 can fill them during parsing
// and they still exist when the callback runs later. Console is captured by reference, so it must
// outlive the parse.
void AddInfoCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<InfoOptions>();
  CLI::App* Command = App.add_subcommand(
      "info", "Show the metadata, version, permissions, viewer settings, signatures and pages");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages,
                      "Pages to describe, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] { RunInfo(*Options, Console); });
}

} // namespace Fpdf
