// Where a document can take its reader: outline, named destinations, link
// annotations of the current page and web links found in its text.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "engine/EngineText.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

[[noreturn]] void RaiseIncorrectIndex() { Detail::RaiseError(u"Incorrect index"); }

int32_t PageNumberOf(FPDF_DOCUMENT Document, FPDF_DEST Dest) {
  // The engine's -1 for a destination without a page becomes 0, none.
  return Dest ? FPDFDest_GetDestPageIndex(Document, Dest) + 1 : 0;
}

// Types the enumeration does not name (the engine's embedded go-to, 5) read
// as acUnsupported, so that no value outside the enumeration reaches a switch
// over it. An embedded go-to's page lies in the embedded file, not in this
// document, so it gives no ActionPageNumber either.
void ReadAction(FPDF_DOCUMENT Document, FPDF_ACTION Action, TPdfAction& Type, int32_t& PageNumber) {
  const unsigned long Code = FPDFAction_GetType(Action);
  Type = Code <= acLaunch ? static_cast<TPdfAction>(Code) : acUnsupported;
  if (Type != acUnsupported)
    PageNumber = PageNumberOf(Document, FPDFAction_GetDest(Document, Action));
}

Fmx::UnicodeString GetBookmarkTitle(FPDF_BOOKMARK Bookmark) {
  return Detail::UpToZero(Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFBookmark_GetTitle(Bookmark, Buffer, Length);
  }));
}

void SetBookmarkData(FPDF_DOCUMENT Document, FPDF_BOOKMARK Bookmark, TBookmark& Result) {
  Result = TBookmark{};
  Result.Handle = Bookmark;
  if (!Bookmark)
    return;
  Result.Title = GetBookmarkTitle(Bookmark);
  Result.PageNumber = PageNumberOf(Document, FPDFBookmark_GetDest(Document, Bookmark));
  const FPDF_ACTION Action = FPDFBookmark_GetAction(Bookmark);
  if (!Action)
    return;
  ReadAction(Document, Action, Result.Action, Result.ActionPageNumber);
}

// One level of the outline below Parent (nil: the top level). A malformed
// outline may link its siblings in a circle: the walk ends at the first item
// seen before, so every item comes once and the walk always ends.
TBookmarks GetNestedBookmarks(FPDF_DOCUMENT Document, FPDF_BOOKMARK Parent) {
  std::vector<FPDF_BOOKMARK> Handles;
  std::unordered_set<FPDF_BOOKMARK> Seen;
  for (FPDF_BOOKMARK Child = FPDFBookmark_GetFirstChild(Document, Parent);
       Child && Seen.insert(Child).second; Child = FPDFBookmark_GetNextSibling(Document, Child))
    Handles.push_back(Child);
  TBookmarks Result(Handles.size());
  for (size_t I = 0; I < Handles.size(); ++I)
    SetBookmarkData(Document, Handles[I], Result[I]);
  return Result;
}

TDestination RetrieveDestination(FPDF_DOCUMENT Document, FPDF_DEST Dest,
                                 const Fmx::UnicodeString& Name) {
  TDestination Result;
  Result.Handle = Dest;
  if (!Dest)
    return Result;
  Result.Name = Name;
  Result.PageNumber = PageNumberOf(Document, Dest);
  FPDF_BOOL HasX = 0;
  FPDF_BOOL HasY = 0;
  FPDF_BOOL HasZoom = 0;
  FS_FLOAT X = 0;
  FS_FLOAT Y = 0;
  FS_FLOAT Zoom = 0;
  if (!FPDFDest_GetLocationInPage(Dest, &HasX, &HasY, &HasZoom, &X, &Y, &Zoom))
    return Result;
  Result.HasX = HasX != 0;
  Result.HasY = HasY != 0;
  Result.HasZoom = HasZoom != 0;
  Result.X = Result.HasX ? X : 0;
  Result.Y = Result.HasY ? Y : 0;
  Result.Zoom = Result.HasZoom ? Zoom : 0;
  return Result;
}

// The engine reads 8-bit text up to its first zero: a name holding one
// would find the item named by its start instead.
bool HoldsZero(const Fmx::UnicodeString& Text) {
  return Text.find(u'\0') != Fmx::UnicodeString::npos;
}

