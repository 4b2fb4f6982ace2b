// Searching the whole document: matches collected page by page, on first
// need, and kept per page; one of them is the current match.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <map>
#include <vector>

namespace FpdfView {

struct TMatch {
  // 0-based page index, first character and character count.
  int Page = 0;
  int Start = 0;
  int Count = 0;
};

class TDocumentSearch {
public:
  // Forgets every match; an empty Text searches nothing.
  void Reset(Velmont::FireMonkey::PDFium::TFPdf* Pdf, const Fmx::UnicodeString& Text);
  const Fmx::UnicodeString& GetText() const { return FText; }
  bool IsActive() const { return FPdf && !FText.empty(); }

  // The matches of a page, searched on the first call.
  const std::vector<TMatch>& MatchesOn(int Page);
  // Searches every page not searched yet; the total.
  int CountAll();
  // The current match, when there is one.
  const TMatch* GetCurrent() const { return FHasCurrent ? &FCurrent : nullptr; }
  // 1-based position of the current match among all of them, 0 without one.
  int GetCurrentOrdinal();
  // Moves to the first match at or after (Forward) or at or before page
  // From, or to the next / previous one after the current match, wrapping
  // around the document. False when there is none.
  bool First(int From, bool Forward);
  bool Step(bool Forward);
  // The top-left corner of the current match's first rectangle, in page
  // points; false without a current match or when the page cannot say.
  bool GetCurrentOrigin(double& PageX, double& PageY);

  // Highlights the matches on View's page, the current one stronger; call it
  // while the view paints.
  void PaintOn(Velmont::FireMonkey::PDFium::TFPdfView& View);
  static constexpr Fmx::TAlphaColor MatchColor = 0x66FFE100;
  static constexpr Fmx::TAlphaColor CurrentMatchColor = 0x99FF7A00;

private:
  bool FindFrom(int Page, int Index, bool Forward);

  Velmont::FireMonkey::PDFium::TFPdf* FPdf = nullptr;
  Fmx::UnicodeString FText;
  std::map<int, std::vector<TMatch>> FPages;
  TMatch FCurrent;
  // Index of the current match in its page's list.
  int FCurrentIndex = -1;
  bool FHasCurrent = false;
};

} // namespace FpdfView
