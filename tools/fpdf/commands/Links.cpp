// fpdf links: each page's link annotations and the web addresses in its text.
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"
#include "PageListing.hpp"
#include "Targets.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Pages is the range text that ListPages parses; AsJson chooses between the two printers.
struct LinksOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

// Whether the engine finds an action on the link handle decides how TargetOf reads the other
// fields. The page count and the action's path are passed along with them.
Target LinkTarget(const TLinkAnnotation& Link, int32_t PageCount) {
  return TargetOf(FPDFLink_GetAction(Link.Handle) != nullptr, Link.Action, Link.PageNumber,
                  Link.ActionPageNumber, PageCount, Utf8(Link.ActionPath));
}

// For example, Plural(1, "link", "links") gives "1 link", and a count of 0 gives "0 links".
std::string Plural(size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
}

// The annotations and web links come from the document's current page, so the caller must have
// made Page current first.
void PrintLinks(TFPdf& Pdf, int32_t Page, Console& Console) {
  const TLinkAnnotations& Links = Pdf.GetLinkAnnotations();
  const TWebLinks& WebLinks = Pdf.GetWebLinks();
  Console.Out << "page " << Page << ": " << Plural(Links.size(), "link", "links") << ", "
              << Plural(WebLinks.size(), "web link", "web links") << '\n';
  for (size_t Index = 0; Index < Links.size(); ++Index) {
    const TLinkAnnotation& Link = Links[Index];
    // Index counts from 0, the same as the "index" field in LinksJson.
    Console.Out << "  " << Index << ' ' << FormatRectangle(Link.Rectangle) << " -> "
                << Describe(LinkTarget(Link, Pdf.GetPageCount()));
    // The quadrilateral count is shown only for links that have one or more.
    if (!Link.Points.empty())
      Console.Out << " (" << Plural(Link.Points.size(), "quadrilateral", "quadrilaterals") << ')';
    Console.Out << '\n';
  }
  // Each web link takes one line: its address followed by every rectangle it covers.
  for (const TWebLink& WebLink : WebLinks) {
    Console.Out << "  web " << OneLine(Utf8(WebLink.Url));
    for (const TPdfRectangle& Rectangle : WebLink.Rectangles)
      Console.Out << ' ' << FormatRectangle(Rectangle);
    Console.Out << '\n';
  }
}

// The corners are written in the order the quadrilateral holds them, each as x and y in points.
Json QuadrilateralJson(const TQuadrilateralPoint& Quadrilateral) {
  Json Corners = Json::array();
  for (const TPdfPoint& Point : Quadrilateral)
    Corners.push_back(Json{{"x", Points(Point.X)}, {"y", Points(Point.Y)}});
  return Corners;
}

// Holds the same content as PrintLinks, plus the target path and every quadrilateral of each link.
Json LinksJson(TFPdf& Pdf, int32_t Page) {
  Json Links = Json::array();
  const TLinkAnnotations& Annotations = Pdf.GetLinkAnnotations();
  for (size_t Index = 0; Index < Annotations.size(); ++Index) {
    const TLinkAnnotation& Link = Annotations[Index];
    const Target Leads = LinkTarget(Link, Pdf.GetPageCount());
    Json Object{{"index", Index}, {"rectangle", RectangleJson(Link.Rectangle)}};
    AddTargetJson(Object, Leads);
    // The path is set after AddTargetJson and is written even when it is empty.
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

// ListPages receives both printers and uses the one that AsJson selects.
void RunLinks(const LinksOptions& Options, Console& Console) {
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintLinks, LinksJson);
}

} // namespace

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
