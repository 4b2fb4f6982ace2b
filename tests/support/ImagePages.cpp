/*
 * Builds documents of freely composed pages, plus helpers for image XObjects and for
 * content-stream operators. A test makes ImageXObject values with RgbImage, GrayImage or
 * BilevelImage, optionally wraps them with Deflated, writes a page's content with DrawImage,
 * FillBox, FillBlendedBox and ShowText, and passes the pages to MakeObjectDocument. That function
 * writes each image (and its soft mask) as a stream, names the images /Im1, /Im2 ... in each
 * page's resources, and shares one font and one graphics state among all pages.
 */
#include "support/ImagePages.hpp"

#include "support/PdfWriter.hpp"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace TestSupport {

namespace {

// Entries common to the three image makers.
std::string ImageDictionary(int Width, int Height, const std::string& ColorSpace, int Bits) {
  return "/Width " + std::to_string(Width) + " /Height " + std::to_string(Height) +
         " /ColorSpace /" + ColorSpace + " /BitsPerComponent " + std::to_string(Bits);
}

// Image samples compressed as a PDF's FlateDecode filter reads them. Real
// compression keeps even a huge declared image a small file.
std::string Zlib(const std::string& Data) {
  // compressBound gives a worst-case output size; compress2 rewrites Size with the bytes it used,
  // so the buffer is cut down to that length below.
  uLongf Size = compressBound(static_cast<uLong>(Data.size()));
  std::string Out(Size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(Out.data()), &Size,
                reinterpret_cast<const Bytef*>(Data.data()), static_cast<uLong>(Data.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("cannot compress image samples");
  Out.resize(Size);
  return Out;
}

int AddImage(PdfWriter& Writer, const ImageXObject& Image) {
  std::string Dictionary = "/Type /XObject /Subtype /Image " + Image.Dictionary;
  // The mask's dimensions come from the image's own dictionary text, scanned word by word for
  // /Width and /Height followed by their values, as ImageDictionary writes them.
  if (!Image.SoftMask.empty()) {
    std::istringstream Entries(Image.Dictionary);
    std::string Width, Height;
    for (std::string Word; Entries >> Word;) {
      if (Word == "/Width")
        Entries >> Width;
      else if (Word == "/Height")
        Entries >> Height;
    }
    const int Mask =
        Writer.AddStream("/Type /XObject /Subtype /Image /Width " + Width + " /Height " + Height +
                             " /ColorSpace /DeviceGray /BitsPerComponent 8",
                         Image.SoftMask);
    // Each image gets its own mask stream, referenced by object number.
    Dictionary += " /SMask " + std::to_string(Mask) + " 0 R";
  }
  return Writer.AddStream(Dictionary, Image.Data);
}

} // namespace

ImageXObject RgbImage(int Width, int Height, const std::string& Samples) {
  return {ImageDictionary(Width, Height, "DeviceRGB", 8), Samples, ""};
}

ImageXObject GrayImage(int Width, int Height, const std::string& Samples) {
  return {ImageDictionary(Width, Height, "DeviceGray", 8), Samples, ""};
}

ImageXObject BilevelImage(int Width, int Height, const std::string& Rows) {
  return {ImageDictionary(Width, Height, "DeviceGray", 1) + " /ImageMask false", Rows, ""};
}

ImageXObject Deflated(ImageXObject Image) {
  Image.Dictionary += " /Filter /FlateDecode";
  Image.Data = Zlib(Image.Data);
  return Image;
}

std::string MakeObjectDocument(const std::vector<ObjectPage>& Pages) {
  PdfWriter Writer;
  // Catalog and page tree are reserved because every page's /Parent must name the tree before the
  // tree's /Kids are known.
  const int Catalog = Writer.Reserve();
  const int PageTree = Writer.Reserve();
  const int Font = Writer.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  const int Blend = Writer.AddObject("<< /Type /ExtGState /ca 0.5 /BM /Multiply >>");
  std::string Kids;
  for (const ObjectPage& Page : Pages) {
    std::ostringstream Resources;
    Resources << "<< /Font << /F1 " << Font << " 0 R >> /ExtGState << /GS1 " << Blend
              << " 0 R >> /XObject <<";
    // The names restart at /Im1 on each page, so DrawImage numbers are per page.
    for (size_t I = 0; I < Page.Images.size(); ++I)
      Resources << " /Im" << I + 1 << ' ' << AddImage(Writer, Page.Images[I]) << " 0 R";
    Resources << " >> >>";
    const int Contents = Writer.AddStream("", Page.Content);
    std::ostringstream Dictionary;
    Dictionary << "<< /Type /Page /Parent " << PageTree << " 0 R /MediaBox [0 0 " << Page.Width
               << ' ' << Page.Height << "] /Resources " << Resources.str() << " /Contents "
               << Contents << " 0 R >>";
    Kids += std::to_string(Writer.AddObject(Dictionary.str())) + " 0 R ";
  }
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  Writer.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                                 std::to_string(Pages.size()) + " >>");
  return Writer.Build(Catalog);
}

// The cm matrix scales the unit square the image occupies to Width by Height and moves it to (X,
// Y); q and Q keep that transform from leaking into later operators.
std::string DrawImage(int Number, double X, double Y, double Width, double Height) {
  std::ostringstream Out;
  Out << "q " << Width << " 0 0 " << Height << ' ' << X << ' ' << Y << " cm /Im" << Number
      << " Do Q\n";
  return Out.str();
}

std::string FillBox(double X, double Y, double Width, double Height) {
  std::ostringstream Out;
  // The fill colour is set to pure blue (0 0 1) before the rectangle.
  Out << "0 0 1 rg " << X << ' ' << Y << ' ' << Width << ' ' << Height << " re f\n";
  return Out.str();
}

std::string FillBlendedBox(double X, double Y, double Width, double Height) {
  // The q and Q bracket confines /GS1's half alpha and Multiply blending to this one box.
  return "q /GS1 gs " + FillBox(X, Y, Width, Height) + "Q\n";
}

std::string ShowText(const std::string& Text, double X, double Y) {
  std::ostringstream Out;
  // Text is placed inside the literal string as given, without escaping.
  Out << "BT /F1 12 Tf " << X << ' ' << Y << " Td (" << Text << ") Tj ET\n";
  return Out.str();
}

} // namespace TestSupport
