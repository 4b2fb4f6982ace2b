// fpdf search: where a text occurs in the pages.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"
#include "PageListing.hpp"
#include "PageMemory.hpp"
#include "PageWorkers.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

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
std::string Excerpt(FPDF_TEXTPAGE TextPage, int32_t Index, int32_t Length) {
  int32_t Start = std::max(0, Index - ContextLength);
  Fmx::UnicodeString Text = GetText(TextPage, Start, Index - Start + Length + ContextLength);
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

// The unit's document search over one open document, page by page, with the
// text around each match read while its page is open.
class PageSearch {
public:
  PageSearch(std::unique_ptr<TFPdf> Opened, const Wanted& Sought)
      : Pdf(std::move(Opened)), Length(Sought.Length) {
    Search.SetPdf(Pdf.get());
    Search.SetText(Sought.Text);
    Search.SetOptions(Sought.Flags);
    Search.SetOnMatch([this](Fmx::TObject*, const TPdfSearchMatch& Found) {
      OnPage.push_back({Found.PageNumber, Found.StartIndex,
                        Excerpt(Search.GetTextPage(), Found.StartIndex, Length), Found.Rectangles});
    });
  }

  // The matches on Page. A page that cannot be read is reported on Console
  // and has none.
  std::vector<Match> Find(int32_t Page, Console& Console) {
    OnPage.clear();
    // Each page afresh: a range may name a page twice, and the matches of
    // the pages before are the caller's now.
    Search.Clear();
    try {
      Search.SearchPage(Page);
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page), Error);
      OnPage.clear();
    }
    return std::move(OnPage);
  }

private:
  std::unique_ptr<TFPdf> Pdf;
  // Bound to Pdf, so it goes first.
  TFPdfSearch Search{nullptr};
  int32_t Length;
  std::vector<Match> OnPage;
};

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
        auto Own = std::make_shared<PageSearch>(OpenDocument(Options.Document), Sought);
        return [Own](int32_t Page) {
          return CollectPageOutput([&](std::string& Out, Fpdf::Console& Local) {
            Out = PackMatches(Own->Find(Page, Local));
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

  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  KeepFreedMemoryForNextPage();
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  const int Workers = WorkersFor(Options.Jobs, Pages.size());
  std::vector<Match> Matches;
  if (Workers > 1) {
    Pdf.reset();
    Matches = SearchInWorkers(Options, Sought, Pages, Workers, Console);
  } else {
    PageSearch Search(std::move(Pdf), Sought);
    for (int32_t Page : Pages) {
      std::vector<Match> OnPage = Search.Find(Page, Console);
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
