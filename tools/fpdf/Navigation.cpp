// fpdf outline and fpdf links: where a document's outline and links lead.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Deeper outlines are cut here: a file can nest items without end, and both
// this walk and the JSON writer go one call deeper for every level.
constexpr int MaxOutlineDepth = 256;

const char* ActionName(TPdfAction Action) {
  switch (Action) {
  case acGoto:
    return "goto";
  case acGotoRemote:
    return "remote-goto";
  case acUri:
    return "uri";
  case acLaunch:
    return "launch";
  default:
    return "unsupported";
  }
}

// Where an outline item or a link leads. The record reads an item without an
// action as acUnsupported, so whether there is one comes from the engine.
struct Target {
  std::optional<TPdfAction> Action;
  // The page of this document that the item shows; 0 when none.
  int32_t Page = 0;
  // The action's page: in this document for a go-to, in the other file for a
  // remote go-to; 0 when none.
  int32_t ActionPage = 0;
  std::string Path;
};

// The engine passes a destination's page index through unchecked, so a
// broken file can name a page the document does not have: that is no page.
int32_t PageOfDocument(int32_t PageNumber, int32_t PageCount) {
  return PageNumber >= 1 && PageNumber <= PageCount ? PageNumber : 0;
}

// Without an action the item's own destination is its target. With one, the
// action decides: the engine also answers the page of a remote or embedded
// go-to as the item's page, but that page belongs to another document.
Target TargetOf(bool HasAction, TPdfAction Action, int32_t PageNumber, int32_t ActionPageNumber,
                int32_t PageCount, std::string Path = {}) {
  Target Result;
  if (!HasAction) {
    Result.Page = PageOfDocument(PageNumber, PageCount);
    return Result;
  }
  Result.Action = Action;
  if (Action == acGoto)
    Result.Page = Result.ActionPage = PageOfDocument(ActionPageNumber, PageCount);
  else if (Action == acGotoRemote)
    Result.ActionPage = ActionPageNumber;
  Result.Path = std::move(Path);
  return Result;
}

// The address of a URI action or the file of a launch or remote go-to, read
// from the engine in two calls as it asks; the record of an outline item
// does not carry it.
std::string ActionPath(FPDF_DOCUMENT Document, FPDF_ACTION Action, TPdfAction Type) {
  auto Read = [](auto&& Get) {
    unsigned long Length = Get(nullptr, 0);
    std::string Text(Length, '\0');
    if (Length == 0 || Get(Text.data(), Length) != Length)
      return std::string();
    // The engine counts the closing zero.
    return Text.substr(0, Text.find('\0'));
  };
  switch (Type) {
  case acUri:
    return Read([&](void* Buffer, unsigned long Length) {
      return FPDFAction_GetURIPath(Document, Action, Buffer, Length);
    });
  case acLaunch:
  case acGotoRemote:
    return Read([&](void* Buffer, unsigned long Length) {
      return FPDFAction_GetFilePath(Action, Buffer, Length);
    });
  default:
    return {};
  }
}

Json PageJson(int32_t Page) { return Page > 0 ? Json(Page) : Json(nullptr); }

// "page 2", "goto page 2", "remote-goto other.pdf page 3", "uri https://...",
// "launch notes.txt", "unsupported action", "no target".
std::string Describe(const Target& Item) {
  if (!Item.Action)
    return Item.Page > 0 ? "page " + std::to_string(Item.Page) : "no target";
  if (*Item.Action == acUnsupported)
    return "unsupported action";
  std::string Text = ActionName(*Item.Action);
  if (!Item.Path.empty())
    Text += ' ' + OneLine(Item.Path);
  if (*Item.Action == acGoto || *Item.Action == acGotoRemote)
    Text += Item.ActionPage > 0 ? " page " + std::to_string(Item.ActionPage) : " (no page)";
  return Text;
}

void AddTargetJson(Json& Object, const Target& Item) {
  Object["page"] = PageJson(Item.Page);
  Object["action"] = Item.Action ? Json(ActionName(*Item.Action)) : Json(nullptr);
  Object["actionPage"] = PageJson(Item.ActionPage);
}

// --- outline ---

struct OutlineOptions {
  DocumentOptions Document;
  bool Destinations = false;
  bool AsJson = false;
};

struct OutlineItem {
  std::string Title;
  Target Leads;
  std::vector<OutlineItem> Children;
};

// Reads the whole outline. The library ends a level at its first repeat, but
// an item's children may lead back to an ancestor or to any item listed
// before: FSeen keeps every item to one appearance, so the walk ends and the
// tree stays finite.
class OutlineReader {
public:
  explicit OutlineReader(TFPdf& Pdf) : FPdf(Pdf), FPageCount(Pdf.GetPageCount()) {}

