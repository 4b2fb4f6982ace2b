// Documents for the navigation tests: an outline, named destinations, link
// annotations and web addresses in page text.
#pragma once

#include <string>

namespace TestSupport {

// Three letter-size pages.
// Outline: "Chapter 1" (destination page 1, XYZ 100 null 2) with the children
// "Section 1.1" (GoTo page 2) and "Web site" (URI https://example.com/);
// "Chapter 2" (Launch notes.txt); "Embedded" (GoToE to page 1 of an embedded
// file).
// Named destinations, in the name tree: "alpha" (page 1, XYZ 100 null 2) and
// "beta" (page 2, Fit).
// Page 1 links, in order: a destination to page 2 without QuadPoints; a URI
// https://example.com/link with two quadrilaterals; a Launch of notes.txt; a
// GoToR to page 2 of remote.pdf. Its text shows https://example.com/a on one
// line and www.example.org/b on the next. Pages 2 and 3 have no links; page 2
// shows plain text.
std::string MakeNavigationDocument();

// Four letter-size pages labelled i, ii, 1, 2, showing "Page 1" .. "Page 4".
// Outline, with each item's destination:
//   "Part A" (page 1, XYZ 0 792), closed (count -2), with the children
//     "A.1" (page 1, XYZ 0 400) and "A.2" (page 2, XYZ 0 700);
//   "Part B" (page 3, XYZ 72 500), open (count 1), with the child
//     "B.1" (page 3, XYZ 0 300);
//   "Part C", a title far too long for a narrow panel (page 4, Fit);
//   "Elsewhere" (a URI action).
std::string MakeSectionedDocument();

// One page and an outline of Parents closed items, each with Children
// items under it ("Parent i", "Child i.j"), all leading to the page.
std::string MakeLargeOutlineDocument(int Parents, int Children);

// One page whose outline items "A", "B", "C" are linked as siblings in a
// circle: the /Next of "C" is "A".
std::string MakeLoopingOutlineDocument();

} // namespace TestSupport
