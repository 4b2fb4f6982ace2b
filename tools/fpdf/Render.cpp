// fpdf render: pages to PNG files.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "Highlight.hpp"
#include "ImageFiles.hpp"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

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
  std::string Highlight;
  bool HighlightGiven = false;
  bool CaseSensitive = false;
  bool WholeWord = false;
  std::string HighlightColor = "#80FFFF00";
  bool NoForms = false;
  std::string Compression = "fast";
  std::string Format = "png";
};

Fmx::TPngCompression ParseCompression(const std::string& Name) {
  if (Name == "best")
    return Fmx::TPngCompression::Best;
  return Name == "default" ? Fmx::TPngCompression::Default : Fmx::TPngCompression::Fast;
}

// The matches to paint, when --highlight asks for them.
std::optional<Highlight> ParseHighlight(const RenderOptions& Options) {
  if (!Options.HighlightGiven)
    return std::nullopt;
  if (Options.Highlight.empty())
    throw std::invalid_argument("the text to highlight is empty");
  Highlight Wanted;
  Wanted.Text = Options.Highlight;
  if (Options.CaseSensitive)
    Wanted.Options << seCaseSensitive;
  if (Options.WholeWord)
    Wanted.Options << seWholeWord;
  try {
    Wanted.Color = ParseColor(Options.HighlightColor);
  } catch (const std::invalid_argument& Error) {
    throw std::invalid_argument(std::string("--highlight-color: ") + Error.what());
  }
  return Wanted;
}

// Whole pixels for a length, at least one: a page smaller than a pixel still
// makes a page image.
int32_t ToPixels(double Length, int32_t Page) {
  double Rounded = std::round(Length);
  // Written so that NaN fails too.
  if (!(Rounded <= std::numeric_limits<int32_t>::max()))
    throw std::invalid_argument("page " + std::to_string(Page) +
                                " is too large for a page image at this size");
  return Rounded >= 1 ? static_cast<int32_t>(Rounded) : 1;
}

// The page image's size in pixels: the page's size at the chosen resolution,
// or --size, whose missing side keeps the page's aspect ratio. Both turn with
// the page when it is rotated by a quarter.
Fpdf::Size ImageSize(TFPdf& Pdf, const RenderOptions& Options, const Fpdf::Size& Wanted,
                     TRotation Rotation, int32_t Page) {
  double Width = Pdf.GetPageWidth();
  double Height = Pdf.GetPageHeight();
  if (Rotation == ro90 || Rotation == ro270)
    std::swap(Width, Height);
  if (Options.Size.empty())
    return {ToPixels(PointsToPixels(Width, Options.Dpi), Page),
            ToPixels(PointsToPixels(Height, Options.Dpi), Page)};
  if (Wanted.Width > 0 && Wanted.Height > 0)
    return Wanted;
  if (Wanted.Width > 0)
    return {Wanted.Width, ToPixels(Wanted.Width * Height / Width, Page)};
  return {ToPixels(Wanted.Height * Width / Height, Page), Wanted.Height};
}

// A tile must show some of the page image. Sums in 64 bits: an offset near
// the ends of the 32-bit range must not wrap round onto the image.
void CheckTile(const Tile& Window, const Fpdf::Size& Image, const std::string& Text, int32_t Page) {
  auto Overlaps = [](int64_t Start, int64_t Length, int64_t Extent) {
    return Start < Extent && Start + Length > 0;
  };
  if (!Overlaps(Window.X, Window.Width, Image.Width) ||
      !Overlaps(Window.Y, Window.Height, Image.Height))
    throw std::invalid_argument("--tile " + Text + " lies outside the " +
                                std::to_string(Image.Width) + 'x' + std::to_string(Image.Height) +
                                " page image of page " + std::to_string(Page));
}

