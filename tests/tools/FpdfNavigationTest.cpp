/*
 * Runs the fpdf tool's outline and links commands on generated PDFs and checks their text and JSON
 * output. OnePage reserves object numbers for a catalog, page tree, page and outline root; a
 * builder reserves and fills outline items, then Build writes the four fixed objects and
 * serializes from the catalog. The generated documents cover outlines that loop, outlines nested
 * past a depth limit, and targets naming pages the document lacks. The fixture writes a navigation
 * document and a plain two-page document into a temporary directory. Parsed runs the tool, expects
 * exit 0 and parses standard output as JSON, and Titles flattens a parsed outline back to indented
 * text.
 */
#include "RunFpdf.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// Formats an indirect reference to generation 0 of an object, e.g. Ref(12) gives "12 0 R".
std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// A one-page document under construction, with an outline root to fill.
struct OnePage {
  TestSupport::PdfWriter W;
  // Default member initializers run in declaration order, so W exists before these four Reserve
  // calls.
  int Catalog = W.Reserve();
  int PageTree = W.Reserve();
  int Page = W.Reserve();
  int Root = W.Reserve();

  // FirstItem becomes the outline root's /First; PageExtra and CatalogExtra are spliced verbatim
  // into the page and catalog dictionaries, so they must be empty or well-formed dictionary
  // entries. Items the caller reserved must already be set, as W.Build(Catalog) returns the final
  // bytes.
  std::string Build(int FirstItem, const std::string& PageExtra = "",
                    const std::string& CatalogExtra = "") {
    W.SetObject(Page, "<< /Type /Page /Parent " + Ref(PageTree) + " /MediaBox [0 0 612 792] " +
                          PageExtra + " >>");
    W.SetObject(PageTree, "<< /Type /Pages /Kids [" + Ref(Page) + "] /Count 1 >>");
    // The root gives only /First, with no /Last or /Count, so items are reached through /First and
    // /Next alone.
    W.SetObject(Root, "<< /Type /Outlines /First " + Ref(FirstItem) + " >>");
    W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(PageTree) + " /Outlines " + Ref(Root) +
                             " " + CatalogExtra + " >>");
    return W.Build(Catalog);
  }
};

// "A" has the children "B" and "C"; the first child of "B" is "A" again.
std::string MakeOutlineLeadingBackToAnAncestor() {
  OnePage Doc;
  const int A = Doc.W.Reserve();
  const int B = Doc.W.Reserve();
  const int C = Doc.W.Reserve();
  const std::string Dest = " /Dest [" + Ref(Doc.Page) + " /Fit]";
  // B's /First points back at A, so following /First without remembering visited items would
  // descend A, B, A, B and so on; the test expects A listed once with B and C beneath it.
  Doc.W.SetObject(A, "<< /Title (A) /Parent " + Ref(Doc.Root) + " /First " + Ref(B) + Dest + " >>");
  Doc.W.SetObject(B, "<< /Title (B) /Parent " + Ref(A) + " /Next " + Ref(C) + " /First " + Ref(A) +
                         Dest + " >>");
  Doc.W.SetObject(C, "<< /Title (C) /Parent " + Ref(A) + Dest + " >>");
  return Doc.Build(A);
}

// Items "1", "2", ... each the only child of the one before.
std::string MakeNestedOutline(int Depth) {
  OnePage Doc;
  std::vector<int> Items;
  // Every number is reserved first so that each item can reference the next item before that one
  // is set.
  for (int I = 0; I < Depth; ++I)
    Items.push_back(Doc.W.Reserve());
  // Item I's parent is the root for I == 0 and item I-1 otherwise; all but the last get a /First
  // to item I+1. Depth 3 gives root, then 1, then 2, then 3, with 3 having no /First.
  for (size_t I = 0; I < Items.size(); ++I)
    Doc.W.SetObject(Items[I], "<< /Title (" + std::to_string(I + 1) + ") /Parent " +
                                  Ref(I == 0 ? Doc.Root : Items[I - 1]) +
                                  (I + 1 < Items.size() ? " /First " + Ref(Items[I + 1]) : "") +
                                  " /Dest [" + Ref(Doc.Page) + " /Fit] >>");
  // Depth must be at least 1, since Items[0] is read here.
  return Doc.Build(Items[0]);
}