  std::vector<OutlineItem> Read() {
    TBookmarks Top = FPdf.GetBookmarks();
    return ReadLevel(Top, 0);
  }

  bool Truncated() const { return FTruncated; }

private:
  std::vector<OutlineItem> ReadLevel(const TBookmarks& Level, int Depth) {
    std::vector<OutlineItem> Result;
    for (const TBookmark& Bookmark : Level) {
      if (!FSeen.insert(Bookmark.Handle).second)
        continue;
      OutlineItem Item;
      Item.Title = Utf8(Bookmark.Title);
      FPDF_ACTION Action = FPDFBookmark_GetAction(Bookmark.Handle);
      Item.Leads = TargetOf(Action != nullptr, Bookmark.Action, Bookmark.PageNumber,
                            Bookmark.ActionPageNumber, FPageCount,
                            Action ? ActionPath(FPdf.GetDocument(), Action, Bookmark.Action)
                                   : std::string());
      if (FPdf.GetHasBookmarkChildren(Bookmark)) {
        if (Depth + 1 < MaxOutlineDepth)
          Item.Children = ReadLevel(FPdf.GetBookmarkChildren(Bookmark), Depth + 1);
        else
          FTruncated = true;
      }
      Result.push_back(std::move(Item));
    }
    return Result;
  }

  TFPdf& FPdf;
  int32_t FPageCount;
  std::unordered_set<FPDF_BOOKMARK> FSeen;
  bool FTruncated = false;
};

void PrintOutline(const std::vector<OutlineItem>& Items, int Depth, Console& Console) {
  for (const OutlineItem& Item : Items) {
    Console.Out << std::string(static_cast<size_t>(Depth) * 2, ' ') << OneLine(Item.Title)
                << "  -> " << Describe(Item.Leads) << '\n';
    PrintOutline(Item.Children, Depth + 1, Console);
  }
}

Json OutlineJson(const std::vector<OutlineItem>& Items) {
  Json Result = Json::array();
  for (const OutlineItem& Item : Items) {
    Json Object{{"title", Item.Title}};
    AddTargetJson(Object, Item.Leads);
    Object["children"] = OutlineJson(Item.Children);
    Object["path"] = Item.Leads.Path;
    Result.push_back(std::move(Object));
  }
  return Result;
}

// "page 1", then the position and zoom the destination fixes.
std::string DescribeDestination(const TDestination& Destination) {
  std::ostringstream Text;
  Text << (Destination.PageNumber > 0 ? "page " + std::to_string(Destination.PageNumber)
                                      : std::string("no page"));
  std::vector<std::string> Location;
  auto Add = [&](bool Has, const char* Name, float Value) {
    if (Has) {
      std::ostringstream Part;
      Part << Name << ' ' << Points(Value);
      Location.push_back(Part.str());
    }
  };
  Add(Destination.HasX, "x", Destination.X);
  Add(Destination.HasY, "y", Destination.Y);
  Add(Destination.HasZoom, "zoom", Destination.Zoom);
  for (size_t I = 0; I < Location.size(); ++I)
    Text << (I == 0 ? " (" : ", ") << Location[I];
  if (!Location.empty())
    Text << ')';
  return Text.str();
}

Json DestinationJson(const TDestination& Destination) {
  // The zoom is a factor, not a length, but it too is a float best rounded.
  auto Optional = [](bool Has, float Value) { return Has ? Json(Points(Value)) : Json(nullptr); };
  return Json{{"name", Utf8(Destination.Name)},
              {"page", PageJson(Destination.PageNumber)},
              {"x", Optional(Destination.HasX, Destination.X)},
              {"y", Optional(Destination.HasY, Destination.Y)},
              {"zoom", Optional(Destination.HasZoom, Destination.Zoom)}};
}

void RunOutline(const OutlineOptions& Options, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  OutlineReader Reader(*Pdf);
  std::vector<OutlineItem> Outline = Reader.Read();
  std::vector<TDestination> Destinations;
  if (Options.Destinations)
    for (int32_t Index = 0, Count = Pdf->GetDestinationCount(); Index < Count; ++Index) {
      TDestination Destination = Pdf->GetDestination(Index);
      // A name whose value is no destination comes without a handle, and
      // without its name either: nothing to show.
      if (!Destination.Handle)
        continue;
      Destination.PageNumber = PageOfDocument(Destination.PageNumber, Pdf->GetPageCount());
      Destinations.push_back(std::move(Destination));
    }

  if (Options.AsJson) {
    Json Document{{"file", Options.Document.File}, {"outline", OutlineJson(Outline)}};
    if (Options.Destinations) {
      Json List = Json::array();
      for (const TDestination& Destination : Destinations)
        List.push_back(DestinationJson(Destination));
      Document["destinations"] = std::move(List);
    }
    WriteJson(Console.Out, Document);
  } else {
    if (Outline.empty())
      Console.Out << "No outline.\n";
    PrintOutline(Outline, 0, Console);
    if (Options.Destinations) {
      if (Destinations.empty()) {
        Console.Out << "No named destinations.\n";
      } else {
        Console.Out << "Named destinations:\n";
        for (const TDestination& Destination : Destinations)
          Console.Out << "  " << OneLine(Utf8(Destination.Name)) << "  -> "
                      << DescribeDestination(Destination) << '\n';
      }
    }
  }
  if (Reader.Truncated())
    Console.Err << "fpdf: warning: the outline is nested deeper than " << MaxOutlineDepth
                << " levels; the deeper items are left out\n";
}