void RunRender(const RenderOptions& Options, Console& Console) {
  CheckRange(Options.Dpi, 1, 2400, "--dpi");
  TRotation Rotation = ParseRotation(Options.Rotate);
  TRenderOptions Flags = ParseRenderOptions(Options.Options);
  Fmx::TAlphaColor Background = ParseColor(Options.Background);
  Fpdf::Size Wanted = Options.Size.empty() ? Fpdf::Size{} : ParseSize(Options.Size);
  std::optional<Tile> Window;
  if (!Options.Tile.empty())
    Window = ParseTile(Options.Tile);
  std::optional<Highlight> Marked = ParseHighlight(Options);

  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document, !Options.NoForms);
  // The form layer tints fields as a screen aid to show where to click; a
  // page image shows them as printed.
  if (FPDF_FORMHANDLE Form = Pdf->GetFormHandle())
    FPDF_RemoveFormFieldHighlight(Form);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  const ImageFormat Format = ParseImageFormat(Options.Format);
  std::string Pattern =
      Options.Pattern.empty()
          ? std::filesystem::path(Options.Document.File).stem().string() + "-%d." + Options.Format
          : Options.Pattern;
  // "-" is standard output, which takes one image.
  const bool ToOutput = Pattern == "-";
  if (ToOutput && Pages.size() != 1)
    throw std::invalid_argument("-o - writes one page to standard output; choose it with --pages");
  if (Pages.size() > 1 && !PatternHasNumber(Pattern))
    throw std::invalid_argument("the output pattern needs %d for the page number when several "
                                "pages are rendered");

  // The progress line is for a person watching standard error; the list of
  // files is for whatever reads standard output, unless a person watches it
  // together with the progress line.
  bool ShowProgress = Console.Terminal && Pages.size() > 1;
  bool ListFiles = !ToOutput && (!Console.OutTerminal || !ShowProgress);
  const Fmx::TPngCompression Compression = ParseCompression(Options.Compression);
  // One bitmap for every page: pages of one size reuse its memory instead of
  // having fresh pages mapped, faulted in and zeroed for each.
  auto Reused = std::make_unique<Fmx::TBitmap>();
  try {
    for (size_t I = 0; I < Pages.size(); ++I) {
      if (ShowProgress)
        Console.Err << "\rRendering page " << Pages[I] << " (" << I + 1 << " of " << Pages.size()
                    << ")" << std::flush;
      Pdf->SetPageNumber(Pages[I]);
      Fpdf::Size Image = ImageSize(*Pdf, Options, Wanted, Rotation, Pages[I]);
      std::unique_ptr<Fmx::TBitmap> Highlighted;
      Fmx::TBitmap* Bitmap = Reused.get();
      if (Window)
        CheckTile(*Window, Image, Options.Tile, Pages[I]);
      if (Marked) {
        Highlighted =
            RenderHighlighted(*Pdf, Pages[I], Image, Window, Rotation, Flags, Background, *Marked);
        Bitmap = Highlighted.get();
      } else if (Window) {
        Pdf->RenderTile(Bitmap, Window->X, Window->Y, Window->Width, Window->Height, Image.Width,
                        Image.Height, Rotation, Flags, Background);
      } else {
        Pdf->RenderPage(Bitmap, 0, 0, Image.Width, Image.Height, Rotation, Flags, Background);
      }
      if (!Bitmap || Bitmap->IsEmpty())
        throw std::runtime_error("Cannot render page " + std::to_string(Pages[I]));
      if (ToOutput) {
        OutputStream Out(Console.Out);
        WriteImage(*Bitmap, Format, Compression, Out);
        Console.Out.flush();
        continue;
      }
      std::string Output = ExpandPattern(Pattern, Pages[I]);
      WriteFileSafely(
          Output, [&](Fmx::TStream& Stream) { WriteImage(*Bitmap, Format, Compression, Stream); });
      if (ListFiles)
        Console.Out << Output << '\n';
    }
  } catch (...) {
    // The error's line starts on a line of its own.
    if (ShowProgress)
      Console.Err << '\n';
    throw;
  }
  if (ShowProgress)
    Console.Err << "\rRendered " << Pages.size() << " pages to " << Pattern << "\n";
}

} // namespace

void AddRenderCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<RenderOptions>();
  CLI::App* Command =
      App.add_subcommand("render", "Render pages to image files (PNG, PPM or PAM), one a page");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Pattern,
                      "Output file pattern; %d (or %03d) stands for the page number "
                      "(default: FILE's name with -%d.png); - writes one page to standard output");
  Command->add_option("--pages", Options->Pages,
                      "Pages to render, e.g. 1,3,5-7 or 5- (default: all)");
  auto* Dpi = Command->add_option("--dpi", Options->Dpi, "Resolution in dots per inch, 1 to 2400")
                  ->capture_default_str();
  Command
      ->add_option("--size", Options->Size,
                   "Page image size in pixels, WIDTHxHEIGHT; WIDTHx or xHEIGHT keeps the page's "
                   "aspect ratio")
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
  Command
      ->add_option("--format", Options->Format,
                   "Image format: png, ppm (RGB, no alpha) or pam (RGB with alpha)")
      ->check(CLI::IsMember({"png", "ppm", "pam"}))
      ->capture_default_str();
  Command
      ->add_option("--compression", Options->Compression,
                   "PNG compression: fast (the quickest, files somewhat larger), default or best")
      ->check(CLI::IsMember({"fast", "default", "best"}))
      ->capture_default_str();
  Command->add_flag("--no-forms", Options->NoForms,
                    "Leave out the form fields: the engine draws them only with its form layer");
  Command->add_option("--tile", Options->Tile,
                      "Render only the window X,Y,WIDTH,HEIGHT of the page image");
  CLI::Option* HighlightOption =
      Command->add_option("--highlight", Options->Highlight,
                          "Paint every match of TEXT over the page image, as search finds it");
  HighlightOption->type_name("TEXT");
  Command
      ->add_flag("--case", Options->CaseSensitive, "Highlight: match upper and lower case exactly")
      ->needs(HighlightOption);
  Command->add_flag("--whole-word", Options->WholeWord, "Highlight: match whole words only")
      ->needs(HighlightOption);
  Command
      ->add_option("--highlight-color", Options->HighlightColor,
                   "Colour of the highlight, #AARRGGBB; translucent lets the text show through")
      ->capture_default_str()
      ->needs(HighlightOption);
  Command->callback([Options, HighlightOption, &Console] {
    Options->HighlightGiven = HighlightOption->count() > 0;
    RunRender(*Options, Console);
  });
}

} // namespace Fpdf