Fmx::UnicodeString GetActionPath(FPDF_DOCUMENT Document, FPDF_ACTION Action, TPdfAction Type) {
  switch (Type) {
  case acUri:
    return Detail::UpToZero(Detail::ReadEngineText8([&](void* Buffer, unsigned long Length) {
      return FPDFAction_GetURIPath(Document, Action, Buffer, Length);
    }));
  case acGotoRemote:
  case acLaunch:
    return Detail::UpToZero(Detail::ReadEngineText8([&](void* Buffer, unsigned long Length) {
      return FPDFAction_GetFilePath(Action, Buffer, Length);
    }));
  default:
    return {};
  }
}

void SetLinkData(FPDF_DOCUMENT Document, FPDF_LINK Link, TLinkAnnotation& Result) {
  Result.Handle = Link;
  FS_RECTF Rect{};
  if (FPDFLink_GetAnnotRect(Link, &Rect))
    Result.Rectangle = {Rect.left, Rect.top, Rect.right, Rect.bottom};
  Result.PageNumber = PageNumberOf(Document, FPDFLink_GetDest(Document, Link));
  if (const FPDF_ACTION Action = FPDFLink_GetAction(Link)) {
    ReadAction(Document, Action, Result.Action, Result.ActionPageNumber);
    Result.ActionPath = GetActionPath(Document, Action, Result.Action);
  }
  const int Quads = FPDFLink_CountQuadPoints(Link);
  Result.Points.resize(Quads > 0 ? static_cast<size_t>(Quads) : 0);
  for (int J = 0; J < Quads; ++J) {
    FS_QUADPOINTSF Quad{};
    if (FPDFLink_GetQuadPoints(Link, J, &Quad))
      Result.Points[static_cast<size_t>(J)] = {
          TPdfPoint{Quad.x1, Quad.y1}, TPdfPoint{Quad.x2, Quad.y2}, TPdfPoint{Quad.x3, Quad.y3},
          TPdfPoint{Quad.x4, Quad.y4}};
  }
}

TWebLink ReadWebLink(FPDF_PAGELINK Links, int Index) {
  TWebLink Result;
  // Code units, terminator included; the terminator is left out of the copy.
  const int Units = FPDFLink_GetURL(Links, Index, nullptr, 0);
  if (Units > 1) {
    Result.Url.resize(static_cast<size_t>(Units - 1));
    const int Written = FPDFLink_GetURL(
        Links, Index, reinterpret_cast<unsigned short*>(Result.Url.data()), Units - 1);
    Result.Url.resize(Written > 0 ? static_cast<size_t>(Written) : 0);
  }
  const int Rects = FPDFLink_CountRects(Links, Index);
  // A rectangle the engine cannot report stays zero.
  Result.Rectangles.resize(Rects > 0 ? static_cast<size_t>(Rects) : 0);
  for (int J = 0; J < Rects; ++J) {
    TPdfRectangle& Rect = Result.Rectangles[static_cast<size_t>(J)];
    FPDFLink_GetRect(Links, Index, J, &Rect.Left, &Rect.Top, &Rect.Right, &Rect.Bottom);
  }
  return Result;
}

} // namespace

TLinkAnnotations GetLinkAnnotations(FPDF_DOCUMENT Document, FPDF_PAGE Page) {
  // Counted first so that the result is sized once.
  int Position = 0;
  FPDF_LINK Link = nullptr;
  size_t Count = 0;
  while (FPDFLink_Enumerate(Page, &Position, &Link))
    ++Count;
  TLinkAnnotations Result(Count);
  Position = 0;
  for (TLinkAnnotation& Item : Result) {
    if (FPDFLink_Enumerate(Page, &Position, &Link))
      SetLinkData(Document, Link, Item);
  }
  return Result;
}

