// fpdf render: pages to PNG files.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct RenderOptions {
  DocumentOptions Document;
  std::string Pattern;
  std::string Pages;
  double Dpi = 150;
  std::string Size;
  int Rotate = 0;
  std::string Options = "annotations";
  std::string Background = "#FFFFFFFF";
  std::string Tile;
};

// The page image's size in pixels at the chosen resolution, turned with the
// page when it is rotated by a quarter.
Fpdf::Size ImageSize(TFPdf& Pdf, const RenderOptions& Options, TRotation Rotation) {
  if (!Options.Size.empty())
    return ParseSize(Options.Size);
  auto Pixels = [&](double Points) {
    return static_cast<int32_t>(std::lround(PointsToPixels(Points, Options.Dpi)));
  };
  Fpdf::Size Image{Pixels(Pdf.GetPageWidth()), Pixels(Pdf.GetPageHeight())};
  if (Rotation == ro90 || Rotation == ro270)
    std::swap(Image.Width, Image.Height);
  return Image;
}

void RunRender(const RenderOptions& Options, Console& Console) {
  if (Options.Dpi <= 0 || Options.Dpi > 2400)
    throw std::invalid_argument("--dpi must lie between 1 and 2400");
  TRotation Rotation = ParseRotation(Options.Rotate);
  TRenderOptions Flags = ParseRenderOptions(Options.Options);
  Fmx::TAlphaColor Background = ParseColor(Options.Background);

  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  std::string Pattern =
      Options.Pattern.empty()
          ? std::filesystem::path(Options.Document.File).stem().string() + "-%d.png"
          : Options.Pattern;
  if (Pages.size() > 1 && !PatternHasNumber(Pattern))
    throw std::invalid_argument("the output pattern needs %d for the page number when several "
                                "pages are rendered");

  bool ShowProgress = Console.Terminal && Pages.size() > 1;
  for (size_t I = 0; I < Pages.size(); ++I) {
    if (ShowProgress)
      Console.Err << "\rRendering page " << Pages[I] << " (" << I + 1 << " of " << Pages.size()
                  << ")" << std::flush;
    Pdf->SetPageNumber(Pages[I]);
    Fpdf::Size Image = ImageSize(*Pdf, Options, Rotation);
    std::unique_ptr<Fmx::TBitmap> Bitmap;
    if (Options.Tile.empty()) {
      Bitmap = Pdf->RenderPage(0, 0, Image.Width, Image.Height, Rotation, Flags, Background);
    } else {
      Tile Window = ParseTile(Options.Tile);
      Bitmap = Pdf->RenderTile(Window.X, Window.Y, Window.Width, Window.Height, Image.Width,
                               Image.Height, Rotation, Flags, Background);
    }
    std::string Output = ExpandPattern(Pattern, Pages[I]);
    Bitmap->SaveToFile(Fmx::FromUtf8(Output));
    if (!ShowProgress)
      Console.Out << Output << '\n';
  }
  if (ShowProgress)
    Console.Err << "\rRendered " << Pages.size() << " pages to " << Pattern << "\n";
}

} // namespace

void AddRenderCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<RenderOptions>();
  CLI::App* Command = App.add_subcommand("render", "Render pages to PNG files, one a page");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Pattern,
                      "Output file pattern; %d (or %03d) stands for the page number "
                      "(default: FILE's name with -%d.png)");
  Command->add_option("--pages", Options->Pages, "Pages to render, e.g. 1,3,5-7 (default: all)");
  auto* Dpi = Command->add_option("--dpi", Options->Dpi, "Resolution in dots per inch")
                  ->capture_default_str();
  Command->add_option("--size", Options->Size, "Page image size in pixels, WIDTHxHEIGHT")
      ->excludes(Dpi);
  Command->add_option("--rotate", Options->Rotate, "Rotation clockwise: 0, 90, 180 or 270")
      ->capture_default_str();
  Command
      ->add_option("--options", Options->Options,
                   "Render options, comma-separated: annotations, lcd, grayscale, printing, "
                   "no-smooth-text, ...")
      ->capture_default_str();
  Command->add_option("--background", Options->Background, "Background colour, #AARRGGBB")
      ->capture_default_str();
  Command->add_option("--tile", Options->Tile,
                      "Render only the window X,Y,WIDTH,HEIGHT of the page image");
  Command->callback([Options, &Console] { RunRender(*Options, Console); });
}

} // namespace Fpdf
