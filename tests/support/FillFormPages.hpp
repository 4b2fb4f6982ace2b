// A form for filling fields by name: every field type, options with export
// values, inherited maximum lengths, and a field on a second page.
#pragma once

#include <string>

namespace TestSupport {

// Two letter-size pages; text is Helvetica 10. Every widget carries an
// appearance stream (empty for text and choice fields, a black square for a
// button that is on), so that only what a fill makes shows; with
// NeedAppearances the AcroForm asks for appearances to be made anew. Page 1
// holds, in annotation order (rectangles in points, y upwards):
// 0: text "name", value "abc", at [100 700 300 720];
// 1: check box "agree", export value "Yes", off, at [100 650 115 665];
// 2, 3: radio buttons of "color", export values "Red" and "Blue", "Blue" on,
//    at [100 600 115 615] and [150 600 165 615];
// 4: combo box "size", options [export label] S Small, M Medium, L Large,
//    value "M", at [100 550 250 570];
// 5: list box "fruit", options Apple, Banana, Cherry, "Banana" selected, at
//    [100 450 250 520];
// 6: read-only text "id", value "X-1", at [100 400 300 420];
// 7: multiline text "notes", empty, at [100 300 500 380];
// 8: text "limits.code", its parent (typed /Annot) holding /MaxLen 3, at
//    [100 250 200 270];
// 9: text "post.zip", its parent (a plain field) holding /MaxLen 5, at
//    [100 200 200 220];
// 10: editable combo box "city", options Oslo and Rome, value "Oslo", at
//    [300 650 450 670];
// 11: push button "go" at [300 600 350 620].
// Page 2 holds the empty text field "second" at [100 700 300 720].
std::string MakeFillForm(bool NeedAppearances);

} // namespace TestSupport
