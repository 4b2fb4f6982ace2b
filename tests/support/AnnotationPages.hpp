// A document for the annotation tests.
#pragma once

#include <string>

namespace TestSupport {

// Two letter-size pages. Page 1 holds three annotations, in order:
// 0: a Square at [100 100 300 200], flags Hidden|Print, colour red, interior
//    colour blue, opacity 0.5, Contents "Note", author "Ann";
// 1: a Highlight at [100 680 200 700], flag Print, colour green, one
//    quadrilateral (100,700) (200,700) (100,680) (200,680), no texts;
// 2: a Text at [400 400 420 420] with no flags, colours or texts.
// Page 2 has no annotations.
std::string MakeAnnotationDocument();

} // namespace TestSupport
