/*
 * Runs the fpdf tool's annots command as a separate process through RunFpdf and checks its exit
 * code, standard output and standard error. The fixture's Document has three annotations on page 1
 * and none on page 2. Listing is checked in both the text form and the JSON form. A hand-built PDF
 * covers colours that the engine reports as present but will not give. The deletion tests cover
 * three things: PAGE:INDEX references name annotations as they were listed before any deletion,
 * refused deletions exit with status 2 and leave Output as it was, and deleting from a signed
 * document only appends to its bytes.
 */
#include "AnnotationFixture.hpp"

#include "support/InformationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// An empty subclass, so that these tests get the suite name FpdfAnnots while sharing
// AnnotationFixture's Document, Output, Dir, List and ExpectRefused.
class FpdfAnnots : public TestSupport::AnnotationFixture {};

} // namespace

TEST_F(FpdfAnnots, ListsEveryPageAsText) {
  // Each annotation line gives its index, its subtype and its rectangle as [left, top, right,
  // bottom], then only the parts it holds. Annotation 2 holds nothing more, so its line stops
  // after the rectangle.
  Result Listed = RunFpdf({"annots", Document});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  EXPECT_EQ(Listed.Out,
            "page 1: 3 annotations\n"
            "  0 square [100, 200, 300, 100] flags hidden,print color #7FFF0000 interior "
            "#7F0000FF contents \"Note\" author \"Ann\"\n"
            "  1 highlight [100, 700, 200, 680] flags print color #FF00FF00 points (100, 700) "
            "(200, 700) (100, 680) (200, 680)\n"
            "  2 text [400, 420, 420, 400]\n"
            "page 2: 0 annotations\n");
  // --pages limits the listing to the pages named, and a page with no annotations still gets its
  // header line.
  EXPECT_EQ(RunFpdf({"annots", Document, "--pages", "2"}).Out, "page 2: 0 annotations\n");
}

