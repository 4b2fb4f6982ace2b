#include "RenderHighlight.hpp"

#include <Fmx/Canvas.hpp>
#include <Fmx/Forms.hpp>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

std::unique_ptr<Fmx::TBitmap> RenderHighlighted(TFPdf& Pdf, int32_t Page, const Size& Image,
                                                const std::optional<Tile>& Window,
                                                TRotation Rotation, TRenderOptions Flags,
                                                Fmx::TAlphaColor Background,
                                                const Highlight& Wanted) {
  // One logical unit a pixel: fpdf registers no screen, so the form paints
  // at scale 1.
  Fmx::TForm Form(nullptr);
  // The page's own pixels come through unchanged, translucent ones too.
  Form.GetFill()->SetColor(Fmx::TAlphaColors::Null);
  Form.SetClientWidth(Window ? Window->Width : Image.Width);
  Form.SetClientHeight(Window ? Window->Height : Image.Height);

  auto* View = new TFPdfView(&Form);
  View->SetParent(&Form);
  if (Window)
    // The form shows the window of the page image; the view renders only that.
    View->SetBounds(-static_cast<float>(Window->X), -static_cast<float>(Window->Y),
                    static_cast<float>(Image.Width), static_cast<float>(Image.Height));
  else
    View->SetAlign(Fmx::TAlignLayout::Client);
  View->SetColor(Background);
  View->SetOptions(Flags);
  View->SetRotation(Rotation);
  View->SetPageNumber(Page);
  View->SetPdf(&Pdf);
  View->SetActive(true);

  const Fmx::UnicodeString Text = Fmx::FromUtf8(Wanted.Text);
  View->SetOnPaint([View, &Text, &Wanted](Fmx::TObject*, Fmx::TCanvas*) {
    for (int32_t Index = View->FindFirst(Text, Wanted.Options, 0, true); Index >= 0;
         Index = View->FindNext()) {
      // The engine's own length of the match, which a ligature can make
      // differ from the text's.
      int32_t Length = FPDFText_GetSchCount(View->GetFind());
      if (Length > 0)
        View->PaintSelection(Index, Index + Length - 1, Wanted.Color);
    }
  });
  return Fmx::PaintForm(Form);
}

} // namespace Fpdf
