/*
 * Exercises the outline command: the bookmark tree as indented text or JSON, named destinations
 * added by --dests, outlines that loop or nest too deeply, targets pointing at pages the document
 * lacks, and encrypted input. Two helpers write small one-page documents whose outline items are
 * raw dictionaries. They reserve every object number first, so that items can point at one another
 * in any direction. Document, Plain, Dir and Parsed come from NavigationFixture.
 */
#include "Documents.hpp"
#include "NavigationFixture.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using TestSupport::Ref;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// "A" has the children "B" and "C"; the first child of "B" is "A" again.
std::string MakeOutlineLeadingBackToAnAncestor() {
  TestSupport::OnePageWithOutline Doc;
  // Numbers are reserved before any dictionary is set, because A must name B as its child before B
  // is written, and B must name A.
  const int A = Doc.W.Reserve();
  const int B = Doc.W.Reserve();
  const int C = Doc.W.Reserve();
  const std::string Dest = " /Dest [" + Ref(Doc.Page) + " /Fit]";
  Doc.W.SetObject(A, "<< /Title (A) /Parent " + Ref(Doc.Root) + " /First " + Ref(B) + Dest + " >>");
  // B's /First points back at A, its own parent, so a reader that followed it without remembering
  // visited items would list A, B, A, B without end.
  Doc.W.SetObject(B, "<< /Title (B) /Parent " + Ref(A) + " /Next " + Ref(C) + " /First " + Ref(A) +
                         Dest + " >>");
  Doc.W.SetObject(C, "<< /Title (C) /Parent " + Ref(A) + Dest + " >>");
  return Doc.Build(A);
}

// Items "1", "2", ... each the only child of the one before.
std::string MakeNestedOutline(int Depth) {
  TestSupport::OnePageWithOutline Doc;
  std::vector<int> Items;
  for (int I = 0; I < Depth; ++I)
    Items.push_back(Doc.W.Reserve());
  for (size_t I = 0; I < Items.size(); ++I)
    Doc.W.SetObject(Items[I], "<< /Title (" + std::to_string(I + 1) + ") /Parent " +
                                  Ref(I == 0 ? Doc.Root : Items[I - 1]) +
                                  (I + 1 < Items.size() ? " /First " + Ref(Items[I + 1]) : "") +
                                  " /Dest [" + Ref(Doc.Page) + " /Fit] >>");
  return Doc.Build(Items[0]);
}

class FpdfOutline : public TestSupport::NavigationFixture {
protected:
  // The titles of the outline, depth first, each indented by its level.
  static void Titles(const Json& Items, const std::string& Indent, std::string& Into) {
    for (const Json& Item : Items) {
      Into += Indent + Item["title"].get<std::string>() + '\n';
      // Each level down adds two spaces, so a grandchild is printed with four.
      Titles(Item["children"], Indent + "  ", Into);
    }
  }
};

} // namespace

TEST_F(FpdfOutline, AsAnIndentedTree) {
  // In text form each item reads its title, two spaces, an arrow and its target, with children two
  // spaces further in.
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

  // --dests leaves the outline listing as it was and appends the named destinations after it.
  Result WithDestinations = RunFpdf({"outline", Document, "--dests"});
  EXPECT_EQ(WithDestinations.Out, Outline.Out + "Named destinations:\n"
                                                "  alpha  -> page 1 (x 100, zoom 2)\n"
                                                "  beta  -> page 2\n");

  // Plain has neither outline nor destinations, and each missing part gets its own line.
  EXPECT_EQ(RunFpdf({"outline", Plain}).Out, "No outline.\n");
  EXPECT_EQ(RunFpdf({"outline", Plain, "--dests"}).Out, "No outline.\nNo named destinations.\n");
}

TEST_F(FpdfOutline, AsJson) {
  const Json Listing = Parsed({"outline", Document, "--json"});
  EXPECT_EQ(Listing["file"], Document);
  // Named destinations are there only when asked for.
  EXPECT_FALSE(Listing.contains("destinations"));
  const Json& Outline = Listing["outline"];
  ASSERT_EQ(Outline.size(), 3u);

  // Every item carries the same keys: page and actionPage are null where there is none, and path
  // holds the address of a uri or the file of a launch action, empty otherwise.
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

  // A destination fills only the values it sets: alpha has x 100 and zoom 2 with a null y.
  EXPECT_EQ(Parsed({"outline", Document, "--json", "--dests"})["destinations"], Json::parse(R"([
    {"name": "alpha", "page": 1, "x": 100, "y": null, "zoom": 2},
    {"name": "beta", "page": 2, "x": null, "y": null, "zoom": null}])"));

  // With nothing to list, both keys are still present as empty arrays.
  const Json Empty = Parsed({"outline", Plain, "--json", "--dests"});
  EXPECT_EQ(Empty["outline"], Json::array());
  EXPECT_EQ(Empty["destinations"], Json::array());
}