// Targets that name pages by number past the only page, and a named
// destination whose value is no destination at all.
std::string MakeDocumentWithBrokenTargets() {
  OnePage Doc;
  const int Plain = Doc.W.Reserve();
  const int Goto = Doc.W.Reserve();
  // The /Dest names page 11 by number instead of a page reference; the document has one page, and
  // the expected output shows "no target".
  Doc.W.SetObject(Plain, "<< /Title (Plain) /Parent " + Ref(Doc.Root) + " /Next " + Ref(Goto) +
                             " /Dest [11 /Fit] >>");
  // The go-to action's /D names page 5, which the test expects to print as "goto (no page)".
  Doc.W.SetObject(Goto, "<< /Title (Goto) /Parent " + Ref(Doc.Root) +
                            " /A << /S /GoTo /D [5 /Fit] >> >>");
  // The link's /Dest names page 7; the link is attached to the page through PageExtra in the Build
  // call below.
  const int Link =
      Doc.W.AddObject("<< /Type /Annot /Subtype /Link /Rect [0 0 20 20] /Dest [7 /Fit] >>");
  // A name tree leaf with three pairs: "bad" maps to a name instead of an array, "good" to the
  // only page and "past" to page 9. Only good and past are expected in the listing.
  const int Names = Doc.W.AddObject("<< /Names [(bad) /NotADestination (good) [" + Ref(Doc.Page) +
                                    " /Fit] (past) [9 /Fit]] >>");
  return Doc.Build(Plain, "/Annots [" + Ref(Link) + "]", "/Names << /Dests " + Ref(Names) + " >>");
}

class FpdfNavigation : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Initializers run in order, so Dir exists before Document and Plain are written into it. Per
  // the tests, Plain has neither an outline nor named destinations.
  std::string Document = Dir.Write("nav.pdf", TestSupport::MakeNavigationDocument()).string();
  std::string Plain = Dir.Write("plain.pdf", TestSupport::MakeNumberedDocument(2)).string();

  // EXPECT_EQ lets the test go on after a nonzero exit; Json::parse throws on output that is not
  // JSON, which gtest reports as a test failure.
  Json Parsed(const std::vector<std::string>& Arguments) {
    Result Run = RunFpdf(Arguments);
    EXPECT_EQ(Run.Code, 0) << Run.Err;
    return Json::parse(Run.Out);
  }

  // The titles of the outline, depth first, each indented by its level.
  static void Titles(const Json& Items, const std::string& Indent, std::string& Into) {
    for (const Json& Item : Items) {
      Into += Indent + Item["title"].get<std::string>() + '\n';
      // Each recursion adds two spaces, so an item at level n is indented by 2 * (n - 1) spaces;
      // each item must carry a "children" array, possibly empty.
      Titles(Item["children"], Indent + "  ", Into);
    }
  }
};

} // namespace

TEST_F(FpdfNavigation, OutlineAsAnIndentedTree) {
  // Each text line is the title, two spaces, an arrow and the target, with children indented two
  // spaces under their parent.
  Result Outline = RunFpdf({"outline", Document});
  ASSERT_EQ(Outline.Code, 0) << Outline.Err;
  // Chapter 1 has a plain destination and no action; Embedded's go-to leads
  // into an embedded file. An address or file is shown as the links show it.
  EXPECT_EQ(Outline.Out, "Chapter 1  -> page 1\n"
                         "  Section 1.1  -> goto page 2\n"
                         "  Web site  -> uri https://example.com/\n"
                         "Chapter 2  -> launch notes.txt\n"
                         "Embedded  -> unsupported action\n");
  EXPECT_EQ(Outline.Err, "");

  // --dests appends the named destinations after the unchanged outline text; alpha carries an x
  // coordinate and a zoom, beta only a page.
  Result WithDestinations = RunFpdf({"outline", Document, "--dests"});
  EXPECT_EQ(WithDestinations.Out, Outline.Out + "Named destinations:\n"
                                                "  alpha  -> page 1 (x 100, zoom 2)\n"
                                                "  beta  -> page 2\n");

  EXPECT_EQ(RunFpdf({"outline", Plain}).Out, "No outline.\n");
  // With --dests both absence messages appear, outline first.
  EXPECT_EQ(RunFpdf({"outline", Plain, "--dests"}).Out, "No outline.\nNo named destinations.\n");
}

