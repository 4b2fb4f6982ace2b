/*
 * Checks the links command on the navigation fixture's document, in text and JSON forms. Link
 * annotations are listed with their rectangles and targets: a page, a URI, a launch or a remote
 * go-to. Web links are listed with their URL and rectangles. Further checks cover targets that
 * name no page, an encrypted input and a page outside the document.
 */
#include "Documents.hpp"
#include "NavigationFixture.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

class FpdfLinks : public TestSupport::NavigationFixture {};

} // namespace

TEST_F(FpdfLinks, OfEachPageAsText) {
  Result Links = RunFpdf({"links", Document});
  ASSERT_EQ(Links.Code, 0) << Links.Err;
  // The expected text stops at the first web link's "[" because web link rectangles are checked
  // only loosely, in the JSON test.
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
  // Pages 2 and 3 have no links, so the output must end with their two summary lines.
  EXPECT_EQ(Links.Out.substr(Links.Out.size() - Rest.size()), Rest);

  EXPECT_EQ(RunFpdf({"links", Document, "--pages", "3"}).Out, "page 3: 0 links, 0 web links\n");
}

TEST_F(FpdfLinks, OfEachPageAsJson) {
  const Json Listing = Parsed({"links", Document, "--json"});
  EXPECT_EQ(Listing["file"], Document);
  const Json& Pages = Listing["pages"];
  ASSERT_EQ(Pages.size(), 3u);
  const Json& Links = Pages[0]["links"];
  ASSERT_EQ(Links.size(), 4u);

  // The rectangle's order is left, top, right, bottom. A go-to-page link has page 2 and a null
  // action.
  EXPECT_EQ(Links[0], Json::parse(R"({"index": 0,
    "rectangle": {"left": 72, "top": 530, "right": 272, "bottom": 500},
    "page": 2, "action": null, "actionPage": null, "path": "", "quadPoints": []})"));
  // Each of the two quadrilaterals has four corner points, matching "(2 quadrilaterals)" in the
  // text form.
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
  // A remote go-to's page lies in the other file, so it goes in actionPage and page stays null.
  EXPECT_EQ(Links[3]["actionPage"], 2);

  const Json& WebLinks = Pages[0]["webLinks"];
  ASSERT_EQ(WebLinks.size(), 2u);
  EXPECT_EQ(WebLinks[0]["url"], "https://example.com/a");
  EXPECT_EQ(WebLinks[1]["url"], "http://www.example.org/b");
  ASSERT_EQ(WebLinks[0]["rectangles"].size(), 1u);
  const Json& Rectangle = WebLinks[0]["rectangles"][0];
  EXPECT_GT(Rectangle["right"].get<double>(), Rectangle["left"].get<double>());
  // In PDF y grows upward, so the first web link's larger top places it above the second.
  EXPECT_GT(Rectangle["top"].get<double>(), WebLinks[1]["rectangles"][0]["top"].get<double>());

  EXPECT_EQ(Pages[1], Json::parse(R"({"page": 2, "links": [], "webLinks": []})"));
  EXPECT_EQ(Parsed({"links", Document, "--pages", "3", "--json"})["pages"],
            Json::parse(R"([{"page": 3, "links": [], "webLinks": []}])"));
}

// A link whose target names no page in the document prints "no target" and has a null page in
// JSON.
TEST_F(FpdfLinks, PagesTheDocumentDoesNotHaveAreNoPages) {
  const std::string Broken =
      Dir.Write("broken.pdf", TestSupport::MakeDocumentWithBrokenTargets()).string();
  EXPECT_EQ(RunFpdf({"links", Broken}).Out, "page 1: 1 link, 0 web links\n"
                                            "  0 [0, 20, 20, 0] -> no target\n");
  EXPECT_EQ(Parsed({"links", Broken, "--json"})["pages"][0]["links"][0]["page"], nullptr);
}

// Without a password the run exits 1 with the library's message, and with the user password the
// output matches the unencrypted document. Page 4 of a three-page document is refused with exit
// code 2.
TEST_F(FpdfLinks, EncryptedDocumentsAndBadArguments) {
  const std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNavigationDocument(), "1234", "5678"))
          .string();
  Result Refused = RunFpdf({"links", Locked});
  EXPECT_EQ(Refused.Code, 1);
  EXPECT_EQ(Refused.Err, "fpdf: " + Locked + ": Password required or incorrect password\n");
  EXPECT_EQ(Refused.Out, "");
  Result Opened = RunFpdf({"links", Locked, "--password", "1234"});
  EXPECT_EQ(Opened.Code, 0) << Opened.Err;
  EXPECT_EQ(Opened.Out, RunFpdf({"links", Document}).Out);
  Result Outside = RunFpdf({"links", Document, "--pages", "4"});
  EXPECT_EQ(Outside.Code, 2);
  EXPECT_NE(Outside.Err.find("outside"), std::string::npos);
  EXPECT_EQ(Outside.Out, "");
}
