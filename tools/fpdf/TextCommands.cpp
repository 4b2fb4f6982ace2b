// fpdf text and fpdf search: the text of pages, and where a text occurs.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "EngineTextMarks.hpp"
#include "Output.hpp"
#include "PageListing.hpp"
#include "PageWorkers.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <malloc.h>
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

// The engine frees most of a page when the next one opens. glibc gives the
// top of its heap back to the system as soon as that much is free, so every
// page faulted the same memory in again: a third of the time of fpdf text.
// Commands that walk pages keep it for the next page instead.
void KeepFreedMemoryForNextPage() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Fixing one threshold turns off glibc's own tuning of the other, which
  // would leave every block over 128 KB mapped and unmapped each page.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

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
      });
}

// Pages are separated by a form feed, as text extractors do.
void RunText(const TextOptions& Options, Console& Console) {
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
  }
}

struct SearchOptions {
  DocumentOptions Document;
  std::string Text;
  bool CaseSensitive = false;
  bool WholeWord = false;
  std::string Pages;
  bool AsJson = false;
  int Jobs = 0;
};

constexpr int32_t ContextLength = 30;

// The match with some text on either side, on one line.
std::string Excerpt(TFPdf& Pdf, int32_t Index, int32_t Length) {
  int32_t Start = std::max(0, Index - ContextLength);
  Fmx::UnicodeString Text = Pdf.Text(Start, Index - Start + Length + ContextLength);
  return OneLine(Fmx::ToUtf8(Text));
}

struct Match {
  int32_t Page;
  int32_t Index;
  std::string Excerpt;
  TPdfRectangles Rectangles;
};

void PrintMatches(const std::vector<Match>& Matches, Console& Console) {
  for (const Match& Found : Matches)
    Console.Out << "page " << Found.Page << ", index " << Found.Index << ": " << Found.Excerpt
                << '\n';
  Console.Out << Matches.size() << (Matches.size() == 1 ? " match\n" : " matches\n");
}

void WriteMatches(const SearchOptions& Options, const std::vector<Match>& Matches, int32_t Length,
                  Console& Console) {
  Json Items = Json::array();
  for (const Match& Found : Matches) {
    Json Rectangles = Json::array();
    for (const TPdfRectangle& Rectangle : Found.Rectangles)
      Rectangles.push_back(RectangleJson(Rectangle));
    Items.push_back(Json{{"page", Found.Page},
                         {"index", Found.Index},
                         {"length", Length},
                         {"excerpt", Found.Excerpt},
                         {"rectangles", std::move(Rectangles)}});
  }
  WriteJson(Console.Out,
            Json{{"file", Options.Document.File}, {"text", Options.Text}, {"matches", Items}});
}

// What a search looks for.
struct Wanted {
  Fmx::UnicodeString Text;
  TSearchOptions Flags;
  int32_t Length = 0;
};

// The matches on Page. A page that cannot be opened, or fails half way, is
// reported on Console and keeps none of its matches, so that the ones shown
// are whole.
std::vector<Match> SearchPage(TFPdf& Pdf, int32_t Page, const Wanted& Sought, Console& Console) {
  std::vector<Match> OnPage;
  if (!OpenListedPage(Pdf, Page, Console))
    return OnPage;
  try {
    for (int32_t Index = Pdf.FindFirst(Sought.Text, Sought.Flags, 0, true); Index >= 0;
         Index = Pdf.FindNext()) {
      Match Found{Page, Index, Excerpt(Pdf, Index, Sought.Length), {}};
      for (int32_t Rectangle = 0, Count = Pdf.RectangleCount(Index, Sought.Length);
           Rectangle < Count; ++Rectangle)
        Found.Rectangles.push_back(Pdf.GetRectangle(Rectangle));
      OnPage.push_back(std::move(Found));
    }
  } catch (const std::exception& Error) {
    ReportItemProblem(Console, PageItem(Page), Error);
    OnPage.clear();
  }
  return OnPage;
}

