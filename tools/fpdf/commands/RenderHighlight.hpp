// fpdf render --highlight: page images with the matches of a text painted
// over them, through a view on a headless form.
#pragma once

#include "Arguments.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Fpdf {

struct Highlight {
  std::string Text;
  Velmont::FireMonkey::PDFium::TSearchOptions Options;
  Fmx::TAlphaColor Color = 0;
};

// The page image that render makes of Page (Image pixels, or the Window of
// it), with every match of Wanted filled in its colour over the characters.
std::unique_ptr<Fmx::TBitmap> RenderHighlighted(Velmont::FireMonkey::PDFium::TFPdf& Pdf,
                                                int32_t Page, const Size& Image,
                                                const std::optional<Tile>& Window,
                                                Velmont::FireMonkey::PDFium::TRotation Rotation,
                                                Velmont::FireMonkey::PDFium::TRenderOptions Flags,
                                                Fmx::TAlphaColor Background,
                                                const Highlight& Wanted);

} // namespace Fpdf
