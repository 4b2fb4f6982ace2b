// Pages of plain text for the text and search tests and benchmarks.
#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// Where the lines of a text page stand: Helvetica at FontSize, each line
// starting at x = 72, the first baseline 72 points below the top of a
// letter-size page and the next ones Leading() further down.
struct TextLayout {
  double FontSize = 24;
  double Left() const { return 72; }
  double Leading() const { return FontSize * 1.5; }
  double Baseline(int Line) const { return 792 - 72 - Leading() * Line; }
};

// A document with one letter-size page per entry of Pages, each page showing
// its lines laid out as Layout says.
std::string MakeTextDocument(const std::vector<std::vector<std::string>>& Pages,
                             TextLayout Layout = {});

// One page showing "xAy" in Helvetica at 24 points, whose font's ToUnicode map
// reads the A as U+1F600, a character outside the Basic Multilingual Plane.
std::string MakeNonBmpDocument();

} // namespace TestSupport
