// The annotated document that the tests of annots and annotate change, and
// how they look at the result.
#pragma once

#include "RunFpdf.hpp"

#include "support/AnnotationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

class AnnotationFixture : public ::testing::Test {
protected:
  using Json = nlohmann::ordered_json;

  TempDir Dir;
  std::string Document = Dir.Write("annots.pdf", MakeAnnotationDocument()).string();
  std::string Output = Dir.Path("out.pdf").string();

  // The --json listing of File, parsed.
  Json List(const std::string& File, const std::string& Pages = "1") {
    FpdfResult Listed = RunFpdf({"annots", File, "--pages", Pages, "--json"});
    EXPECT_EQ(Listed.Code, 0) << Listed.Err;
    return Json::parse(Listed.Out);
  }

  // The files the folder holds besides the fixture: none after a failure,
  // not even a temporary one.
  std::vector<std::string> Written() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path("")))
      if (Entry.path().filename() != "annots.pdf")
        Names.push_back(Entry.path().filename().string());
    return Names;
  }

  // A command that fails: with Code, with Message as the whole error when it
  // starts with "fpdf: " (else somewhere in it), and writing nothing at all.
  void ExpectRefused(const std::vector<std::string>& Arguments, const std::string& Message,
                     int Code) {
    std::string Line;
    for (const std::string& Argument : Arguments)
      Line += Argument + ' ';
    SCOPED_TRACE(Line);
    FpdfResult Failed = RunFpdf(Arguments);
    EXPECT_EQ(Failed.Code, Code);
    if (Message.rfind("fpdf: ", 0) == 0)
      EXPECT_EQ(Failed.Err, Message);
    else
      EXPECT_NE(Failed.Err.find(Message), std::string::npos) << Failed.Err;
    EXPECT_TRUE(Failed.Out.empty()) << Failed.Out;
    EXPECT_EQ(Written(), std::vector<std::string>{});
  }
};

} // namespace TestSupport
