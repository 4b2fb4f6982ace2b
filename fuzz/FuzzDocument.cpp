// A document from a stranger, read through every query the document component
// and a view answer. The library's own exceptions are its answers to a broken
// document; anything else escaping, and any sanitizer report, is a finding.
#include "FuzzEntries.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Graphics.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace Velmont::FireMonkey::PDFium;

namespace VelmontFuzz {
namespace {

// Bounds on the work of one input: a few pages, and a sample of the
// characters, objects and annotations of each, so that no input takes long.
constexpr int32_t MaxPages = 4;
// The view reads a quarter of this, 64 characters, on each page.
constexpr int32_t MaxCharacters = 256;
constexpr int32_t MaxRectangles = 32;
constexpr int32_t MaxObjects = 32;
constexpr int32_t MaxImages = 3;
constexpr int32_t MaxAnnotations = 16;
constexpr int32_t MaxLinks = 16;
// One budget for the whole outline tree, shared through every level of the walk.
constexpr int32_t MaxBookmarks = 48;
// Levels at depths 0 to 6 are read, seven in all; children of a depth 6 item are never fetched.
constexpr int32_t MaxBookmarkDepth = 6;
constexpr int32_t MaxDestinations = 16;
constexpr int32_t MaxSignatures = 4;
// The number of FindNext calls after a first hit, for each set of search options.
constexpr int32_t MaxFindSteps = 6;
// Renders and the view are this many pixels a side.
constexpr int32_t RenderSize = 40;

// Runs one query; the library raising is an expected answer.
template <typename Query> void Try(Query&& Call) {
  // Only Fmx::Exception is caught; any other exception leaves Try and reaches libFuzzer as a
  // crash.
  try {
    Call();
  } catch (const Fmx::Exception&) {
  }
}

// A negative count turns into 0, so its loop does not run; a large one is cut to the limit:
// Bounded(-1, 4) is 0 and Bounded(100, 4) is 4.
int32_t Bounded(int32_t Count, int32_t Limit) { return std::clamp(Count, 0, Limit); }

void ReadInformation(TFPdf& Pdf) {
  Try([&] { Pdf.GetAuthor(); });
  Try([&] { Pdf.GetTitle(); });
  Try([&] { Pdf.GetSubject(); });
  Try([&] { Pdf.GetKeywords(); });
  Try([&] { Pdf.GetCreator(); });
  Try([&] { Pdf.GetProducer(); });
  Try([&] { Pdf.GetCreationDate(); });
  Try([&] { Pdf.GetModifiedDate(); });
  Try([&] { Pdf.GetMetaText(u"Trapped"); });
  Try([&] { Pdf.GetViewerPreference(u"Direction"); });
  Try([&] { Pdf.GetPdfVersion(); });
  Try([&] { Pdf.GetPermissions(); });
  Try([&] { Pdf.GetPrintCopies(); });
  Try([&] { Pdf.GetPrintPaperHandling(); });
  Try([&] { Pdf.GetPrintScaling(); });
  Try([&] { Pdf.GetPageMode(); });
  Try([&] { Pdf.GetFormType(); });
  Try([&] { Pdf.GetIsTagged(); });
  Try([&] { Pdf.GetXFA(); });
  Try([&] {
    // The inner Try lets one failing signature leave the rest still read, and the outer one covers
    // a failing count.
    int32_t Count = Bounded(Pdf.GetSignatureCount(), MaxSignatures);
    for (int32_t I = 0; I < Count; ++I)
      Try([&] { Pdf.GetSignature(I); });
  });
}

// The outline, depth first, within one budget of items for the whole tree:
// an outline may loop.
void WalkBookmarks(TFPdf& Pdf, const TBookmarks& Level, int32_t Depth, int32_t& Budget) {
  for (const TBookmark& Bookmark : Level) {
    // The test comes before the decrement, so 48 items are read in all; after that, each level
    // returns at its next item, a looping outline included.
    if (Budget-- <= 0)
      return;
    Try([&] {
      // Depth is checked before the children query, so the walk never asks beyond the deepest
      // level.
      if (Depth < MaxBookmarkDepth && Pdf.GetHasBookmarkChildren(Bookmark))
        WalkBookmarks(Pdf, Pdf.GetBookmarkChildren(Bookmark), Depth + 1, Budget);
    });
  }
}

void ReadNavigation(TFPdf& Pdf) {
  Try([&] {
    TBookmarks Top = Pdf.GetBookmarks();
    int32_t Budget = MaxBookmarks;
    WalkBookmarks(Pdf, Top, 0, Budget);
    // Looks up a title taken from the outline when there is one, and a fixed one otherwise.
    Pdf.GetBookmark(Top.empty() ? Fmx::UnicodeString(u"x") : Top.back().Title);
  });
  Try([&] {
    int32_t Count = Bounded(Pdf.GetDestinationCount(), MaxDestinations);
    for (int32_t I = 0; I < Count; ++I)
      Try([&] {
        TDestination Destination = Pdf.GetDestination(I);
        // Each named destination is looked up again by its own name; unnamed ones are skipped.
        if (!Destination.Name.empty())
          Pdf.GetDestinationByName(Destination.Name);
      });
  });
  // A fixed name that the document need not contain, so the lookup is also tried without a match.
  Try([&] { Pdf.GetDestinationByName(u"missing"); });
}

// A word of the page to search for, so that searches find something.
Fmx::UnicodeString SearchWord(const Fmx::UnicodeString& Text) {
  // The first three characters of the text, for example "Hel" from "Hello"; empty text falls back
  // to "e".
  Fmx::UnicodeString Word = Text.substr(0, 3);
  return Word.empty() ? Fmx::UnicodeString(u"e") : Word;
}

// The text queries both components share, for characters below Count.
template <typename Component> void ReadText(Component& Page, int32_t Count) {
  // Each query has its own Try, so one failing index does not skip the other queries or
  // characters.
  for (int32_t I = 0; I < Count; ++I) {
    Try([&] { Page.GetCharacter(I); });
    Try([&] { Page.GetCharcode(I); });
    Try([&] { Page.GetFontSize(I); });
    Try([&] { Page.GetCharacterOrigin(I); });
    Try([&] { Page.GetCharacterRectangle(I); });
  }
  Try([&] {
    // The count is asked over the same range first, and at most 32 rectangles are then read by
    // index.
    int32_t Rectangles = Bounded(Page.RectangleCount(0, Count), MaxRectangles);
    for (int32_t I = 0; I < Rectangles; ++I)
      Page.GetRectangle(I);
  });
  Fmx::UnicodeString Text;
  // When this raises, Text stays empty and the searches use "e".
  Try([&] { Text = Page.Text(0, Count); });
  // A start below zero, so that the range check is reached.
  Try([&] { Page.Text(-1, 5); });
  Try([&] {
    // Default options, case sensitive with whole word, and consecutive.
    for (TSearchOptions Options : {TSearchOptions{}, TSearchOptions{seCaseSensitive, seWholeWord},
                                   TSearchOptions{seConsecutive}}) {
      // A negative result means no match, and the stepping after it is skipped.
      if (Page.FindFirst(SearchWord(Text), Options, 0, true) < 0)
        continue;
      // Stops at the first negative result or after six steps, then steps back once.
      for (int32_t Step = 0; Step < MaxFindSteps && Page.FindNext() >= 0; ++Step) {
      }
      Page.FindPrevious();
    }
    // An empty pattern, starting at the end of the sampled characters.
    Page.FindFirst(u"", TSearchOptions{}, Count, false);
  });
}

// Objects and images, through the reads both components share.
template <typename Component> void ReadObjects(Component& Page, bool ObjectBitmaps) {
  Try([&] {
    int32_t Count = Bounded(Page.GetObjectCount(), MaxObjects);
    int32_t Bitmaps = 0;
    for (int32_t I = 0; I < Count; ++I) {
      Try([&] { Page.GetObjectHandle(I); });
      Try([&] { Page.GetObjectBounds(I); });
      Try([&] { Page.GetObjectTransparent(I); });
      Try([&] {
        // Short-circuiting counts only image objects and only when ObjectBitmaps is set, so at
        // most three bitmaps are read; the count rises even if the read raises.
        if (ObjectBitmaps && Page.GetObjectType(I) == otImage && Bitmaps++ < MaxImages)
          Page.GetObjectBitmap(I);
      });
    }
  });
  Try([&] {
    Page.GetBitmapCount();
    int32_t Images = Bounded(Page.GetImageCount(), MaxImages);
    for (int32_t I = 0; I < Images; ++I) {
      Try([&] { Page.GetImage(I); });
      // GetBitmap is read only on the image path, so each component gets its bitmaps from one path
      // alone.
      if (!ObjectBitmaps)
        Try([&] { Page.GetBitmap(I); });
    }
  });
}

template <typename Component> void ReadAnnotations(Component& Page) {
  Try([&] {
    int32_t Count = Bounded(Page.GetAnnotationCount(), MaxAnnotations);
    for (int32_t I = 0; I < Count; ++I) {
      // One index serves the annotation and both form field reads.
      Try([&] { Page.GetAnnotation(I); });
      Try([&] { Page.GetFormField(I); });
      Try([&] { Page.GetFormFieldInfo(I); });
    }
  });
  Try([&] { Page.GetFormFieldCount(); });
}

template <typename Component> void ReadLinks(Component& Page) {
  Try([&] {
    // Links are read one by one, then all together.
    int32_t Count = Bounded(Page.GetLinkAnnotationCount(), MaxLinks);
    for (int32_t I = 0; I < Count; ++I)
      Page.GetLinkAnnotation(I);
    Page.GetLinkAnnotations();
  });
  Try([&] {
    int32_t Count = Bounded(Page.GetWebLinkCount(), MaxLinks);
    for (int32_t I = 0; I < Count; ++I)
      Page.GetWebLink(I);
    Page.GetWebLinks();
  });
}

// Closes a field handle that a query hands over.
void CloseField(FPDF_ANNOTATION Field) {
  // A null handle is left alone; any other is closed with PDFium's FPDFPage_CloseAnnot.
  if (Field)
    FPDFPage_CloseAnnot(Field);
}

void ReadPdfPage(TFPdf& Pdf) {
  TPdfRectangle Bounds;
  // If this raises, Bounds keeps its constructed value and the middle point below is taken from
  // that.
  Try([&] { Bounds = Pdf.GetPageBounds(); });
  Try([&] { Pdf.GetPageWidth(); });
  Try([&] { Pdf.GetPageHeight(); });
  Try([&] { Pdf.GetPageRotation(); });
  Try([&] { Pdf.GetTransparent(); });
  Try([&] { Pdf.GetThumbnail(); });
  Try([&] { Pdf.RenderPage(0, 0, RenderSize, RenderSize, ro90, {reAnnotations, reLcd}, 0); });
  Try([&] {
    Pdf.RenderTile(RenderSize / 2, RenderSize / 2, RenderSize / 2, RenderSize / 2, RenderSize,
                   RenderSize, ro0, {reGrayscale, reReverseByteOrder}, 0xFF808080);
  });
  Try([&] {
    double PageX = 0;
    double PageY = 0;
    int32_t DeviceX = 0;
    int32_t DeviceY = 0;
    // Device point (3, 5) goes to page space and back, both ways turned by 270 degrees.
    Pdf.DeviceToPage(3, 5, 0, 0, RenderSize, RenderSize, ro270, PageX, PageY);
    Pdf.PageToDevice(PageX, PageY, 0, 0, RenderSize, RenderSize, ro270, DeviceX, DeviceY);
  });

  int32_t Characters = 0;
  Try([&] { Characters = Bounded(Pdf.GetCharacterCount(), MaxCharacters); });
  ReadText(Pdf, Characters);
  // The page centre, for example 306 by 396 for bounds of 0 to 612 and 0 to 792.
  double MiddleX = (Bounds.Left + Bounds.Right) / 2;
  double MiddleY = (Bounds.Top + Bounds.Bottom) / 2;
  Try([&] { Pdf.TextInRectangle(Bounds); });
  Try([&] { Pdf.CharacterIndexAtPos(MiddleX, MiddleY, 20, 20); });

  // True takes the per-object bitmap path.
  ReadObjects(Pdf, true);
  ReadAnnotations(Pdf);
  ReadLinks(Pdf);
  // These queries take floats, so the double middle is narrowed.
  Try([&] { Pdf.GetFormFieldAt(static_cast<float>(MiddleX), static_cast<float>(MiddleY)); });
  Try([&] { Pdf.GetFormFieldInfoAt(static_cast<float>(MiddleX), static_cast<float>(MiddleY)); });
  Try([&] { Pdf.GetHasFormFieldAt(static_cast<float>(MiddleX), static_cast<float>(MiddleY)); });
  Try([&] {
    // This query hands back a field handle, which has to be closed here.
    CloseField(Pdf.GetFormFieldAtPos(static_cast<float>(MiddleX), static_cast<float>(MiddleY)));
  });
}

void ReadViewPage(TFPdfView& View) {
  Try([&] { View.GetPageBounds(); });
  Try([&] { View.GetPageWidth(); });
  Try([&] { View.GetPageHeight(); });
  Try([&] { View.GetPageRotation(); });
  Try([&] { View.GetPageLabel(); });
  Try([&] { View.GetPageCount(); });
  Try([&] { View.GetTransparent(); });
  Try([&] { View.GetThumbnail(); });
  Try([&] { View.RenderPage(0, 0, RenderSize, RenderSize, ro180, {reNoSmoothText}); });
  Try([&] { View.RenderTile(1, 1, 8, 8, RenderSize, RenderSize, ro0, {}); });
  Try([&] {
    double PageX = 0;
    double PageY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    View.DeviceToPage(7, 9, PageX, PageY);
    View.PageToDevice(PageX, PageY, X, Y);
    // A whole view rectangle, converted to page space and back.
    View.PageToDevice(View.DeviceToPage(Fmx::TRect{0, 0, RenderSize, RenderSize}));
  });

  int32_t Characters = 0;
  Try([&] { Characters = Bounded(View.GetCharacterCount(), MaxCharacters / 4); });
  ReadText(View, Characters);
  // 20 pixels, the centre of the 40 by 40 view.
  constexpr int32_t Middle = RenderSize / 2;
  Try([&] { View.TextInRectangle(0, 0, RenderSize, RenderSize); });
  Try([&] { View.CharacterIndexAtPos(Middle, Middle, 5, 5); });

  // False takes the per-image bitmap path.
  ReadObjects(View, false);
  ReadAnnotations(View);
  ReadLinks(View);
  Try([&] { View.WebLinkAtPos(Middle, Middle); });
  Try([&] { View.LinkAnnotationAtPos(Middle, Middle); });
  Try([&] { View.GetFormFieldAt(Middle, Middle); });
  Try([&] { View.GetFormFieldInfoAt(Middle, Middle); });
  Try([&] { View.GetHasFormFieldAt(Middle, Middle); });
  Try([&] { CloseField(View.GetFormFieldAtPos(Middle, Middle)); });
}

} // namespace

void FuzzDocument(const uint8_t* Data, size_t Size) {
  // The length is passed as int32_t, so larger inputs would wrap and are dropped.
  if (Size > INT32_MAX)
    return;
  // A local, held until the function returns, across every load and render below.
  TFuzzPixelLimit Limit;

  // Pdf and View are given to Owner and never deleted here, so they end with Owner on every
  // return, the early one after a failed load included.
  Fmx::TComponent Owner(nullptr);
  auto* Pdf = new TFPdf(&Owner);
  auto* View = new TFPdfView(&Owner);
  // Sizes the view to match the renders and Middle.
  View->SetBounds(0, 0, RenderSize, RenderSize);
  try {
    Pdf->LoadDocument(Data, static_cast<int32_t>(Size), false);
  } catch (const Fmx::Exception&) {
    // Nothing is queried from a document that does not load.
    return;
  }
  ReadInformation(*Pdf);
  ReadNavigation(*Pdf);

  int32_t Pages = 0;
  // At most four pages; if the count raises, Pages stays 0 and no page is read.
  Try([&] { Pages = Bounded(Pdf->GetPageCount(), MaxPages); });
  // The view gets the document only after the document-wide queries.
  Try([&] { View->SetPdf(Pdf); });
  // Page numbers start at 1.
  for (int32_t Number = 1; Number <= Pages; ++Number) {
    Try([&] { Pdf->GetPageLabel(Number); });
    Try([&] {
      // If the page cannot be set, that page's reads are skipped as one.
      Pdf->SetPageNumber(Number);
      ReadPdfPage(*Pdf);
    });
    Try([&] {
      View->SetPageNumber(Number);
      // The page is set before the view is activated.
      View->SetActive(true);
      ReadViewPage(*View);
    });
  }
  // The view first, then the document: both orders of closing must hold up,
  // and the owner closes whichever is left.
  Try([&] { View->SetActive(false); });
  // A raise while closing is an expected answer too, and whatever stays open is left to Owner.
  Try([&] { Pdf->SetActive(false); });
}

} // namespace VelmontFuzz