TEST_F(FpdfNavigation, OutlineAsJson) {
  const Json Listing = Parsed({"outline", Document, "--json"});
  // "file" echoes the path argument as given.
  EXPECT_EQ(Listing["file"], Document);
  // Named destinations are there only when asked for.
  EXPECT_FALSE(Listing.contains("destinations"));
  const Json& Outline = Listing["outline"];
  ASSERT_EQ(Outline.size(), 3u);

  // "page" comes from a plain destination and "actionPage" from a go-to action; "path" is an empty
  // string, not null, when the item has no URI or file.
  EXPECT_EQ(Outline[0], Json::parse(R"({
    "title": "Chapter 1", "page": 1, "action": null, "actionPage": null,
    "children": [
      {"title": "Section 1.1", "page": 2, "action": "goto", "actionPage": 2, "children": [],
       "path": ""},
      {"title": "Web site", "page": null, "action": "uri", "actionPage": null, "children": [],
       "path": "https://example.com/"}
    ], "path": ""})"));
  EXPECT_EQ(Outline[1], Json::parse(R"({"title": "Chapter 2", "page": null, "action": "launch",
                                         "actionPage": null, "children": [],
                                         "path": "notes.txt"})"));
  // The page the engine reads in an embedded go-to is one of the embedded
  // file's, not of this document.
  EXPECT_EQ(Outline[2], Json::parse(R"({"title": "Embedded", "page": null,
                                         "action": "unsupported", "actionPage": null,
                                         "children": [], "path": ""})"));

  // In JSON, missing coordinates and zoom are null instead of being omitted.
  EXPECT_EQ(Parsed({"outline", Document, "--json", "--dests"})["destinations"], Json::parse(R"([
    {"name": "alpha", "page": 1, "x": 100, "y": null, "zoom": 2},
    {"name": "beta", "page": 2, "x": null, "y": null, "zoom": null}])"));

  // Given --dests, a document with neither outline nor destinations still has both keys, as empty
  // arrays.
  const Json Empty = Parsed({"outline", Plain, "--json", "--dests"});
  EXPECT_EQ(Empty["outline"], Json::array());
  EXPECT_EQ(Empty["destinations"], Json::array());
}

TEST_F(FpdfNavigation, AnOutlineThatLoopsListsEachItemOnce) {
  // Expected is the indented title listing that Titles builds from the JSON; Text is the plain
  // outline output.
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Expected;
    std::string Text;
  };
  const std::vector<Case> Cases = {
      {"siblings in a circle", TestSupport::MakeLoopingOutlineDocument(), "A\nB\nC\n",
       "A  -> no target\nB  -> no target\nC  -> no target\n"},
      {"a child leading back to its parent", MakeOutlineLeadingBackToAnAncestor(), "A\n  B\n  C\n",
       "A  -> page 1\n  B  -> page 1\n  C  -> page 1\n"},
  };
  for (const Case& Looping : Cases) {
    SCOPED_TRACE(Looping.Name);
    // Each case rewrites the same loop.pdf before running the tool on it.
    const std::string File = Dir.Write("loop.pdf", Looping.Bytes).string();
    std::string Listed;
    Titles(Parsed({"outline", File, "--json"})["outline"], "", Listed);
    EXPECT_EQ(Listed, Looping.Expected);
    EXPECT_EQ(RunFpdf({"outline", File}).Out, Looping.Text);
  }
}