TEST_F(FpdfOutline, AnOutlineThatLoopsListsEachItemOnce) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Expected;
    std::string Text;
  };
  // Expected holds the titles read from the JSON, indented per level; Text is the plain listing.
  // Both must show each item once.
  const std::vector<Case> Cases = {
      {"siblings in a circle", TestSupport::MakeLoopingOutlineDocument(), "A\nB\nC\n",
       "A  -> no target\nB  -> no target\nC  -> no target\n"},
      {"a child leading back to its parent", MakeOutlineLeadingBackToAnAncestor(), "A\n  B\n  C\n",
       "A  -> page 1\n  B  -> page 1\n  C  -> page 1\n"},
  };
  for (const Case& Looping : Cases) {
    SCOPED_TRACE(Looping.Name);
    const std::string File = Dir.Write("loop.pdf", Looping.Bytes).string();
    std::string Listed;
    // Titles flattens the JSON tree, so it can be compared as indented text.
    Titles(Parsed({"outline", File, "--json"})["outline"], "", Listed);
    EXPECT_EQ(Listed, Looping.Expected);
    EXPECT_EQ(RunFpdf({"outline", File}).Out, Looping.Text);
  }
}

TEST_F(FpdfOutline, AnOutlineNestedBeyondTheLimitIsCutWithAWarning) {
  // 300 levels, well past the limit of 256 that the warning names.
  const std::string Deep = Dir.Write("deep.pdf", MakeNestedOutline(300)).string();
  Result Listed = RunFpdf({"outline", Deep, "--json"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  EXPECT_EQ(Listed.Err, "fpdf: warning: the outline is nested deeper than 256 levels; the deeper "
                        "items are left out\n");
  const Json Listing = Json::parse(Listed.Out);
  int Levels = 0;
  // Walks down the first child of each level until a level is empty, counting one per level
  // reached.
  for (const Json* Items = &Listing["outline"]; !Items->empty(); Items = &(*Items)[0]["children"])
    ++Levels;
  EXPECT_EQ(Levels, 256);

  // Up to the limit nothing is cut.
  const std::string Limit = Dir.Write("limit.pdf", MakeNestedOutline(256)).string();
  Result Whole = RunFpdf({"outline", Limit});
  EXPECT_EQ(Whole.Err, "");
  // Item 256 sits at level 255, counting from 0, so its line starts with 255 * 2 = 510 spaces.
  // Finding it shows that the deepest allowed item is kept.
  EXPECT_NE(Whole.Out.find(std::string(255 * 2, ' ') + "256  -> page 1\n"), std::string::npos);
}

TEST_F(FpdfOutline, PagesTheDocumentDoesNotHaveAreNoPages) {
  const std::string Broken =
      Dir.Write("broken.pdf", TestSupport::MakeDocumentWithBrokenTargets()).string();
  Result Outline = RunFpdf({"outline", Broken, "--dests"});
  ASSERT_EQ(Outline.Code, 0) << Outline.Err;
  // An item whose page is outside the document shows no target, and a go-to to such a page shows
  // goto (no page). The named destination "past" is listed with no page.
  EXPECT_EQ(Outline.Out, "Plain  -> no target\n"
                         "Goto  -> goto (no page)\n"
                         "Named destinations:\n"
                         "  good  -> page 1\n"
                         "  past  -> no page\n");
  // In JSON each of these missing pages comes out as null, while the destination itself stays in
  // the list.
  const Json Listing = Parsed({"outline", Broken, "--dests", "--json"});
  EXPECT_EQ(Listing["outline"][0]["page"], nullptr);
  EXPECT_EQ(Listing["outline"][1]["actionPage"], nullptr);
  EXPECT_EQ(Listing["destinations"].size(), 2u);
  EXPECT_EQ(Listing["destinations"][1]["page"], nullptr);
}

TEST_F(FpdfOutline, EncryptedDocuments) {
  const std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNavigationDocument(), "1234", "5678"))
          .string();
  // Without a password the command fails with status 1, names the file in its error and writes
  // nothing to standard output.
  Result Refused = RunFpdf({"outline", Locked});
  EXPECT_EQ(Refused.Code, 1);
  EXPECT_EQ(Refused.Err, "fpdf: " + Locked + ": Password required or incorrect password\n");
  EXPECT_EQ(Refused.Out, "");
  // With the password the listing matches the one for Document.
  Result Opened = RunFpdf({"outline", Locked, "--password", "1234"});
  EXPECT_EQ(Opened.Code, 0) << Opened.Err;
  EXPECT_EQ(Opened.Out, RunFpdf({"outline", Document}).Out);
}
