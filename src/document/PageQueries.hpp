// The work of the per-page queries on engine handles, shared by TFPdf (its
// current page) and TFPdfView (its own page). Each caller runs its own guard
// checks first.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Graphics.hpp>
#include <Fmx/System.hpp>

#include "engine/EngineObjects.hpp"

#include <cstdint>
#include <memory>

namespace Velmont::FireMonkey::PDFium::Detail {

// The text inside the rectangle, in page points; empty without asking for it
// when the engine counts nothing there.
Fmx::UnicodeString BoundedText(FPDF_TEXTPAGE TextPage, double Left, double Top, double Right,
                               double Bottom);
// The rectangles that cover Count characters from StartIndex. The engine
// adds the two in 32 bits and stops the process when that overflows; a count
// past the last character means "to the end" to it, so it is cut to fit.
int32_t CountTextRects(FPDF_TEXTPAGE TextPage, int32_t StartIndex, int32_t Count);
// A rectangle of the last CountTextRects; raises "Cannot retrieve rectangle".
TPdfRectangle TextRectangle(FPDF_TEXTPAGE TextPage, int32_t Index);
// Raises "Cannot retrieve character rectangle".
TPdfRectangle CharacterBox(FPDF_TEXTPAGE TextPage, int32_t Index);
// The next (or previous) match's first character, or -1. An empty text
// matches nothing; the engine would look for it for ever.
int32_t SearchStep(FPDF_SCHHANDLE Find, bool Empty, bool Forward);

// Image objects of the page, in page order, asking every object's type.
int32_t CountImages(FPDF_PAGE Page);
// The object index of image ImageIndex, or -1.
int32_t ImageObjectIndex(FPDF_PAGE Page, int32_t ImageIndex);
// Raises "Cannot retrieve data".
TPdfRectangle ObjectBounds(FPDF_PAGEOBJECT Object);
// The object's rendered image, or nullptr when it has none.
std::unique_ptr<Fmx::TBitmap> ObjectBitmap(FPDF_PAGEOBJECT Object);
// Holds an image object's declared pixel size to the framework's pixel
// limit before anything decodes it; an object with no size passes.
void CheckImageSize(FPDF_PAGEOBJECT Object);
// The image's pixels decoded once, straight into a bitmap labelled BGRA with
// full alpha unless the image has its own; raises "Cannot retrieve image data".
std::unique_ptr<Fmx::TBitmap> DecodedImage(FPDF_PAGEOBJECT Object);

// Raises "Cannot retrieve page bounds".
TPdfRectangle PageBounds(FPDF_PAGE Page);
// The embedded thumbnail, or nullptr.
std::unique_ptr<Fmx::TBitmap> Thumbnail(FPDF_PAGE Page);
// Writes the page's content stream; raises "Cannot create page content".
void GeneratePageContent(FPDF_PAGE Page);

// The form field a hit test found, owned; raises "Incorrect position" when it
// found none.
TAnnotationObject RequireFormField(FPDF_ANNOTATION Found);
// Writes the field's value into its dictionary; raises "Cannot set form field
// value".
void WriteFormFieldValue(FPDF_ANNOTATION Field, const Fmx::UnicodeString& Value);

} // namespace Velmont::FireMonkey::PDFium::Detail
