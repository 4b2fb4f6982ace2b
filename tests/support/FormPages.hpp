// A document with an interactive form for the form-filling tests.
#pragma once

#include <string>

namespace TestSupport {

// Two letter-size pages; the AcroForm asks for appearances to be generated
// (NeedAppearances), text is Helvetica 10. Page 1 has a title and labels left
// of the fields (x below 100), and holds these annotations, in this order
// (rectangles in points, y upwards):
// 0: text field "person.name" (a kid of the field "person"), value "abc",
//    at [100 700 300 720];
// 1: check box "agree", export value "Yes", off, at [100 650 115 665];
// 2, 3: radio buttons of the field "color", export values "Red" and "Blue",
//    "Blue" on, at [100 600 115 615] and [150 600 165 615];
// 4: combo box "size", options Small, Medium, Large, value "Medium", at
//    [100 550 250 570];
// 5: list box "fruit", options Apple, Banana, Cherry, "Banana" selected, at
//    [100 450 250 520];
// 6: read-only text field "id", value "X-1", at [100 400 300 420];
// 7: a Square annotation (no form field) at [400 100 500 200];
// 8: text field "notes", multiline and required, empty, at [100 300 500 380].
// Page 2 holds one empty text field "second" at [100 700 300 720].
std::string MakeFormDocument();

} // namespace TestSupport