// --- links ---

struct LinksOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

Target TargetOf(const TLinkAnnotation& Link, int32_t PageCount) {
  return TargetOf(FPDFLink_GetAction(Link.Handle) != nullptr, Link.Action, Link.PageNumber,
                  Link.ActionPageNumber, PageCount, Utf8(Link.ActionPath));
}

std::string Plural(size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
}

void PrintLinks(TFPdf& Pdf, int32_t Page, Console& Console) {
  const TLinkAnnotations& Links = Pdf.GetLinkAnnotations();
  const TWebLinks& WebLinks = Pdf.GetWebLinks();
  Console.Out << "page " << Page << ": " << Plural(Links.size(), "link", "links") << ", "
              << Plural(WebLinks.size(), "web link", "web links") << '\n';
  for (size_t Index = 0; Index < Links.size(); ++Index) {
    const TLinkAnnotation& Link = Links[Index];
    Console.Out << "  " << Index << ' ' << FormatRectangle(Link.Rectangle) << " -> "
                << Describe(TargetOf(Link, Pdf.GetPageCount()));
    if (!Link.Points.empty())
      Console.Out << " (" << Plural(Link.Points.size(), "quadrilateral", "quadrilaterals") << ')';
    Console.Out << '\n';
  }
  for (const TWebLink& WebLink : WebLinks) {
    Console.Out << "  web " << OneLine(Utf8(WebLink.Url));
    for (const TPdfRectangle& Rectangle : WebLink.Rectangles)
      Console.Out << ' ' << FormatRectangle(Rectangle);
    Console.Out << '\n';
  }
}

Json QuadrilateralJson(const TQuadrilateralPoint& Quadrilateral) {
  Json Corners = Json::array();
  for (const TPdfPoint& Point : Quadrilateral)
    Corners.push_back(Json{{"x", Points(Point.X)}, {"y", Points(Point.Y)}});
  return Corners;
}

Json LinksJson(TFPdf& Pdf, int32_t Page) {
  Json Links = Json::array();
  const TLinkAnnotations& Annotations = Pdf.GetLinkAnnotations();
  for (size_t Index = 0; Index < Annotations.size(); ++Index) {
    const TLinkAnnotation& Link = Annotations[Index];
    const Target Leads = TargetOf(Link, Pdf.GetPageCount());
    Json Object{{"index", Index}, {"rectangle", RectangleJson(Link.Rectangle)}};
    AddTargetJson(Object, Leads);
    Object["path"] = Leads.Path;
    Json Quadrilaterals = Json::array();
    for (const TQuadrilateralPoint& Quadrilateral : Link.Points)
      Quadrilaterals.push_back(QuadrilateralJson(Quadrilateral));
    Object["quadPoints"] = std::move(Quadrilaterals);
    Links.push_back(std::move(Object));
  }
  Json WebLinks = Json::array();
  for (const TWebLink& WebLink : Pdf.GetWebLinks()) {
    Json Rectangles = Json::array();
    for (const TPdfRectangle& Rectangle : WebLink.Rectangles)
      Rectangles.push_back(RectangleJson(Rectangle));
    WebLinks.push_back(Json{{"url", Utf8(WebLink.Url)}, {"rectangles", std::move(Rectangles)}});
  }
  return Json{{"page", Page}, {"links", std::move(Links)}, {"webLinks", std::move(WebLinks)}};
}

void RunLinks(const LinksOptions& Options, Console& Console) {
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintLinks, LinksJson);
}

} // namespace

void AddOutlineCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<OutlineOptions>();
  CLI::App* Command = App.add_subcommand(
      "outline", "Show the outline (bookmarks) as a tree with where each item leads");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_flag("--dests", Options->Destinations,
                    "Also list the named destinations with their page, position and zoom");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] { RunOutline(*Options, Console); });
}

void AddLinksCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<LinksOptions>();
  CLI::App* Command = App.add_subcommand(
      "links", "List each page's link annotations and the web addresses in its text");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] { RunLinks(*Options, Console); });
}

} // namespace Fpdf
