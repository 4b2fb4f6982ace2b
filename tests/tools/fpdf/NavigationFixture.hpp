// The document whose outline and links the tests of outline and links read.
#pragma once

#include "RunFpdf.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace TestSupport {

class NavigationFixture : public ::testing::Test {
protected:
  using Json = nlohmann::ordered_json;

  TempDir Dir;
  std::string Document = Dir.Write("nav.pdf", MakeNavigationDocument()).string();
  std::string Plain = Dir.Write("plain.pdf", MakeNumberedDocument(2)).string();

  // What a successful run writes, parsed.
  Json Parsed(const std::vector<std::string>& Arguments) {
    FpdfResult Run = RunFpdf(Arguments);
    EXPECT_EQ(Run.Code, 0) << Run.Err;
    return Json::parse(Run.Out);
  }
};

} // namespace TestSupport