// A page's matches on their way from a worker: JSON keeps every number as
// it was.
std::string PackMatches(const std::vector<Match>& Matches) {
  Json Packed = Json::array();
  for (const Match& Found : Matches) {
    Json Rectangles = Json::array();
    for (const TPdfRectangle& Each : Found.Rectangles)
      Rectangles.push_back({Each.Left, Each.Top, Each.Right, Each.Bottom});
    Packed.push_back({Found.Index, Found.Excerpt, std::move(Rectangles)});
  }
  return Packed.dump();
}

void UnpackMatches(int32_t Page, const std::string& Packed, std::vector<Match>& Matches) {
  for (const Json& Each : Json::parse(Packed)) {
    Match Found{Page, Each.at(0).get<int32_t>(), Each.at(1).get<std::string>(), {}};
    for (const Json& Rectangle : Each.at(2))
      Found.Rectangles.push_back({Rectangle.at(0).get<double>(), Rectangle.at(1).get<double>(),
                                  Rectangle.at(2).get<double>(), Rectangle.at(3).get<double>()});
    Matches.push_back(std::move(Found));
  }
}

// The matches of the pages, searched in worker processes, in page order.
std::vector<Match> SearchInWorkers(const SearchOptions& Options, const Wanted& Sought,
                                   const std::vector<int32_t>& Pages, int Workers,
                                   Console& Console) {
  std::vector<Match> Matches;
  RunInWorkersInOrder(
      Pages, Workers,
      [&]() -> PageJob {
        std::shared_ptr<TFPdf> Own = OpenDocument(Options.Document);
        return [Own, &Sought](int32_t Page) {
          return CollectPageOutput([&](std::string& Out, Fpdf::Console& Local) {
            Out = PackMatches(SearchPage(*Own, Page, Sought, Local));
          });
        };
      },
      [&](size_t Index, PageOutput&& Output) {
        ReportPageProblems(Output, Console);
        UnpackMatches(Pages[Index], Output.Out, Matches);
      });
  return Matches;
}

void RunSearch(const SearchOptions& Options, Console& Console) {
  if (Options.Text.empty())
    throw std::invalid_argument("the search text is empty");
  Wanted Sought;
  if (Options.CaseSensitive)
    Sought.Flags << seCaseSensitive;
  if (Options.WholeWord)
    Sought.Flags << seWholeWord;
  Sought.Text = Fmx::FromUtf8(Options.Text);
  Sought.Length = static_cast<int32_t>(Sought.Text.size());

  KeepFreedMemoryForNextPage();
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  const int Workers = WorkersFor(Options.Jobs, Pages.size());
  std::vector<Match> Matches;
  if (Workers > 1) {
    Pdf.reset();
    Matches = SearchInWorkers(Options, Sought, Pages, Workers, Console);
  } else {
    for (int32_t Page : Pages) {
      std::vector<Match> OnPage = SearchPage(*Pdf, Page, Sought, Console);
      std::move(OnPage.begin(), OnPage.end(), std::back_inserter(Matches));
    }
  }
  if (Options.AsJson)
    WriteMatches(Options, Matches, Sought.Length, Console);
  else
    PrintMatches(Matches, Console);
  // As grep does: status 1 when nothing matched, so that scripts can test it.
  if (Matches.empty())
    ++Console.Problems;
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

void AddSearchCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<SearchOptions>();
  CLI::App* Command = App.add_subcommand("search", "Find a text and show where it occurs");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("TEXT", Options->Text, "The text to find")->required();
  Command->add_flag("--case", Options->CaseSensitive, "Match upper and lower case exactly");
  Command->add_flag("--whole-word", Options->WholeWord, "Match whole words only");
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  AddJobsOption(*Command, Options->Jobs);
  Command->callback([Options, &Console] { RunSearch(*Options, Console); });
}

} // namespace Fpdf
