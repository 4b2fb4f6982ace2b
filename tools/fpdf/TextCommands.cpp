// fpdf text and fpdf search: the text of pages, and where a text occurs.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "EngineTextMarks.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct TextOptions {
  DocumentOptions Document;
  std::string Pages;
};

// Where each character of the text starts, in UTF-16 units: the engine
// counts characters, and one outside the Basic Multilingual Plane takes two.
std::vector<size_t> CharacterStarts(const Fmx::UnicodeString& Text) {
  std::vector<size_t> Starts;
  Starts.reserve(Text.size());
  for (size_t At = 0; At < Text.size(); ++At) {
    Starts.push_back(At);
    if (Text[At] >= 0xD800 && Text[At] < 0xDC00 && At + 1 < Text.size() && Text[At + 1] >= 0xDC00 &&
        Text[At + 1] < 0xE000)
      ++At;
  }
  return Starts;
}

// The current page's text as fpdf prints it. The engine writes the
// noncharacter U+FFFE for a hyphen it took out at a line break: that becomes
// the hyphen again, and any other U+FFFE (a character it could not map)
// U+FFFD. Lines end in LF, not the engine's CRLF, and the last one too.
std::string PageText(TFPdf& Pdf) {
  const int32_t Count = Pdf.GetCharacterCount();
  Fmx::UnicodeString Text = Pdf.Text(0, Count);
  const std::vector<size_t> Starts = CharacterStarts(Text);
  FPDF_TEXTPAGE TextPage = Pdf.GetTextPage();
  for (int32_t Index = 0; Index < Count; ++Index) {
    if (FPDFText_IsHyphen(TextPage, Index) != 1)
      continue;
    // The text leaves out characters it does not print, so positions in it
    // come from the engine.
    int At = FPDFText_GetTextIndexFromCharIndex(TextPage, Index);
    if (At >= 0 && static_cast<size_t>(At) < Starts.size() && Text[Starts[At]] == 0xFFFE)
      Text[Starts[At]] = u'-';
  }
  Fmx::UnicodeString Lines;
  Lines.reserve(Text.size() + 1);
  for (size_t At = 0; At < Text.size(); ++At) {
    if (Text[At] == u'\r' && At + 1 < Text.size() && Text[At + 1] == u'\n')
      continue;
    Lines += Text[At] == u'\r' ? u'\n' : Text[At] == 0xFFFE ? u'\uFFFD' : Text[At];
  }
  if (Lines.empty() || Lines.back() != u'\n')
    Lines += u'\n';
  return Fmx::ToUtf8(Lines);
}

// Pages are separated by a form feed, as text extractors do; a page that
// cannot be opened is reported and stays in the count as an empty one.
void RunText(const TextOptions& Options, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  for (size_t I = 0; I < Pages.size(); ++I) {
    if (I > 0)
      Console.Out << '\f';
    std::string Text = "\n";
    if (OpenListedPage(*Pdf, Pages[I], Console)) {
      try {
        Text = PageText(*Pdf);
      } catch (const std::exception& Error) {
        ReportItemProblem(Console, PageItem(Pages[I]), Error);
      }
    }
    Console.Out << Text;
  }
}

struct SearchOptions {
  DocumentOptions Document;
  std::string Text;
  bool CaseSensitive = false;
  bool WholeWord = false;
  std::string Pages;
  bool AsJson = false;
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

void RunSearch(const SearchOptions& Options, Console& Console) {
  if (Options.Text.empty())
    throw std::invalid_argument("the search text is empty");
  TSearchOptions Flags;
  if (Options.CaseSensitive)
    Flags << seCaseSensitive;
  if (Options.WholeWord)
    Flags << seWholeWord;
  Fmx::UnicodeString Wanted = Fmx::FromUtf8(Options.Text);
  auto Length = static_cast<int32_t>(Wanted.size());

  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<Match> Matches;
  for (int32_t Page : ParsePageRange(Options.Pages, Pdf->GetPageCount())) {
    if (!OpenListedPage(*Pdf, Page, Console))
      continue;
    // A page that fails half way keeps none of its matches, so that the
    // ones shown are whole.
    std::vector<Match> OnPage;
    try {
      for (int32_t Index = Pdf->FindFirst(Wanted, Flags, 0, true); Index >= 0;
           Index = Pdf->FindNext()) {
        Match Found{Page, Index, Excerpt(*Pdf, Index, Length), {}};
        for (int32_t Rectangle = 0, Count = Pdf->RectangleCount(Index, Length); Rectangle < Count;
             ++Rectangle)
          Found.Rectangles.push_back(Pdf->GetRectangle(Rectangle));
        OnPage.push_back(std::move(Found));
      }
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page), Error);
      continue;
    }
    std::move(OnPage.begin(), OnPage.end(), std::back_inserter(Matches));
  }
  if (Options.AsJson)
    WriteMatches(Options, Matches, Length, Console);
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
  Command->callback([Options, &Console] { RunSearch(*Options, Console); });
}

} // namespace Fpdf