TEST_F(FpdfAnnots, ListsEveryPageAsJson) {
  Result Listed = RunFpdf({"annots", Document, "--json"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  Json Parsed = Json::parse(Listed.Out);
  // ordered_json keeps the keys in the order the tool wrote them, so begin() shows that "file"
  // comes first.
  EXPECT_EQ(Parsed.begin().key(), "file");
  EXPECT_EQ(Parsed["file"], Document);
  ASSERT_EQ(Parsed["pages"].size(), 2u);
  // A page without annotations gets an empty array rather than losing its "annotations" key.
  EXPECT_EQ(Parsed["pages"][1], Json::parse(R"({"page": 2, "annotations": []})"));

  const Json& Annotations = Parsed["pages"][0]["annotations"];
  ASSERT_EQ(Annotations.size(), 3u);
  // Every key is present even when it is empty, so attachmentPoints is null on a square, which has
  // no points.
  EXPECT_EQ(Annotations[0], Json::parse(R"({
    "index": 0, "subtype": "square",
    "rectangle": {"left": 100, "top": 200, "right": 300, "bottom": 100},
    "flags": ["hidden", "print"], "color": "#7FFF0000", "interiorColor": "#7F0000FF",
    "attachmentPoints": null, "contents": "Note", "author": "Ann", "unreadableColors": []})"));
  EXPECT_EQ(Annotations[1]["attachmentPoints"],
            Json::parse(R"([{"x": 100, "y": 700}, {"x": 200, "y": 700},
                            {"x": 100, "y": 680}, {"x": 200, "y": 680}])"));
  // Colours the annotation does not hold are null, not the engine's defaults.
  EXPECT_EQ(Annotations[1]["color"], "#FF00FF00");
  // The highlight holds a stroke colour but no interior one, so only interiorColor is null.
  EXPECT_EQ(Annotations[1]["interiorColor"], nullptr);
  // An annotation that sets nothing gives empty flags, null colours and empty strings rather than
  // missing keys.
  EXPECT_EQ(Annotations[2], Json::parse(R"({
    "index": 2, "subtype": "text",
    "rectangle": {"left": 400, "top": 420, "right": 420, "bottom": 400},
    "flags": [], "color": null, "interiorColor": null,
    "attachmentPoints": null, "contents": "", "author": "", "unreadableColors": []})"));
}

// The engine will not give the colours of an annotation drawn by its own
// appearance stream: the listing says they are there but unreadable, rather
// than that there are none.
TEST_F(FpdfAnnots, ColoursTheEngineWillNotReadAreSaidToBeThere) {
  // Reserve hands out object numbers before the content is known, so the catalog, the page tree
  // and the page can refer to one another and be filled in later with SetObject.
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  const int Page = W.Reserve();
  const int Appearance =
      W.AddStream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", "1 0 0 rg 0 0 10 10 re f");
  // Drawn closes each annotation dictionary with " >>", which is why the three AddObject strings
  // are left open.
  const std::string Drawn = " /AP << /N " + std::to_string(Appearance) + " 0 R >> >>";
  // All three squares share one appearance stream. Both sets /C and /IC, Stroke sets only /C, and
  // None sets neither, so every mix of colours held is covered.
  const int Both = W.AddObject("<< /Type /Annot /Subtype /Square /Rect [0 0 10 10] /C [1 0 0] "
                               "/IC [0 0 1]" +
                               Drawn);
  const int Stroke =
      W.AddObject("<< /Type /Annot /Subtype /Square /Rect [0 0 10 10] /C [1 0 0]" + Drawn);
  const int None = W.AddObject("<< /Type /Annot /Subtype /Square /Rect [0 0 10 10]" + Drawn);
  W.SetObject(Page, "<< /Type /Page /Parent " + std::to_string(Tree) +
                        " 0 R /MediaBox [0 0 100 100] /Annots [" + std::to_string(Both) + " 0 R " +
                        std::to_string(Stroke) + " 0 R " + std::to_string(None) + " 0 R] >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Tree) + " 0 R >>");
  std::string File = Dir.Write("drawn.pdf", W.Build(Catalog)).string();

  Result Listed = RunFpdf({"annots", File});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  // In text, a colour that is present but cannot be read shows as "unreadable". A colour that is
  // absent shows nothing, as for annotation 2.
  EXPECT_EQ(Listed.Out, "page 1: 3 annotations\n"
                        "  0 square [0, 10, 10, 0] color unreadable interior unreadable\n"
                        "  1 square [0, 10, 10, 0] color unreadable\n"
                        "  2 square [0, 10, 10, 0]\n");
  Json Annotations = List(File)["pages"][0]["annotations"];
  ASSERT_EQ(Annotations.size(), 3u);
  // In JSON an unreadable colour is null, just like an absent one, and unreadableColors is what
  // tells the two apart.
  EXPECT_EQ(Annotations[0]["color"], nullptr);
  EXPECT_EQ(Annotations[0]["interiorColor"], nullptr);
  EXPECT_EQ(Annotations[0]["unreadableColors"], Json::parse(R"(["color", "interiorColor"])"));
  // --end() steps back to the last key, which shows that unreadableColors is written last.
  EXPECT_EQ((--Annotations[0].end()).key(), "unreadableColors");
  EXPECT_EQ(Annotations[1]["unreadableColors"], Json::parse(R"(["color"])"));
  EXPECT_EQ(Annotations[2]["unreadableColors"], Json::array());
}

TEST_F(FpdfAnnots, TextsAreQuotedOnOneLine) {
  // The contents hold a double quote, a newline, a tab, a backslash and the control byte 0x01.
  ASSERT_EQ(RunFpdf({"annotate", Document, "-o", Output, "--page", "2", "--type", "text", "--rect",
                     "10,30,30,10", "--contents", "say \"hi\"\n\tback\\slash\x01"})
                .Code,
            0);
  EXPECT_EQ(RunFpdf({"annots", Output, "--pages", "2"}).Out,
            "page 2: 1 annotation\n"
            "  0 text [10, 30, 30, 10] flags print contents "
            "\"say \\\"hi\\\"\\n\\tback\\\\slash\\x01\"\n");
}

TEST_F(FpdfAnnots, DeletesByTheIndexesAsListed) {
  // Given lowest first: each index still names the annotation the listing showed.
  Result Deleted =
      RunFpdf({"annots", Document, "--delete", "1:0", "--delete", "1:2", "-o", Output});
  ASSERT_EQ(Deleted.Code, 0) << Deleted.Err;
  EXPECT_EQ(Deleted.Out, Output + ": deleted 1:0 square, 1:2 text\n");
  Json Left = List(Output)["pages"][0]["annotations"];
  ASSERT_EQ(Left.size(), 1u);
  EXPECT_EQ(Left[0]["subtype"], "highlight");
  // After deleting, the remaining annotations are numbered again from 0.
  EXPECT_EQ(Left[0]["index"], 0);

  // Deleting only the text annotation leaves the square at 0 and the highlight at 1.
  ASSERT_EQ(RunFpdf({"annots", Document, "--delete", "1:2", "-o", Output}).Code, 0);
  Left = List(Output)["pages"][0]["annotations"];
  ASSERT_EQ(Left.size(), 2u);
  EXPECT_EQ(Left[1]["subtype"], "highlight");

  // Saving over the document read is allowed.
  ASSERT_EQ(RunFpdf({"annots", Output, "--delete", "1:0", "-o", Output}).Code, 0);
  // Output held the square and then the highlight, so after deleting 1:0 the highlight comes
  // first.
  EXPECT_EQ(List(Output)["pages"][0]["annotations"].at(0)["subtype"], "highlight");
}

TEST_F(FpdfAnnots, DeletionErrorsWriteNothing) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  // The cases cover an index past the page's last one, a page with no annotations even when
  // another deletion in the same run is valid, a page outside the document, a negative index, a
  // missing index, a repeated reference, and the misuse of -o and --json.
  const std::vector<Case> Cases = {
      {{"annots", Document, "--delete", "1:3", "-o", Output},
       "fpdf: there is no annotation 1:3: page 1 has annotations 0-2\n"},
      {{"annots", Document, "--delete", "1:0", "--delete", "2:0", "-o", Output},
       "fpdf: there is no annotation 2:0: page 2 has no annotations\n"},
      {{"annots", Document, "--delete", "3:0", "-o", Output}, "page 3 is outside 1-2"},
      {{"annots", Document, "--delete", "1:-1", "-o", Output}, "incorrect annotation '1:-1'"},
      {{"annots", Document, "--delete", "1", "-o", Output}, "expected PAGE:INDEX"},
      {{"annots", Document, "--delete", "1:1", "--delete", "1:1", "-o", Output}, "given twice"},
      {{"annots", Document, "--delete", "1:0"}, "--delete needs -o"},
      {{"annots", Document, "-o", Output}, "-o is only for --delete"},
      {{"annots", Document, "--delete", "1:0", "--json", "-o", Output}, "for listing"},
  };
  // Every refusal is expected to exit with status 2 and to show its message.
  for (const Case& Each : Cases)
    ExpectRefused(Each.Arguments, Each.Message, 2);
}

TEST_F(FpdfAnnots, AFailedDeletionKeepsAnEarlierOutput) {
  // This run writes Output first, so that the failed run below has an earlier file it could spoil.
  ASSERT_EQ(RunFpdf({"annots", Document, "--delete", "1:0", "-o", Output}).Code, 0);
  std::string Before = TestSupport::ReadFile(Output);
  // 1:9 is past the page's last index, so this run fails with status 2.
  EXPECT_EQ(RunFpdf({"annots", Document, "--delete", "1:9", "-o", Output}).Code, 2);
  EXPECT_EQ(TestSupport::ReadFile(Output), Before);
  // Going by Written(), the failed run leaves no file beside out.pdf.
  EXPECT_EQ(Written(), std::vector<std::string>{"out.pdf"});
}

// A signature covers the bytes it signed, so those stay the file's first bytes.
TEST_F(FpdfAnnots, ADeletionFromASignedDocumentIsAppended) {
  std::string Signed = TestSupport::MakeSignedDocument(
      {"/SubFilter /adbe.pkcs7.detached /Contents <01> /ByteRange [0 10 20 30]"});
  std::string File = Dir.Write("signed.pdf", Signed).string();
  // Annotate first, so that the signed document has an annotation for the next run to delete.
  ASSERT_EQ(RunFpdf({"annotate", File, "-o", Output, "--page", "1", "--type", "text", "--rect",
                     "10,30,30,10"})
                .Code,
            0);
  std::string Annotated = TestSupport::ReadFile(Output);

  std::string Again = Dir.Path("again.pdf").string();
  ASSERT_EQ(RunFpdf({"annots", Output, "--delete", "1:0", "-o", Again}).Code, 0);
  // Again begins with every byte of Annotated, so the deletion was appended after the signed bytes
  // instead of rewriting them.
  EXPECT_EQ(TestSupport::ReadFile(Again).substr(0, Annotated.size()), Annotated);
  EXPECT_EQ(List(Again)["pages"][0]["annotations"], Json::array());
}
