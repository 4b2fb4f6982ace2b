#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::Ref;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// Pages showing their lines in Helvetica, whose ToUnicode map reads "B" as
// U+FFFE, a character the engine leaves out of the page text, and "C", "D"
// and "E" as U+1F600 (a surrogate pair), a lone high surrogate and a carriage
// return.
std::string MakeTextWithUnmappedB(const std::vector<std::vector<std::string>>& Pages) {
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  const std::string Map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap "
                          "/CMapName /B def 1 begincodespacerange <00> <FF> endcodespacerange "
                          "4 beginbfchar <42> <FFFE> <43> <D83DDE00> <44> <D800> <45> <000D> "
                          "endbfchar endcmap CMapName currentdict /CMap defineresource pop end end";
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " +
                               Ref(W.AddStream("", Map)) + " >>");
  std::string Kids;
  for (const std::vector<std::string>& Lines : Pages) {
    std::string Content;
    for (size_t I = 0; I < Lines.size(); ++I)
      Content +=
          "BT /F1 24 Tf 72 " + std::to_string(700 - 40 * I) + " Td (" + Lines[I] + ") Tj ET\n";
    Kids += Ref(W.AddObject("<< /Type /Page /Parent " + Ref(Tree) +
                            " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(Font) +
                            " >> >> /Contents " + Ref(W.AddStream("", Content)) + " >>")) +
            ' ';
  }
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Pages.size()) +
                        " >>");
  return W.Build(Catalog);
}

class FpdfText : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

} // namespace

TEST_F(FpdfText, PrintsTheChosenPagesSeparatedByFormFeeds) {
  Result Text = RunFpdf({"text", Document, "--pages", "1,2"});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  EXPECT_EQ(Text.Out, "Alpha beta alpha\n\fGamma\n");
}

TEST_F(FpdfText, RestoresHyphensAndEndsLinesWithLineFeeds) {
  std::string File =
      Dir.Write("hyphens.pdf", MakeTextWithUnmappedB({{"ABisosur-", "face", "end"}, {"C"}}))
          .string();
  Result Text = RunFpdf({"text", File});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  // The B the engine leaves out moves the hyphen's place in the text.
  EXPECT_EQ(Text.Out, "Aisosur-face\nend\n\f\xF0\x9F\x98\x80\n");
}

TEST_F(FpdfText, WritesPairedSurrogatesAsOneCharacterAndMendsTheRest) {
  std::string File =
      Dir.Write("odd.pdf", MakeTextWithUnmappedB({{"xCxDxEx", "DC"}, {"E"}, {"D"}})).string();
  Result Text = RunFpdf({"text", File});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  // A lone surrogate cannot be written in UTF-8: U+FFFD stands in for it. A
  // carriage return on its own ends a line, and a page is never left without
  // a line end.
  EXPECT_EQ(Text.Out, "x\xF0\x9F\x98\x80x\xEF\xBF\xBDx\nx\n"
                      "\xEF\xBF\xBD\xF0\x9F\x98\x80\n\f\n\f\xEF\xBF\xBD\n");
}
