/*
 * Checks the listing that fpdf fields prints for the form fixture, once as text and once as JSON.
 * Each test runs the program on the fixture's Document through RunFpdf. It first checks for exit
 * code 0, showing standard error if that fails, and then compares standard output with the listing
 * expected.
 */
#include "FormFixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// The empty subclass only gives these tests their own suite name over FormFixture's shared
// Document.
class FpdfFields : public TestSupport::FormFixture {};

} // namespace

// Each page gets a header with its field count, which is singular for one field. Then each widget
// gets a line: its annotation index on the page, name, type, rectangle as left, top, right,
// bottom, any flags, the value and the parts that fit its kind. A star marks the selected option.
TEST_F(FpdfFields, ListsEveryWidgetAsText) {
  Result Listed = RunFpdf({"fields", Document});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  // Annotation 7, a square, is no field.
  EXPECT_EQ(Listed.Out,
            "page 1: 8 fields\n"
            "  0 \"person.name\" text [100, 720, 300, 700] value \"abc\" font-size 10\n"
            "  1 \"agree\" check-box [100, 665, 115, 650] value \"Off\" export \"Yes\" unchecked "
            "font-size 10\n"
            "  2 \"color\" radio-button [100, 615, 115, 600] value \"Blue\" export \"Red\" "
            "unchecked control 1 of 2 font-size 10\n"
            "  3 \"color\" radio-button [150, 615, 165, 600] value \"Blue\" export \"Blue\" "
            "checked control 2 of 2 font-size 10\n"
            "  4 \"size\" combo-box [100, 570, 250, 550] flags combo value \"Medium\" options "
            "\"Small\" *\"Medium\" \"Large\" font-size 10\n"
            "  5 \"fruit\" list-box [100, 520, 250, 450] value \"Banana\" options \"Apple\" "
            "*\"Banana\" \"Cherry\" font-size 10\n"
            "  6 \"id\" text [100, 420, 300, 400] flags read-only value \"X-1\" font-size 10\n"
            "  8 \"notes\" text [100, 380, 500, 300] flags required,multiline value \"\" "
            "font-size 10\n"
            "page 2: 1 field\n"
            "  0 \"second\" text [100, 720, 300, 700] value \"\" font-size 10\n");
}

TEST_F(FpdfFields, ListsEveryWidgetAsJson) {
  // With --pages 1 only the first page is listed, so "pages" holds one entry.
  Result Listed = RunFpdf({"fields", Document, "--json", "--pages", "1"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  Json Parsed = Json::parse(Listed.Out);
  EXPECT_EQ(Parsed["file"], Document);
  ASSERT_EQ(Parsed["pages"].size(), 1u);
  const Json& Fields = Parsed["pages"][0]["fields"];
  ASSERT_EQ(Fields.size(), 8u);
  // A text field has no options, null for checked and exportValue, and counts as a group of one.
  EXPECT_EQ(Fields[0], Json::parse(R"({
    "index": 0, "name": "person.name", "type": "text",
    "rectangle": {"left": 100, "top": 720, "right": 300, "bottom": 700},
    "flags": [], "value": "abc", "options": [], "checked": null, "exportValue": null,
    "groupCount": 1, "groupIndex": 0, "fontSize": 10})"));
  // The red button's widget has the group's value, not a /V of its own.
  EXPECT_EQ(Fields[2], Json::parse(R"({
    "index": 2, "name": "color", "type": "radio-button",
    "rectangle": {"left": 100, "top": 615, "right": 115, "bottom": 600},
    "flags": [], "value": "Blue", "options": [], "checked": false, "exportValue": "Red",
    "groupCount": 2, "groupIndex": 0, "fontSize": 10})"));
  // The options of a list box are objects, each with its label and whether it is selected.
  EXPECT_EQ(Fields[5]["options"], Json::parse(R"([{"label": "Apple", "selected": false},
    {"label": "Banana", "selected": true}, {"label": "Cherry", "selected": false}])"));
  // There are 8 entries, but the indexes skip annotation 7, so the eighth entry, Fields[7], has
  // index 8.
  EXPECT_EQ(Fields[7]["index"], 8);
  EXPECT_EQ(Fields[7]["flags"], Json::parse(R"(["required", "multiline"])"));
}
