/*
 * Runs fpdf's edit command, and the save and annotate commands, as separate processes, then reads
 * the results back with the tool's own text, objects, images and info commands. The FpdfEdit
 * fixture starts each test from a five-page numbered document. Its Edit helper adds "edit Document
 * -o Output" in front of the arguments, so that each case lists only its options. Texts reduces a
 * file to its page texts joined by "|", and Count counts substrings, which shows how often a font
 * file was embedded. The tests cover the order of operations and how pages are renumbered,
 * deleting page ranges, the bounds of numeric options, signed documents appended to or rewritten,
 * and standard fonts against an embedded fallback or user-given font.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "StandardFonts.hpp"
#include "TextFonts.hpp"

#include "support/InformationPages.hpp"
#include "support/PdfWriter.hpp"

#include <Fmx/Graphics.hpp>
#include <Fmx/System.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfEdit : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Page N of this document reads "Page N", which the expected texts below rely on.
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeNumberedDocument(5)).string();
  std::string Output = Dir.Path("out.pdf").string();

  Result Edit(std::vector<std::string> Arguments) {
    // The inserted arguments come before the caller's options, so the command and both paths are
    // always in place.
    Arguments.insert(Arguments.begin(), {"edit", Document, "-o", Output});
    return RunFpdf(Arguments);
  }

  // Each page's text, pages joined by '|'.
  static std::string Texts(const std::string& File) {
    std::string Text = RunFpdf({"text", File}).Out;
    // Pages in the text output are split by "\n\f". Replacing each split with "|" and dropping the
    // last newline turns "Page 1\n\fPage 2\n" into "Page 1|Page 2".
    for (size_t At; (At = Text.find("\n\f")) != std::string::npos;)
      Text.replace(At, 2, "|");
    if (!Text.empty() && Text.back() == '\n')
      Text.pop_back();
    return Text;
  }

  static size_t Count(const std::string& Text, const std::string& Part) {
    size_t Found = 0;
    // The search restarts one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
      ++Found;
    return Found;
  }
};

// Builds UTF-16 code units first, using a surrogate pair above U+FFFF, and lets Fmx::ToUtf8 encode
// them. For U+1F600, 0x1F600 - 0x10000 = 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 +
// 0x200 = 0xDE00.
std::string Utf8(char32_t Character) {
  std::u16string Units;
  if (Character > 0xFFFF) {
    Units = {static_cast<char16_t>(0xD800 + ((Character - 0x10000) >> 10)),
             static_cast<char16_t>(0xDC00 + ((Character - 0x10000) & 0x3FF))};
  } else {
    Units = {static_cast<char16_t>(Character)};
  }
  return Fmx::ToUtf8(Units);
}

} // namespace

TEST_F(FpdfEdit, AppliesOperationsInOrderAndObjectsShowsThem) {
  const std::string Pages = Dir.Write("three.pdf", TestSupport::MakeThreePageDocument()).string();
  std::string Picture = Dir.Path("pic.png").string();
  // A solid green 4 x 4 PNG, so that the image extracted later can be checked by size and pixel.
  Fmx::TBitmap Green(4, 4);
  Green.Clear(0xFF00FF00);
  Green.SaveToFile(Fmx::FromUtf8(Picture));
  std::string Edited = Dir.Path("edited.pdf").string();
  // Five of these options are operations: add-page, text, rect, delete-page and image. --size,
  // --color and --fill only set how the operation after them is drawn.
  Result Applied = RunFpdf({"edit",
                            Pages,
                            "-o",
                            Edited,
                            "--add-page",
                            "4:300x200",
                            "--text",
                            "4:10,20:Stamp: done",
                            "--size",
                            "20",
                            "--color",
                            "#FFFF0000",
                            "--rect",
                            "1:10,10,50,50",
                            "--fill",
                            "#FF0000FF",
                            "--delete-page",
                            "2",
                            "--image",
                            "1:100,100,40,40:" + Picture});
  ASSERT_EQ(Applied.Code, 0) << Applied.Err;
  // 3 + 1 added - 1 deleted gives 3 pages.
  EXPECT_NE(Applied.Out.find("5 operations, 3 pages"), std::string::npos);

  // Page 4 became page 3 once page 2 was deleted.
  EXPECT_EQ(RunFpdf({"text", Edited, "--pages", "3"}).Out, "Stamp: done\n");
  Result Objects = RunFpdf({"objects", Edited, "--pages", "1,3"});
  ASSERT_EQ(Objects.Code, 0) << Objects.Err;
  EXPECT_NE(Objects.Out.find("page 1: 3 objects\n  0 text"), std::string::npos) << Objects.Out;
  // --rect takes x, y, width and height, so 10,10,50,50 spans left 10, bottom 10, right 60 and top
  // 60, which is what the listing shows.
  EXPECT_NE(Objects.Out.find("  1 path [10, 60, 60, 10] opaque"), std::string::npos) << Objects.Out;
  EXPECT_NE(Objects.Out.find("  2 image [100, 140, 140, 100] opaque"), std::string::npos)
      << Objects.Out;
  // The added page holds only the stamped text.
  EXPECT_NE(Objects.Out.find("page 3: 1 object\n  0 text"), std::string::npos) << Objects.Out;
  nlohmann::ordered_json Listed =
      nlohmann::ordered_json::parse(RunFpdf({"objects", Edited, "--pages", "1", "--json"}).Out);
  EXPECT_EQ(Listed["pages"][0]["objects"][1], nlohmann::ordered_json::parse(R"({
      "index": 1, "type": "path", "bounds": {"left": 10, "top": 60, "right": 60, "bottom": 10},
      "transparent": false})"));

  Result Images = RunFpdf({"images", Edited, "-o", Dir.Path("images").string()});
  ASSERT_EQ(Images.Code, 0) << Images.Err;
  Fmx::TBitmap Extracted;
  // The extracted image takes its name from its page and its position on that page.
  Extracted.LoadFromFile(Fmx::FromUtf8(Dir.Path("images/page-1-image-1.png").string()));
  EXPECT_EQ(Extracted.GetWidth(), 4);
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Extracted.Map(Fmx::TMapAccess::Read, Pixels));
  // The pixel survives the round trip through the PDF unchanged.
  EXPECT_EQ(Pixels.GetPixel(1, 1), 0xFF00FF00u);
  Extracted.Unmap(Pixels);

  EXPECT_NE(RunFpdf({"edit", Pages, "-o", Edited, "--text", "9:1,1:x"}).Err.find("outside"),
            std::string::npos);
  // --rect needs four numbers after the page, and three are refused.
  EXPECT_NE(
      RunFpdf({"edit", Pages, "-o", Edited, "--rect", "1:1,2,3"}).Err.find("incorrect --rect"),
      std::string::npos);
}

TEST_F(FpdfEdit, DeletePageDeletesEveryPageOfItsRange) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Pages;
  } Cases[] = {
      {{"--delete-page", "2,4"}, "Page 1|Page 3|Page 5"},
      {{"--delete-page", "4-5,1"}, "Page 2|Page 3"},
      {{"--delete-page", "3,2-3"}, "Page 1|Page 4|Page 5"},
      // Each operation's numbers refer to the document as the one before left it.
      {{"--delete-page", "1", "--delete-page", "1"}, "Page 3|Page 4|Page 5"},
      {{"--add-page", "6:300x200", "--delete-page", "1-5"}, ""},
  };
  for (const Case& C : Cases) {
    Result Edited = Edit(C.Arguments);
    ASSERT_EQ(Edited.Code, 0) << Edited.Err;
    // C.Arguments[1] is the range that was given, which names the failing case.
    EXPECT_EQ(Texts(Output), C.Pages) << C.Arguments[1];
  }
}

TEST_F(FpdfEdit, DeletePageRefusesNoPagesAndEveryPage) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Error;
  } Cases[] = {
      {{"--delete-page", ""}, "fpdf: --delete-page needs the pages to delete, e.g. 2 or 2-4\n"},
      {{"--delete-page", " "}, "fpdf: --delete-page needs the pages to delete, e.g. 2 or 2-4\n"},
      {{"--delete-page", "1-5"},
       "fpdf: --delete-page 1-5 would delete every page, and a document needs one\n"},
      {{"--delete-page", "5,1-4,2"},
       "fpdf: --delete-page 5,1-4,2 would delete every page, and a document needs one\n"},
      {{"--delete-page", "2-4", "--delete-page", "1,2"},
       "fpdf: --delete-page 1,2 would delete every page, and a document needs one\n"},
      {{"--delete-page", "6"}, "fpdf: page 6 is outside 1-5\n"},
  };
  for (const Case& C : Cases) {
    Result Edited = Edit(C.Arguments);
    EXPECT_NE(Edited.Code, 0);
    EXPECT_EQ(Edited.Err, C.Error);
    // A refused edit writes no output at all.
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
}

TEST_F(FpdfEdit, NumbersOutsideTheirRangeAreRefused) {
  std::string Picture = Dir.Path("missing.png").string();
  struct Case {
    std::vector<std::string> Arguments;
    std::string Error;
  } Cases[] = {
      {{"--text", "1:1e308,1:x"}, "--text X must be a number from -14400 to 14400"},
      {{"--text", "1:inf,1:x"}, "--text X must be a number from -14400 to 14400"},
      {{"--text", "1:1,nan:x"}, "--text Y must be a number from -14400 to 14400"},
      {{"--text", "1:1,1e999:x"}, "--text Y must be a number from -14400 to 14400"},
      {{"--text", "1:1,1,2:x"}, "incorrect --text '1:1,1,2:x'"},
      {{"--size", "0", "--text", "1:1,1:x"}, "--size must be a number from 0.01 to 14400"},
      {{"--size", "nan"}, "--size must be a number from 0.01 to 14400"},
      {{"--angle", "1e9"}, "--angle must be a number from -360 to 360"},
      {{"--angle", "-inf"}, "--angle must be a number from -360 to 360"},
      {{"--stroke-width", "-1"}, "--stroke-width must be a number from 0 to 14400"},
      {{"--rect", "1:1,1,-5,1"}, "--rect width must be a number from 0 to 14400"},
      {{"--rect", "1:1,1,5,20000"}, "--rect height must be a number from 0 to 14400"},
      {{"--rect", "1:-1e20,1,5,5"}, "--rect X must be a number from -14400 to 14400"},
      {{"--image", "1:1,1,0,10:" + Picture}, "--image width must be a number from 0.01 to 14400"},
      {{"--image", "1:1,1e30,10,10:" + Picture}, "--image Y must be a number from -14400 to 14400"},
      {{"--add-page", "1:2x100"}, "--add-page width must be a number from 3 to 14400"},
      {{"--add-page", "1:100x1e400"}, "--add-page height must be a number from 3 to 14400"},
      {{"--add-page", "1:100x"}, "incorrect --add-page '1:100x'"},
  };
  for (const Case& C : Cases) {
    Result Edited = Edit(C.Arguments);
    EXPECT_NE(Edited.Code, 0);
    EXPECT_EQ(Edited.Err, "fpdf: " + C.Error + "\n");
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
}

TEST_F(FpdfEdit, NumbersAtTheirBoundsAreTaken) {
  // Each value sits at a bound or within it. The added page is 595.28 wide and 14400 high, the
  // text is at X -14400 and Y 1e-400, the size is 14400 and the angle -360, the rectangle is 14400
  // wide and 0 high, and the stroke width is 0.
  Result Edited =
      Edit({"--add-page", "1:595.28x14400", "--text", "1:-14400,1e-400:x", "--size", "14400",
            "--angle", "-360", "--rect", "2:0,0,14400,0", "--stroke-width", "0"});
  ASSERT_EQ(Edited.Code, 0) << Edited.Err;
  nlohmann::json Info = nlohmann::json::parse(RunFpdf({"info", Output, "--json"}).Out);
  // The page added at 1 becomes page 1, so info reports its size first. The non-whole width is
  // kept to within 0.01.
  EXPECT_NEAR(Info["pages"][0]["width"].get<double>(), 595.28, 0.01);
  EXPECT_EQ(Info["pages"][0]["height"], 14400);
}

// A signature covers the bytes of the file as signed: those stay the file's
// first bytes unless a rewrite is asked for, which is then warned about.
TEST_F(FpdfEdit, SignedDocumentsAreChangedByAppendingUnlessRewritten) {
  const std::string Signed = TestSupport::MakeSignedDocument(
      {"/SubFilter /adbe.pkcs7.detached /Contents <01> /ByteRange [0 10 20 30]"});
  const std::string File = Dir.Write("signed.pdf", Signed).string();
  const std::string Warning = "fpdf: warning: " + Output +
                              " is written anew, so its signature no longer covers the "
                              "document\n";
  struct Case {
    std::vector<std::string> Arguments;
    bool Rewritten;
  } Cases[] = {
      {{"save"}, false},
      {{"save", "--incremental"}, false},
      {{"save", "--no-incremental"}, true},
      {{"save", "--remove-security"}, true},
      {{"edit", "--text", "1:10,10:Stamp"}, false},
      {{"edit", "--text", "1:10,10:Stamp", "--no-incremental"}, true},
      {{"annotate", "--page", "1", "--type", "text", "--rect", "10,30,30,10", "--no-incremental"},
       true},
  };
  for (const Case& C : Cases) {
    std::vector<std::string> Arguments = C.Arguments;
    // The input and -o go just after the command name, because the command must stay first.
    Arguments.insert(Arguments.begin() + 1, {File, "-o", Output});
    Result Saved = RunFpdf(Arguments);
    ASSERT_EQ(Saved.Code, 0) << Saved.Err;
    std::string Written = ReadFile(Output);
    // A rewrite is detected by the first Signed.size() bytes of the output no longer matching the
    // signed file.
    EXPECT_EQ(Written.substr(0, Signed.size()) != Signed, C.Rewritten) << Arguments[0];
    // The warning is given exactly when the file is rewritten.
    EXPECT_EQ(Saved.Err, C.Rewritten ? Warning : "") << Arguments[0];
    if (Arguments[0] == "edit") {
      EXPECT_EQ(Texts(Output), "Stamp");
    }
  }

  // Appended changes keep the header, so they cannot change the version.
  Result Versioned = RunFpdf({"save", File, "-o", Output, "--version", "1.4"});
  EXPECT_NE(Versioned.Code, 0);
  EXPECT_NE(Versioned.Err.find("--no-incremental"), std::string::npos) << Versioned.Err;
  // --incremental is refused together with --version even on an unsigned document.
  EXPECT_NE(RunFpdf({"save", Document, "-o", Output, "--incremental", "--version", "1.4"}).Code, 0);
  // annots does not take --no-incremental.
  EXPECT_NE(RunFpdf({"annots", File, "--no-incremental"}).Code, 0);

  // A document without signatures is rewritten without a word.
  Result Unsigned = Edit({"--text", "1:10,10:Stamp", "--no-incremental"});
  EXPECT_EQ(Unsigned.Code, 0);
  EXPECT_EQ(Unsigned.Err, "");
}

// Checked against the engine: text in exactly the characters the table says
// a standard font shows comes back as it went in, in that font alone.
TEST_F(FpdfEdit, EachStandardFontShowsItsEncodingsCharacters) {
  for (const char* Font : {"Helvetica", "Symbol", "ZapfDingbats"}) {
    std::string Text;
    // The space is left out: text extraction gives spaces back as it sees fit.
    for (char32_t Character = 0x21; Character <= 0xFFFF; ++Character)
      if (Fpdf::StandardFontShows(Font, Character))
        Text += Utf8(Character);
    Result Edited = Edit({"--font", Font, "--size", "2", "--text", "1:0,10:" + Text});
    ASSERT_EQ(Edited.Code, 0) << Edited.Err;
    EXPECT_EQ(Edited.Err, "");
    // Page 1's own text comes first, and "Page 1\n" is 7 bytes, so the next Text.size() bytes must
    // be the stamped text exactly.
    EXPECT_EQ(Texts(Output).substr(0, 7 + Text.size()), "Page 1\n" + Text) << Font;
    // No /FontFile2 means the text was set in the standard font alone, with nothing embedded.
    EXPECT_EQ(ReadFile(Output).find("/FontFile2"), std::string::npos) << Font;
  }
  EXPECT_FALSE(Fpdf::StandardFontShows("Courier", 0x2713));
  EXPECT_FALSE(Fpdf::StandardFontShows("Symbol", U'A'));
  EXPECT_FALSE(Fpdf::StandardFontShows("ZapfDingbats", U'a'));
}

TEST_F(FpdfEdit, TextAStandardFontCannotShowIsSetInAnEmbeddedUnicodeFont) {
  // The lower-case name is accepted, and the note shows it as Times-Roman.
  Result Edited = Edit({"--font", "times-roman", "--text", "1:72,700:Größe ✓", "--text",
                        "2:72,700:Ωμέγα", "--text", "3:72,700:Plain"});
  ASSERT_EQ(Edited.Code, 0) << Edited.Err;
  // A single note is given, naming U+2713 from the first text, although the Greek text is also set
  // in the fallback font.
  EXPECT_EQ(Edited.Err, "fpdf: note: Times-Roman has no U+2713 ✓; such text is set in " +
                            std::string(Fpdf::FallbackFontFile) + ", embedded\n");
  EXPECT_EQ(Texts(Output), "Page 1\nGröße ✓|Page 2\nΩμέγα|Page 3\nPlain|Page 4|Page 5");
  // Loaded once for both texts.
  std::string Written = ReadFile(Output);
  // One /FontFile2 means the fallback font was embedded once for both texts.
  EXPECT_EQ(Count(Written, "/FontFile2"), 1u);
  EXPECT_NE(Written.find("DejaVuSans"), std::string::npos);
}

TEST_F(FpdfEdit, TextNoFontCanShowIsRefusedNamingItsCharacters) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Error;
  } Cases[] = {
      {{"--text", "1:1,1:中 ✓ 文"},
       "cannot place \"中 ✓ 文\": neither Helvetica nor " + std::string(Fpdf::FallbackFontFile) +
           " has U+4E2D 中, U+6587 文; give a font that has them with --font-file"},
      {{"--text", "1:1,1:a\x01"},
       "cannot place \"a\\x01\": neither Helvetica nor " + std::string(Fpdf::FallbackFontFile) +
           " has U+0001; give a font that has them with --font-file"},
      {{"--text", "1:1,1:\xC3("}, "the text of --text on page 1 is not valid UTF-8"},
      {{"--font-file", Fpdf::FallbackFontFile, "--text", "1:1,1:a中"},
       "cannot place \"a中\": " + std::string(Fpdf::FallbackFontFile) + " has no U+4E2D 中"},
      {{"--font-file", Document, "--text", "1:1,1:a"}, Document + " is not a TrueType font"},
      {{"--font-file", Dir.Path("none.ttf").string()},
       "cannot read font " + Dir.Path("none.ttf").string() + ": No such file or directory"},
  };
  for (const Case& C : Cases) {
    Result Edited = Edit(C.Arguments);
    EXPECT_NE(Edited.Code, 0);
    EXPECT_EQ(Edited.Err, "fpdf: " + C.Error + "\n");
    EXPECT_FALSE(std::filesystem::exists(Output));
  }

  Result Unknown = Edit({"--font", "Arial", "--text", "1:1,1:x"});
  EXPECT_NE(Unknown.Code, 0);
  EXPECT_NE(Unknown.Err.find("unknown font 'Arial' (standard fonts: Courier, "), std::string::npos);
  EXPECT_NE(Unknown.Err.find("Times-BoldItalic, Symbol, ZapfDingbats"), std::string::npos);
  // --font and --font-file cannot be given together.
  EXPECT_NE(Edit({"--font", "Courier", "--font-file", Fpdf::FallbackFontFile}).Code, 0);
}

TEST_F(FpdfEdit, FontFileSetsEveryText) {
  // The file given with --font-file sets every text, even plain Latin text, so no note is printed.
  Result Edited = Edit({"--font-file", Fpdf::FallbackFontFile, "--text", "1:72,700:Plain", "--text",
                        "2:72,700:✓", "--color", "#FF0000FF", "--angle", "90"});
  ASSERT_EQ(Edited.Code, 0) << Edited.Err;
  EXPECT_EQ(Edited.Err, "");
  EXPECT_EQ(Texts(Output), "Page 1\nPlain|Page 2\n✓|Page 3|Page 4|Page 5");
  // The font file is embedded once, even though it serves two texts on different pages.
  EXPECT_EQ(Count(ReadFile(Output), "/FontFile2"), 1u);
}
