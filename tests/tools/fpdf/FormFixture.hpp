// The form document that the tests of fields, fill and render read, and what
// they look at in it.
#pragma once

#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// Page rectangles of the fixture's fields.
using Area = PageArea;
// Rectangles as left, top, right, bottom in page units, in the same form fpdf fields lists them.
inline constexpr Area NameArea{100, 720, 300, 700};
inline constexpr Area AgreeArea{100, 665, 115, 650};
inline constexpr Area RedArea{100, 615, 115, 600};
inline constexpr Area SizeArea{100, 570, 250, 550};
inline constexpr Area NotesArea{100, 380, 500, 300};
inline constexpr Area SquareArea{400, 200, 500, 100};

class FormFixture : public ::testing::Test {
protected:
  using Json = nlohmann::ordered_json;

  TempDir Dir;
  // Members are initialised in the order they are declared, so Dir exists before form.pdf is
  // written into it. Output is only a path and is never created here.
  std::string Document = Dir.Write("form.pdf", MakeFormDocument()).string();
  std::string Output = Dir.Path("out.pdf").string();

  Json List(const std::string& File) {
    FpdfResult Listed = RunFpdf({"fields", File, "--json"});
    // A failed run is recorded as a test failure, but its output is still parsed.
    EXPECT_EQ(Listed.Code, 0) << Listed.Err;
    return Json::parse(Listed.Out);
  }

  // The first listed widget of the field Name.
  Json Field(const std::string& File, const std::string& Name, int Skip = 0) {
    const Json Listing = List(File);
    for (const Json& Page : Listing["pages"])
      for (const Json& Entry : Page["fields"])
        if (Entry["name"] == Name && Skip-- == 0)
          return Entry;
    ADD_FAILURE() << "no field " << Name;
    return Json();
  }

  std::unique_ptr<Fmx::TBitmap> Render(const std::string& File,
                                       std::vector<std::string> Options = {}) {
    // Page 1 is rendered at 72 dpi into page.png, loaded into a bitmap and then deleted, so
    // Written never sees it. Any Options are added after the fixed arguments.
    std::string Image = Dir.Path("page.png").string();
    std::vector<std::string> Arguments = {"render",  File, "-o",    Image,
                                          "--pages", "1",  "--dpi", "72"};
    Arguments.insert(Arguments.end(), Options.begin(), Options.end());
    FpdfResult Rendered = RunFpdf(Arguments);
    EXPECT_EQ(Rendered.Code, 0) << Rendered.Err;
    auto Bitmap = std::make_unique<Fmx::TBitmap>();
    Bitmap->LoadFromFile(Fmx::FromUtf8(Image));
    std::filesystem::remove(Image);
    return Bitmap;
  }

  // Lists the files in Dir except form.pdf and .json files. directory_iterator gives no set order,
  // so comparisons hold only for zero or one name.
  std::vector<std::string> Written() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path("")))
      if (Entry.path().extension() != ".json" && Entry.path().filename() != "form.pdf")
        Names.push_back(Entry.path().filename().string());
    return Names;
  }
};

} // namespace TestSupport