TWebLinks GetWebLinks(FPDF_TEXTPAGE TextPage) {
  TWebLinks Result;
  const Detail::TWebLinksObject Links(FPDFLink_LoadWebLinks(TextPage));
  if (!Links)
    return Result;
  const int Count = FPDFLink_CountWebLinks(Links.get());
  if (Count < 1)
    return Result;
  Result.reserve(static_cast<size_t>(Count));
  for (int I = 0; I < Count; ++I)
    Result.push_back(ReadWebLink(Links.get(), I));
  return Result;
}

TBookmarks TFPdf::GetBookmarks() {
  CheckActive();
  return GetNestedBookmarks(FDocument, nullptr);
}

TBookmarks TFPdf::GetBookmarkChildren(const TBookmark& Bookmark) {
  if (!Bookmark.Handle)
    return {};
  CheckActive();
  return GetNestedBookmarks(FDocument, Bookmark.Handle);
}

bool TFPdf::GetHasBookmarkChildren(const TBookmark& Bookmark) {
  CheckActive();
  return Bookmark.Handle && FPDFBookmark_GetFirstChild(FDocument, Bookmark.Handle);
}

TBookmark TFPdf::GetBookmark(const Fmx::UnicodeString& Title) {
  CheckActive();
  TBookmark Result;
  if (HoldsZero(Title))
    return Result;
  SetBookmarkData(FDocument,
                  FPDFBookmark_Find(FDocument, reinterpret_cast<FPDF_WIDESTRING>(Title.c_str())),
                  Result);
  return Result;
}

int32_t TFPdf::GetDestinationCount() {
  CheckActive();
  return static_cast<int32_t>(FPDF_CountNamedDests(FDocument));
}

TDestination TFPdf::GetDestination(int32_t Index) {
  if (Index < 0 || Index >= GetDestinationCount())
    RaiseIncorrectIndex();
  long Bytes = 0;
  const FPDF_DEST Dest = FPDF_GetNamedDest(FDocument, Index, nullptr, &Bytes);
  Fmx::UnicodeString Name;
  if (Dest && Bytes >= 4) {
    std::vector<char16_t> Buffer((static_cast<size_t>(Bytes) + 1) / 2, u'\0');
    long Given = Bytes;
    // The engine answers -1 in Given when the name does not fit after all.
    if (FPDF_GetNamedDest(FDocument, Index, Buffer.data(), &Given) && Given >= 4 && Given <= Bytes)
      Name =
          Detail::UpToZero(Fmx::UnicodeString(Buffer.data(), static_cast<size_t>(Given) / 2 - 1));
  }
  return RetrieveDestination(FDocument, Dest, Name);
}

TDestination TFPdf::GetDestinationByName(const Fmx::UnicodeString& Name) {
  // No state check: without a document the engine finds nothing.
  if (HoldsZero(Name))
    return {};
  const FPDF_DEST Dest = FPDF_GetNamedDestByName(FDocument, Fmx::ToUtf8(Name).c_str());
  return RetrieveDestination(FDocument, Dest, Name);
}

const TLinkAnnotations& TFPdf::GetLinkAnnotations() {
  if (FLinkAnnotations.empty()) {
    CheckPageActive();
    FLinkAnnotations = PDFium::GetLinkAnnotations(FDocument, FPage);
  }
  return FLinkAnnotations;
}

int32_t TFPdf::GetLinkAnnotationCount() {
  return static_cast<int32_t>(GetLinkAnnotations().size());
}

TLinkAnnotation TFPdf::GetLinkAnnotation(int32_t Index) {
  if (Index < 0 || Index >= GetLinkAnnotationCount())
    RaiseIncorrectIndex();
  return FLinkAnnotations[static_cast<size_t>(Index)];
}

const TWebLinks& TFPdf::GetWebLinks() {
  if (FWebLinks.empty()) {
    LoadTextPage();
    FWebLinks = PDFium::GetWebLinks(FTextPage);
  }
  return FWebLinks;
}

int32_t TFPdf::GetWebLinkCount() { return static_cast<int32_t>(GetWebLinks().size()); }

TWebLink TFPdf::GetWebLink(int32_t Index) {
  if (Index < 0 || Index >= GetWebLinkCount())
    RaiseIncorrectIndex();
  return FWebLinks[static_cast<size_t>(Index)];
}

} // namespace Velmont::FireMonkey::PDFium
