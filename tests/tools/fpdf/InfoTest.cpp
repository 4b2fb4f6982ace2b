/*
 * Checks the info command in text and JSON forms. It covers page count and sizes, metadata with
 * raw and ISO dates, catalog settings such as page mode, labels and print preferences,
 * permissions, signatures, rotation, file size and encryption. Each test writes a PDF from the
 * support writers into a temporary folder and runs fpdf. It then searches the text output for
 * whole lines, or parses the JSON with ordered_json so that key order can be checked too.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/InformationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using TestSupport::RunFpdf;

namespace {

class FpdfInfo : public ::testing::Test {
protected:
  std::string Write(const std::string& Name, const std::string& Bytes) {
    return Dir.Write(Name, Bytes).string();
  }
  TestSupport::TempDir Dir;
};

// Builds a two-page document with an Info dictionary and catalog entries. Under the page labels,
// page index 0 uses lowercase roman numerals, giving "i", and index 1 uses the prefix "A-" with
// decimals, giving "A-1".
TestSupport::InformationLayout DescribedDocument() {
  TestSupport::InformationLayout Layout;
  Layout.Info = "/Title (Annual report) /Author (Ada) /CreationDate (D:20240102030405+01'00') "
                "/ModDate (D:20250607080910Z)";
  Layout.Catalog = "/PageMode /UseOutlines /MarkInfo << /Marked true >> "
                   "/PageLabels << /Nums [0 << /S /r >> 1 << /P (A-) /S /D >>] >> "
                   "/ViewerPreferences << /NumCopies 3 /Duplex /Simplex /PrintScaling /None >>";
  Layout.Version = "1.5";
  Layout.PageCount = 2;
  return Layout;
}

} // namespace

TEST_F(FpdfInfo, ListsPagesAndSizes) {
  TestSupport::FpdfResult Info =
      RunFpdf({"info", Write("doc.pdf", TestSupport::MakeThreePageDocument())});
  EXPECT_EQ(Info.Code, 0);
  // Labels are padded so that values start in the same column, so the search includes the spaces.
  EXPECT_NE(Info.Out.find("Pages:          3\n"), std::string::npos);
  EXPECT_NE(Info.Out.find("Page 2: 200 x 100 pt\n"), std::string::npos);
}

TEST_F(FpdfInfo, ShowsWhatTheDocumentSaysAboutItself) {
  std::string File =
      Write("described.pdf", TestSupport::MakeInformationDocument(DescribedDocument()));
  TestSupport::FpdfResult Info = RunFpdf({"info", File});
  ASSERT_EQ(Info.Code, 0) << Info.Err;
  // Each line is searched for on its own, so their order in the output is not checked.
  for (const char* Line :
       {"Pages:          2\n", "Version:        1.5\n", "Title:          Annual report\n",
        "Author:         Ada\n",
        "Created:        D:20240102030405+01'00' (2024-01-02T03:04:05+01:00)\n",
        "Modified:       D:20250607080910Z (2025-06-07T08:09:10Z)\n",
        "Permissions:    all (not protected)\n", "Page mode:      outline\n",
        "Tagged:         yes\n", "Print copies:   3\n", "Paper handling: simplex\n",
        "Print scaling:  no\n", "Signatures:     0\n", "Page 1: 612 x 792 pt, label \"i\"\n",
        "Page 2: 612 x 792 pt, label \"A-1\"\n"})
    EXPECT_NE(Info.Out.find(Line), std::string::npos) << Line << "in:\n" << Info.Out;
  // Empty metadata entries are left out of the text form.
  EXPECT_EQ(Info.Out.find("Subject:"), std::string::npos);

  // In the JSON form empty metadata entries stay in as empty strings, unlike the text form.
  TestSupport::FpdfResult AsJson = RunFpdf({"info", File, "--json"});
  ASSERT_EQ(AsJson.Code, 0) << AsJson.Err;
  nlohmann::ordered_json Json = nlohmann::ordered_json::parse(AsJson.Out);
  // ordered_json keeps the order of the tool's keys, so "file" must come first.
  EXPECT_EQ(Json.begin().key(), "file");
  EXPECT_EQ(Json["pageCount"], 2);
  EXPECT_EQ(Json["version"], "1.5");
  EXPECT_EQ(Json["metadata"]["title"], "Annual report");
  EXPECT_EQ(Json["metadata"]["subject"], "");
  EXPECT_EQ(Json["metadata"]["creationDate"]["raw"], "D:20240102030405+01'00'");
  EXPECT_EQ(Json["metadata"]["creationDate"]["iso"], "2024-01-02T03:04:05+01:00");
  EXPECT_EQ(Json["permissions"]["protected"], false);
  // An unprotected document grants all eight permissions that the protected test below lists by
  // name.
  EXPECT_EQ(Json["permissions"]["granted"].size(), 8u);
  EXPECT_EQ(Json["pageMode"], "outline");
  EXPECT_EQ(Json["formType"], "none");
  EXPECT_EQ(Json["tagged"], true);
  EXPECT_EQ(Json["print"], nlohmann::ordered_json::parse(
                               R"({"copies": 3, "paperHandling": "simplex", "scaling": false})"));
  EXPECT_EQ(Json["pages"][1], nlohmann::ordered_json::parse(
                                  R"({"page": 2, "width": 612, "height": 792, "label": "A-1",
                                      "rotation": 0})"));
  EXPECT_TRUE(Json["signatures"].empty());
}

// Without dates, raw is an empty string and iso is null; missing fields and labels are empty
// strings.
TEST_F(FpdfInfo, ABareDocumentHasEmptyFieldsAndNoDates) {
  std::string File = Write("bare.pdf", TestSupport::MakeInformationDocument({}));
  nlohmann::ordered_json Json =
      nlohmann::ordered_json::parse(RunFpdf({"info", File, "--json"}).Out);
  EXPECT_EQ(Json["metadata"]["author"], "");
  EXPECT_EQ(Json["metadata"]["modifiedDate"],
            nlohmann::ordered_json::parse(R"({"raw": "", "iso": null})"));
  EXPECT_EQ(Json["pages"][0]["label"], "");

  // A date that is no date is shown as written, without an ISO form.
  TestSupport::InformationLayout Odd;
  // A date that does not parse keeps its raw text, and the text form then has no ISO part in
  // brackets.
  Odd.Info = "/CreationDate (last Tuesday)";
  File = Write("odd.pdf", TestSupport::MakeInformationDocument(Odd));
  EXPECT_NE(RunFpdf({"info", File}).Out.find("Created:        last Tuesday\n"), std::string::npos);
}

// The document is encrypted with separate user and owner passwords and opened with the user one;
// the granted permissions are listed in a fixed order in both forms.
TEST_F(FpdfInfo, NamesThePermissionsOfAProtectedDocument) {
  std::string File =
      Write("locked.pdf",
            TestSupport::Encrypt(TestSupport::MakeInformationDocument({}), "user", "owner"));
  nlohmann::ordered_json Json =
      nlohmann::ordered_json::parse(RunFpdf({"info", File, "--password", "user", "--json"}).Out);
  EXPECT_EQ(Json["permissions"]["protected"], true);
  EXPECT_EQ(Json["permissions"]["granted"],
            nlohmann::ordered_json::parse(
                R"(["print", "modify", "copy", "annotate", "fill-forms",
                    "extract-for-accessibility", "assemble", "print-high-quality"])"));
  EXPECT_NE(RunFpdf({"info", File, "--password", "user"})
                .Out.find("Permissions:    print, modify, copy, annotate, fill-forms, "
                          "extract-for-accessibility, assemble, print-high-quality\n"),
            std::string::npos);
}

// The contents size counts the bytes of the hex string, so ten hex digits give 5 and two give 1,
// printed as "byte". A signature without /SubFilter shows "none", and the DocMDP permission comes
// from /P in the transform parameters, 0 when there is none.
TEST_F(FpdfInfo, ListsSignatures) {
  std::string File =
      Write("signed.pdf",
            TestSupport::MakeSignedDocument(
                {"/SubFilter /adbe.pkcs7.detached /Contents <3082A0FF00> /Reason (Approved) "
                 "/M (D:20240102030405+01'00')",
                 "/Contents <01> /Reference [<< /Type /SigRef /TransformMethod /DocMDP "
                 "/TransformParams << /Type /TransformParams /P 2 /V /1.2 >> >>]"}));
  TestSupport::FpdfResult Info = RunFpdf({"info", File});
  ASSERT_EQ(Info.Code, 0) << Info.Err;
  EXPECT_NE(Info.Out.find("Signatures:     2\n"
                          "Signature 1: sub-filter adbe.pkcs7.detached, contents 5 bytes, "
                          "reason \"Approved\", time D:20240102030405+01'00' "
                          "(2024-01-02T03:04:05+01:00)\n"
                          "Signature 2: sub-filter none, contents 1 byte, DocMDP permission 2\n"),
            std::string::npos)
      << Info.Out;

  nlohmann::ordered_json Json =
      nlohmann::ordered_json::parse(RunFpdf({"info", File, "--json"}).Out);
  EXPECT_EQ(Json["signatures"][0], nlohmann::ordered_json::parse(R"({
      "subFilter": "adbe.pkcs7.detached", "reason": "Approved",
      "time": {"raw": "D:20240102030405+01'00'", "iso": "2024-01-02T03:04:05+01:00"},
      "contentsSize": 5, "docMdpPermission": 0})"));
  EXPECT_EQ(Json["signatures"][1]["docMdpPermission"], 2);
}

// Pages are reported as shown. The 200 x 100 page rotated 90 lists as 100 x 200, while the 180
// rotation keeps its width and height.
TEST_F(FpdfInfo, PagesAsShownWithTheirRotationTheFileAndItsEncryption) {
  std::string Plain = TestSupport::MakeDocument(
      {{612, 792, "", 0, ""}, {200, 100, "", 90, ""}, {300, 400, "", 180, ""}});
  std::string File = Write("turned.pdf", Plain);
  TestSupport::FpdfResult Info = RunFpdf({"info", File});
  ASSERT_EQ(Info.Code, 0) << Info.Err;
  // The file size must equal the byte length of the document as written.
  for (const std::string& Line :
       {"File size:      " + std::to_string(Plain.size()) + " bytes\n",
        std::string("Encryption:     none\n"), std::string("Page 1: 612 x 792 pt\n"),
        std::string("Page 2: 100 x 200 pt, rotated 90\n"),
        std::string("Page 3: 300 x 400 pt, rotated 180\n")})
    EXPECT_NE(Info.Out.find(Line), std::string::npos) << Line << "in:\n" << Info.Out;

  // --pages limits the page lines, not the count.
  TestSupport::FpdfResult Some = RunFpdf({"info", File, "--pages", "2-"});
  // "2-" is an open range from page 2 to the end; the page count still reports all 3.
  ASSERT_EQ(Some.Code, 0) << Some.Err;
  EXPECT_NE(Some.Out.find("Pages:          3\n"), std::string::npos);
  EXPECT_EQ(Some.Out.find("Page 1:"), std::string::npos);
  EXPECT_NE(Some.Out.find("Page 3:"), std::string::npos);

  nlohmann::ordered_json Json =
      nlohmann::ordered_json::parse(RunFpdf({"info", File, "--pages", "2", "--json"}).Out);
  EXPECT_EQ(Json["pageCount"], 3);
  EXPECT_EQ(Json["pages"], nlohmann::ordered_json::parse(R"([
      {"page": 2, "width": 100, "height": 200, "label": "", "rotation": 90}])"));
  EXPECT_EQ(Json["fileSize"], Plain.size());
  EXPECT_EQ(Json["encryption"], nlohmann::ordered_json::parse(
                                    R"({"encrypted": false, "revision": null, "cipher": null})"));
  // decrementing end() gives the last key, so "encryption" must close the object.
  EXPECT_EQ((--Json.end()).key(), "encryption");

  std::string Locked = Write("locked.pdf", TestSupport::Encrypt(Plain, "user", "owner"));
  TestSupport::FpdfResult Encrypted = RunFpdf({"info", Locked, "--password", "user"});
  // The support Encrypt produces AES with a 256-bit key under security handler revision 6.
  EXPECT_NE(Encrypted.Out.find("Encryption:     AES 256-bit (security handler revision 6)\n"),
            std::string::npos)
      << Encrypted.Out;
  Json =
      nlohmann::ordered_json::parse(RunFpdf({"info", Locked, "--password", "user", "--json"}).Out);
  EXPECT_EQ(Json["encryption"], nlohmann::ordered_json::parse(
                                    R"({"encrypted": true, "revision": 6, "cipher": "aes-256"})"));
}
