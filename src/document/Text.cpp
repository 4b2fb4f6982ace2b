// The text page of the current page, its characters and the search on it.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "engine/Checks.hpp"
#include "page/PageText.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

Fmx::UnicodeString GetText(FPDF_TEXTPAGE TextPage, int32_t StartIndex, int32_t Count) {
  Fmx::UnicodeString Result;
  // In 64 bits, so that StartIndex + Count cannot overflow.
  const int64_t Characters = FPDFText_CountChars(TextPage);
  const int64_t Wanted = std::min<int64_t>(Count, Characters - StartIndex);
  if (Wanted < 1)
    return Result;
  // Engine builds that keep a character outside the Basic Multilingual Plane
  // as one write it as two code units, so each character gets room for two,
  // plus the zero. No page yields more than its own characters, whatever Count.
  const int64_t Room = 2 * std::min(Wanted, Characters) + 1;
  Result.resize(static_cast<size_t>(Room));
  const int Written = FPDFText_GetText(TextPage, StartIndex, static_cast<int>(Wanted),
                                       reinterpret_cast<unsigned short*>(Result.data()));
  Result.resize(Written > 1 ? static_cast<size_t>(Written - 1) : 0);
  return Result;
}

void TFPdf::LoadTextPage() {
  CheckPageActive();
  Detail::LoadTextPage(FPage, FTextPage);
}

void TFPdf::UnloadTextPage() {
  UnloadFind();
  if (FTextPage) {
    FPDFText_ClosePage(FTextPage);
    FTextPage = nullptr;
  }
  FWebLinks.clear();
}

void TFPdf::ReloadFind(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex) {
  UnloadFind();
  LoadTextPage();
  FFind = Detail::StartSearch(FTextPage, Text, Options, StartIndex, FFindEmpty);
}

void TFPdf::UnloadFind() {
  if (FFind) {
    FPDFText_FindClose(FFind);
    FFind = nullptr;
  }
}

void TFPdf::CheckFindActive() {
  CheckPageActive();
  if (!FFind)
    Detail::RaiseError(u"Uninitialized search");
}

int32_t TFPdf::GetCharacterCount() {
  LoadTextPage();
  return FPDFText_CountChars(FTextPage);
}

char16_t TFPdf::GetCharacter(int32_t Index) {
  LoadTextPage();
  return static_cast<char16_t>(FPDFText_GetUnicode(FTextPage, Index));
}

char16_t TFPdf::GetCharcode(int32_t Index) {
  LoadTextPage();
  return static_cast<char16_t>(PDFium::FPDFText_GetCharcode(FTextPage, Index));
}

TPdfPoint TFPdf::GetCharacterOrigin(int32_t Index) {
  LoadTextPage();
  TPdfPoint Result;
  // A zero point, not whatever the engine left, when it cannot tell.
  if (!FPDFText_GetCharOrigin(FTextPage, Index, &Result.X, &Result.Y))
    Result = {};
  return Result;
}

TPdfRectangle TFPdf::GetCharacterRectangle(int32_t Index) {
  LoadTextPage();
  return Detail::CharacterBox(FTextPage, Index);
}

double TFPdf::GetFontSize(int32_t Index) {
  LoadTextPage();
  return FPDFText_GetFontSize(FTextPage, Index);
}

Fmx::UnicodeString TFPdf::Text(int32_t StartIndex, int32_t Count) {
  LoadTextPage();
  return GetText(FTextPage, StartIndex, Count);
}

Fmx::UnicodeString TFPdf::TextInRectangle(double Left, double Top, double Right, double Bottom) {
  LoadTextPage();
  return Detail::BoundedText(FTextPage, Left, Top, Right, Bottom);
}

Fmx::UnicodeString TFPdf::TextInRectangle(const TPdfRectangle& Rect) {
  return TextInRectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}

int32_t TFPdf::RectangleCount(int32_t StartIndex, int32_t Count) {
  LoadTextPage();
  return Detail::CountTextRects(FTextPage, StartIndex, Count);
}

TPdfRectangle TFPdf::GetRectangle(int32_t Index) {
  LoadTextPage();
  return Detail::TextRectangle(FTextPage, Index);
}

int32_t TFPdf::CharacterIndexAtPos(double X, double Y, double XTolerance, double YTolerance) {
  LoadTextPage();
  return FPDFText_GetCharIndexAtPos(FTextPage, X, Y, XTolerance, YTolerance);
}

int32_t TFPdf::FindFirst(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex,
                         bool Forward) {
  ReloadFind(Text, Options, StartIndex);
  return Forward ? FindNext() : FindPrevious();
}

int32_t TFPdf::FindNext() {
  CheckFindActive();
  return Detail::SearchStep(FFind, FFindEmpty, true);
}

int32_t TFPdf::FindPrevious() {
  CheckFindActive();
  return Detail::SearchStep(FFind, FFindEmpty, false);
}

} // namespace Velmont::FireMonkey::PDFium
