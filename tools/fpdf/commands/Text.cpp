// fpdf text: the text of pages as UTF-8.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "EngineTextMarks.hpp"
#include "InputDocuments.hpp"
#include "PageListing.hpp"
#include "PageMemory.hpp"
#include "PageWorkers.hpp"
#include "StandardOutput.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct TextOptions {
  DocumentOptions Document;
  std::string Pages;
  int Jobs = 0;
};

void AppendUtf8(char32_t Code, std::string& Out) {
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += static_cast<char>(0xE0 | (Code >> 12));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Code >> 18));
    Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

bool IsHighSurrogate(char16_t Unit) { return Unit >= 0xD800 && Unit < 0xDC00; }
bool IsLowSurrogate(char16_t Unit) { return Unit >= 0xDC00 && Unit < 0xE000; }

// The engine writes the noncharacter U+FFFE for a hyphen it took out at a
// line break: those become the hyphen again. Only the few U+FFFE in the text
// are looked up, not every character of the page. The text leaves out
// characters it does not print, so the engine maps its positions (counted in
// characters, a surrogate pair being one) to character indexes and back.
void RestoreHyphens(FPDF_TEXTPAGE TextPage, Fmx::UnicodeString& Text) {
  int Character = 0;
  for (size_t At = 0; At < Text.size(); ++At, ++Character) {
    if (Text[At] == 0xFFFE) {
      const int Index = FPDFText_GetCharIndexFromTextIndex(TextPage, Character);
      if (Index >= 0 && FPDFText_IsHyphen(TextPage, Index) == 1 &&
          FPDFText_GetTextIndexFromCharIndex(TextPage, Index) == Character)
        Text[At] = u'-';
    } else if (IsHighSurrogate(Text[At]) && At + 1 < Text.size() && IsLowSurrogate(Text[At + 1])) {
      ++At;
    }
  }
}

// The current page's text as fpdf prints it, appended to Out in one pass:
// hyphens restored, any other U+FFFE (a character the engine could not map)
// and any unpaired surrogate as U+FFFD, lines ending in LF rather than the
// engine's CRLF, the last one too.
void AppendPageText(TFPdf& Pdf, std::string& Out) {
  Fmx::UnicodeString Text = Pdf.Text(0, Pdf.GetCharacterCount());
  if (std::find(Text.begin(), Text.end(), char16_t{0xFFFE}) != Text.end())
    RestoreHyphens(Pdf.GetTextPage(), Text);
  const size_t Start = Out.size();
  for (size_t At = 0; At < Text.size(); ++At) {
    const char16_t Unit = Text[At];
    if (Unit == u'\r') {
      if (At + 1 >= Text.size() || Text[At + 1] != u'\n')
        Out += '\n';
    } else if (IsHighSurrogate(Unit) && At + 1 < Text.size() && IsLowSurrogate(Text[At + 1])) {
      AppendUtf8(0x10000 + ((char32_t{Unit} - 0xD800) << 10) + (Text[At + 1] - 0xDC00), Out);
      ++At;
    } else if (Unit == 0xFFFE || (Unit >= 0xD800 && Unit < 0xE000)) {
      AppendUtf8(0xFFFD, Out);
    } else {
      AppendUtf8(Unit, Out);
    }
  }
  if (Out.size() == Start || Out.back() != '\n')
    Out += '\n';
}

// The text of Page, appended to Text; a page that cannot be opened or read
// is reported on Console and stays in the text as an empty one.
void AppendPageTextOrReport(TFPdf& Pdf, int32_t Page, std::string& Text, Console& Console) {
  const size_t Start = Text.size();
  if (OpenListedPage(Pdf, Page, Console)) {
    try {
      AppendPageText(Pdf, Text);
    } catch (const std::exception& Error) {
      Text.resize(Start);
      ReportItemProblem(Console, PageItem(Page), Error);
    }
  }
  if (Text.size() == Start)
    Text += '\n';
}

// The text of the pages in worker processes, written in page order.
void WriteTextInWorkers(const TextOptions& Options, const std::vector<int32_t>& Pages, int Workers,
                        Console& Console) {
  RunInWorkersInOrder(
      Pages, Workers,
      [&]() -> PageJob {
        std::shared_ptr<TFPdf> Own = OpenDocument(Options.Document);
        return [Own](int32_t Page) {
          return CollectPageOutput([&](std::string& Out, Fpdf::Console& Local) {
            AppendPageTextOrReport(*Own, Page, Out, Local);
          });
        };
      },
      [&](size_t Index, PageOutput&& Output) {
        if (Index > 0)
          Console.Out << '\f';
        ReportPageProblems(Output, Console);
        Console.Out.write(Output.Out.data(), static_cast<std::streamsize>(Output.Out.size()));
        RequireOutput(Console.Out);
      });
}

// Pages are separated by a form feed, as text extractors do.
void RunText(const TextOptions& Options, Console& Console) {
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  KeepFreedMemoryForNextPage();
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  const int Workers = WorkersFor(Options.Jobs, Pages.size());
  if (Workers > 1) {
    // Each worker opens the document for itself: descriptors shared across
    // a fork share their file offsets.
    Pdf.reset();
    WriteTextInWorkers(Options, Pages, Workers, Console);
    return;
  }
  // One buffer for every page's text.
  std::string Text;
  for (size_t I = 0; I < Pages.size(); ++I) {
    Text.clear();
    if (I > 0)
      Text += '\f';
    AppendPageTextOrReport(*Pdf, Pages[I], Text, Console);
    Console.Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    // Into a full disk the rest of the pages would be read for nothing.
    RequireOutput(Console.Out);
  }
}

} // namespace

void AddTextCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<TextOptions>();
  CLI::App* Command = App.add_subcommand("text", "Print the text of pages as UTF-8");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJobsOption(*Command, Options->Jobs);
  Command->callback([Options, &Console] { RunText(*Options, Console); });
}
} // namespace Fpdf