TEST_F(FpdfNavigation, AnOutlineNestedBeyondTheLimitIsCutWithAWarning) {
  // 300 levels exceed the 256-level limit by 44.
  const std::string Deep = Dir.Write("deep.pdf", MakeNestedOutline(300)).string();
  Result Listed = RunFpdf({"outline", Deep, "--json"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  // The warning goes to standard error while the exit code stays 0.
  EXPECT_EQ(Listed.Err, "fpdf: warning: the outline is nested deeper than 256 levels; the deeper "
                        "items are left out\n");
  const Json Listing = Json::parse(Listed.Out);
  int Levels = 0;
  // Follows the first child at each level until an empty array; with 300 nested items it stops
  // after 256 steps.
  for (const Json* Items = &Listing["outline"]; !Items->empty(); Items = &(*Items)[0]["children"])
    ++Levels;
  EXPECT_EQ(Levels, 256);

  // Up to the limit nothing is cut.
  const std::string Limit = Dir.Write("limit.pdf", MakeNestedOutline(256)).string();
  Result Whole = RunFpdf({"outline", Limit});
  EXPECT_EQ(Whole.Err, "");
  // Item 256 sits at level 256, so it is indented 255 * 2 = 510 spaces; finding that line with no
  // warning shows nothing was cut at exactly the limit.
  EXPECT_NE(Whole.Out.find(std::string(255 * 2, ' ') + "256  -> page 1\n"), std::string::npos);
}

TEST_F(FpdfNavigation, PagesTheDocumentDoesNotHaveAreNoPages) {
  const std::string Broken = Dir.Write("broken.pdf", MakeDocumentWithBrokenTargets()).string();
  Result Outline = RunFpdf({"outline", Broken, "--dests"});
  ASSERT_EQ(Outline.Code, 0) << Outline.Err;
  // The "bad" name entry is left out, while "past" is listed with no page.
  EXPECT_EQ(Outline.Out, "Plain  -> no target\n"
                         "Goto  -> goto (no page)\n"
                         "Named destinations:\n"
                         "  good  -> page 1\n"
                         "  past  -> no page\n");
  const Json Listing = Parsed({"outline", Broken, "--dests", "--json"});
  EXPECT_EQ(Listing["outline"][0]["page"], nullptr);
  EXPECT_EQ(Listing["outline"][1]["actionPage"], nullptr);
  // Only good and past are listed, so index 1 is past and its page is null.
  EXPECT_EQ(Listing["destinations"].size(), 2u);
  EXPECT_EQ(Listing["destinations"][1]["page"], nullptr);

  // The rectangle prints as [left, top, right, bottom], so /Rect [0 0 20 20] shows as [0, 20, 20,
  // 0]; the link to page 7 has no target.
  EXPECT_EQ(RunFpdf({"links", Broken}).Out, "page 1: 1 link, 0 web links\n"
                                            "  0 [0, 20, 20, 0] -> no target\n");
  EXPECT_EQ(Parsed({"links", Broken, "--json"})["pages"][0]["links"][0]["page"], nullptr);
}

TEST_F(FpdfNavigation, LinksOfEachPageAsText) {
  Result Links = RunFpdf({"links", Document});
  ASSERT_EQ(Links.Code, 0) << Links.Err;
  // Only the text up to the first web link's opening bracket is compared, as its rectangle
  // coordinates are not fixed by this test.
  const std::string Page1 =
      "page 1: 4 links, 2 web links\n"
      "  0 [72, 530, 272, 500] -> page 2\n"
      "  1 [72, 430, 272, 360] -> uri https://example.com/link (2 quadrilaterals)\n"
      "  2 [72, 330, 272, 300] -> launch notes.txt\n"
      "  3 [72, 280, 272, 250] -> remote-goto remote.pdf page 2\n"
      "  web https://example.com/a [";
  EXPECT_EQ(Links.Out.substr(0, Page1.size()), Page1);
  EXPECT_NE(Links.Out.find("]\n  web http://www.example.org/b ["), std::string::npos);
  const std::string Rest = "page 2: 0 links, 0 web links\npage 3: 0 links, 0 web links\n";
  // Pages 2 and 3 end the output and have no links.
  EXPECT_EQ(Links.Out.substr(Links.Out.size() - Rest.size()), Rest);

  EXPECT_EQ(RunFpdf({"links", Document, "--pages", "3"}).Out, "page 3: 0 links, 0 web links\n");
}

TEST_F(FpdfNavigation, LinksOfEachPageAsJson) {
  const Json Listing = Parsed({"links", Document, "--json"});
  EXPECT_EQ(Listing["file"], Document);
  const Json& Pages = Listing["pages"];
  ASSERT_EQ(Pages.size(), 3u);
  const Json& Links = Pages[0]["links"];
  ASSERT_EQ(Links.size(), 4u);

  // A link without quadrilaterals has an empty quadPoints array.
  EXPECT_EQ(Links[0], Json::parse(R"({"index": 0,
    "rectangle": {"left": 72, "top": 530, "right": 272, "bottom": 500},
    "page": 2, "action": null, "actionPage": null, "path": "", "quadPoints": []})"));
  // Each quadrilateral is four corner points; this link has two.
  EXPECT_EQ(Links[1], Json::parse(R"({"index": 1,
    "rectangle": {"left": 72, "top": 430, "right": 272, "bottom": 360},
    "page": null, "action": "uri", "actionPage": null, "path": "https://example.com/link",
    "quadPoints": [
      [{"x": 72, "y": 430}, {"x": 272, "y": 430}, {"x": 72, "y": 400}, {"x": 272, "y": 400}],
      [{"x": 72, "y": 390}, {"x": 172, "y": 390}, {"x": 72, "y": 360}, {"x": 172, "y": 360}]]})"));
  EXPECT_EQ(Links[2]["action"], "launch");
  EXPECT_EQ(Links[2]["path"], "notes.txt");
  EXPECT_EQ(Links[2]["page"], nullptr);
  // A remote go-to's page is one of the other file's.
  EXPECT_EQ(Links[3]["action"], "remote-goto");
  EXPECT_EQ(Links[3]["path"], "remote.pdf");
  EXPECT_EQ(Links[3]["page"], nullptr);
  // The remote page number stays in actionPage while page is null.
  EXPECT_EQ(Links[3]["actionPage"], 2);

  const Json& WebLinks = Pages[0]["webLinks"];
  ASSERT_EQ(WebLinks.size(), 2u);
  EXPECT_EQ(WebLinks[0]["url"], "https://example.com/a");
  EXPECT_EQ(WebLinks[1]["url"], "http://www.example.org/b");
  ASSERT_EQ(WebLinks[0]["rectangles"].size(), 1u);
  const Json& Rectangle = WebLinks[0]["rectangles"][0];
  // Web link rectangles are checked only by ordering: right lies past left, and the first link
  // lies above the second.
  EXPECT_GT(Rectangle["right"].get<double>(), Rectangle["left"].get<double>());
  EXPECT_GT(Rectangle["top"].get<double>(), WebLinks[1]["rectangles"][0]["top"].get<double>());

  // Pages without links still appear, with empty arrays.
  EXPECT_EQ(Pages[1], Json::parse(R"({"page": 2, "links": [], "webLinks": []})"));
  EXPECT_EQ(Parsed({"links", Document, "--pages", "3", "--json"})["pages"],
            Json::parse(R"([{"page": 3, "links": [], "webLinks": []}])"));
}

TEST_F(FpdfNavigation, EncryptedDocumentsAndBadArguments) {
  // The document is encrypted with two passwords; the test opens it with the first one given.
  const std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNavigationDocument(), "1234", "5678"))
          .string();
  // Both commands refuse the locked file with exit 1 and a message naming it, and with the
  // password give the same output as the unencrypted document.
  for (const char* Command : {"outline", "links"}) {
    SCOPED_TRACE(Command);
    Result Refused = RunFpdf({Command, Locked});
    EXPECT_EQ(Refused.Code, 1);
    EXPECT_EQ(Refused.Err, "fpdf: " + Locked + ": Password required or incorrect password\n");
    EXPECT_EQ(Refused.Out, "");
    Result Opened = RunFpdf({Command, Locked, "--password", "1234"});
    EXPECT_EQ(Opened.Code, 0) << Opened.Err;
    EXPECT_EQ(Opened.Out, RunFpdf({Command, Document}).Out);
  }
  // Page 4 is past the three pages, a usage error with exit 2 and no output.
  Result Outside = RunFpdf({"links", Document, "--pages", "4"});
  EXPECT_EQ(Outside.Code, 2);
  EXPECT_NE(Outside.Err.find("outside"), std::string::npos);
  EXPECT_EQ(Outside.Out, "");
}
