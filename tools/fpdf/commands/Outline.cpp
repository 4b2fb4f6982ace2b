// fpdf outline: a document's outline as a tree, where each item leads, and its
// named destinations.
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"
#include "Targets.hpp"

#include <memory>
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
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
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

} // namespace Fpdf
