// fpdf text and fpdf search: the text of pages, and where a text occurs.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"

#include <algorithm>
#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct TextOptions {
  DocumentOptions Document;
  std::string Pages;
};

void RunText(const TextOptions& Options, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  for (size_t I = 0; I < Pages.size(); ++I) {
    Pdf->SetPageNumber(Pages[I]);
    // Pages are separated by a form feed, as text extractors do.
    if (I > 0)
      Console.Out << '\f';
    Console.Out << Fmx::ToUtf8(Pdf->Text(0, Pdf->GetCharacterCount())) << '\n';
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
    Pdf->SetPageNumber(Page);
    for (int32_t Index = Pdf->FindFirst(Wanted, Flags, 0, true); Index >= 0;
         Index = Pdf->FindNext()) {
      Match Found{Page, Index, Excerpt(*Pdf, Index, Length), {}};
      for (int32_t Rectangle = 0, Count = Pdf->RectangleCount(Index, Length); Rectangle < Count;
           ++Rectangle)
        Found.Rectangles.push_back(Pdf->GetRectangle(Rectangle));
      Matches.push_back(std::move(Found));
    }
  }
  if (Options.AsJson)
    WriteMatches(Options, Matches, Length, Console);
  else
    PrintMatches(Matches, Console);
}

} // namespace

void AddTextCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<TextOptions>();
  CLI::App* Command = App.add_subcommand("text", "Print the text of pages as UTF-8");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  Command->callback([Options, &Console] { RunText(*Options, Console); });
}

void AddSearchCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<SearchOptions>();
  CLI::App* Command = App.add_subcommand("search", "Find a text and show where it occurs");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("TEXT", Options->Text, "The text to find")->required();
  Command->add_flag("--case", Options->CaseSensitive, "Match upper and lower case exactly");
  Command->add_flag("--whole-word", Options->WholeWord, "Match whole words only");
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] { RunSearch(*Options, Console); });
}

} // namespace Fpdf
