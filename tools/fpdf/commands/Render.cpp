// fpdf render: pages to image files, in worker processes when there are
// several pages and cores.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "ImageFiles.hpp"
#include "InputDocuments.hpp"
#include "PageWorkers.hpp"
#include "PixelLimit.hpp"
#include "RenderHighlight.hpp"
#include "StandardOutput.hpp"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// What the render command is asked, as given on its command line.
struct RenderCommandOptions {
  DocumentOptions Document;
  std::string Pattern;
  std::string Pages;
  double Dpi = 150;
  std::string Size;
  int Rotate = 0;
  // --options: the render flags by name.
  std::string Flags = "annotations";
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
  int Quality = DefaultJpegQuality;
  bool QualityGiven = false;
  int Jobs = 0;
};

Fmx::TPngCompression ParseCompression(const std::string& Name) {
  if (Name == "best")
    return Fmx::TPngCompression::Best;
  return Name == "default" ? Fmx::TPngCompression::Default : Fmx::TPngCompression::Fast;
}

// The matches to paint, when --highlight asks for them.
std::optional<Highlight> ParseHighlight(const RenderCommandOptions& Options) {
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
Fpdf::Size ImageSize(TFPdf& Pdf, const RenderCommandOptions& Options, const Fpdf::Size& Wanted,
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

// What stays the same from page to page, checked once before any page.
struct RenderPlan {
  TRotation Rotation = ro0;
  TRenderOptions Flags;
  Fmx::TAlphaColor Background = 0;
  Fpdf::Size Wanted;
  std::optional<Tile> Window;
  std::optional<Highlight> Marked;
  ImageSettings Image;
  std::string Pattern;
};

std::unique_ptr<TFPdf> OpenForRender(const RenderCommandOptions& Options) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document, !Options.NoForms);
  // The form layer tints fields as a screen aid to show where to click; a
  // page image shows them as printed.
  if (FPDF_FORMHANDLE Form = Pdf->GetFormHandle())
    FPDF_RemoveFormFieldHighlight(Form);
  return Pdf;
}

// Renders pages of one document one after another. Pages of one size reuse
// the bitmap's memory, and the image writer its buffers, instead of having
// fresh pages mapped, faulted in and zeroed for each.
class PageRenderer {
public:
  PageRenderer(const RenderCommandOptions& Options, const RenderPlan& Plan)
      : FOptions(Options), FPlan(Plan), FWriter(Plan.Image) {}

  const Fmx::TBitmap& Render(TFPdf& Pdf, int32_t Page) {
    Pdf.SetPageNumber(Page);
    Fpdf::Size Image = ImageSize(Pdf, FOptions, FPlan.Wanted, FPlan.Rotation, Page);
    const std::optional<Tile>& Window = FPlan.Window;
    if (Window)
      CheckTile(*Window, Image, FOptions.Tile, Page);
    Fmx::TBitmap* Bitmap = &FBitmap;
    if (FPlan.Marked) {
      FHighlighted = RenderHighlighted(Pdf, Page, Image, Window, FPlan.Rotation, FPlan.Flags,
                                       FPlan.Background, *FPlan.Marked);
      Bitmap = FHighlighted.get();
    } else if (Window) {
      Pdf.RenderTile(Bitmap, Window->X, Window->Y, Window->Width, Window->Height, Image.Width,
                     Image.Height, FPlan.Rotation, FPlan.Flags, FPlan.Background);
    } else {
      Pdf.RenderPage(Bitmap, 0, 0, Image.Width, Image.Height, FPlan.Rotation, FPlan.Flags,
                     FPlan.Background);
    }
    if (!Bitmap || Bitmap->IsEmpty())
      throw std::runtime_error("Cannot render page " + std::to_string(Page));
    return *Bitmap;
  }

  void Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream) { FWriter.Write(Bitmap, Stream); }

  // Renders Page to its file; gives the file's name.
  std::string RenderToFile(TFPdf& Pdf, int32_t Page) {
    const Fmx::TBitmap& Bitmap = Render(Pdf, Page);
    std::string Output = ExpandPattern(FPlan.Pattern, Page);
    // Pages are many files: a new one is not waited for until it is on the disk.
    WriteFileSafely(
        Output, [&](Fmx::TStream& Stream) { Write(Bitmap, Stream); },
        Fmx::TFileSync::WhenReplacing);
    return Output;
  }

private:
  const RenderCommandOptions& FOptions;
  const RenderPlan& FPlan;
  ImageWriter FWriter;
  Fmx::TBitmap FBitmap;
  std::unique_ptr<Fmx::TBitmap> FHighlighted;
};

// Where a person watching standard error sees how far the pages have got:
// the page being rendered and its position.
void ShowProgress(Console& Console, const std::vector<int32_t>& Pages, size_t Position) {
  Console.Err << "\rRendering page " << Pages[Position] << " (" << Position + 1 << " of "
              << Pages.size() << ")" << std::flush;
}

// The failure of one page among several names the page.
[[noreturn]] void RaiseForPage(int32_t Page) {
  try {
    throw;
  } catch (const std::invalid_argument& Error) {
    throw std::invalid_argument(WithPage(Page, Error.what()));
  } catch (const std::exception& Error) {
    throw std::runtime_error(WithPage(Page, DescribeError(Error)));
  }
}

void RunRender(const RenderCommandOptions& Options, Console& Console) {
  CheckRange(Options.Dpi, 1, 2400, "--dpi");
  RenderPlan Plan;
  Plan.Rotation = ParseRotation(Options.Rotate);
  Plan.Flags = ParseRenderOptions(Options.Flags);
  Plan.Background = ParseColor(Options.Background);
  Plan.Wanted = Options.Size.empty() ? Fpdf::Size{} : ParseSize(Options.Size);
  if (!Options.Tile.empty())
    Plan.Window = ParseTile(Options.Tile);
  Plan.Marked = ParseHighlight(Options);
  Plan.Image.Format = ParseImageFormat(Options.Format);
  Plan.Image.Compression = ParseCompression(Options.Compression);
  if (Options.QualityGiven) {
    if (Plan.Image.Format != ImageFormat::Jpg)
      throw std::invalid_argument("--quality is for --format jpg only");
    CheckRange(Options.Quality, 1, 100, "--quality");
    Plan.Image.Quality = Options.Quality;
  }

  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenForRender(Options);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  Plan.Pattern =
      Options.Pattern.empty()
          ? std::filesystem::path(Options.Document.File).stem().string() + "-%d." + Options.Format
          : Options.Pattern;
  // "-" is standard output, which takes one image.
  const bool ToOutput = Plan.Pattern == "-";
  if (ToOutput && Pages.size() != 1)
    throw std::invalid_argument("-o - writes one page to standard output; choose it with --pages");
  if (Pages.size() > 1 && !PatternHasNumber(Plan.Pattern))
    throw std::invalid_argument("the output pattern needs %d for the page number when several "
                                "pages are rendered");
  // Every page's file, before the first is written.
  if (!ToOutput)
    for (int32_t Page : Pages)
      Inputs.RefuseOutput(ExpandPattern(Plan.Pattern, Page));

  // The progress line is for a person watching standard error; the list of
  // files is for whatever reads standard output, unless a person watches it
  // together with the progress line.
  const bool Progress = Console.Terminal && Pages.size() > 1;
  const bool ListFiles = !ToOutput && (!Console.OutTerminal || !Progress);
  const int Workers = WorkersFor(Options.Jobs, Pages.size());
  try {
    if (Workers > 1) {
      // Each worker opens the document for itself: descriptors shared
      // across a fork share their file offsets.
      Pdf.reset();
      // Files are listed in page order, each once it and every page before
      // it are done.
      std::vector<bool> Finished(Pages.size());
      size_t Listed = 0;
      size_t Count = 0;
      auto ListReady = [&](bool All) {
        for (; Listed < Pages.size() && (All || Finished[Listed]); ++Listed)
          if (ListFiles && Finished[Listed])
            Console.Out << ExpandPattern(Plan.Pattern, Pages[Listed]) << '\n';
      };
      if (Progress)
        ShowProgress(Console, Pages, 0);
      try {
        RunInWorkers(
            Pages, Workers,
            [&]() -> PageJob {
              std::shared_ptr<TFPdf> Own = OpenForRender(Options);
              auto Renderer = std::make_shared<PageRenderer>(Options, Plan);
              return [Own, Renderer](int32_t Page) {
                Renderer->RenderToFile(*Own, Page);
                return PageOutput();
              };
            },
            [&](size_t Index, PageOutput&&) {
              Finished[Index] = true;
              ListReady(false);
              RequireOutput(Console.Out);
              if (Progress && ++Count < Pages.size())
                ShowProgress(Console, Pages, Count);
            },
            [&](int32_t Page) { Fmx::RemoveLeftoverTemporaries(Fmx::FromUtf8(ExpandPattern(Plan.Pattern, Page))); });
      } catch (...) {
        // The pages that were written, after the one that failed too.
        ListReady(true);
        throw;
      }
    } else {
      PageRenderer Renderer(Options, Plan);
      for (size_t I = 0; I < Pages.size(); ++I) {
        // A full disk under the list of files stops the pages too.
        RequireOutput(Console.Out);
        if (Progress)
          ShowProgress(Console, Pages, I);
        try {
          if (ToOutput) {
            OutputStream Out(Console.Out);
            Renderer.Write(Renderer.Render(*Pdf, Pages[I]), Out);
            Console.Out.flush();
            continue;
          }
          std::string Output = Renderer.RenderToFile(*Pdf, Pages[I]);
          if (ListFiles)
            Console.Out << Output << '\n';
        } catch (...) {
          if (Pages.size() == 1)
            throw;
          RaiseForPage(Pages[I]);
        }
      }
    }
  } catch (...) {
    // The error's line starts on a line of its own.
    if (Progress)
      Console.Err << '\n';
    throw;
  }
  if (Progress)
    Console.Err << "\rRendered " << Pages.size() << " pages to " << Plan.Pattern << "\n";
}

} // namespace

void AddRenderCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<RenderCommandOptions>();
  CLI::App* Command = App.add_subcommand(
      "render", "Render pages to image files (PNG, JPEG, PPM or PAM), one a page");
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
      ->add_option("--options", Options->Flags,
                   "Render options, comma-separated: annotations, lcd, grayscale, printing, "
                   "no-smooth-text, ...")
      ->capture_default_str();
  Command->add_option("--background", Options->Background, "Background colour, #AARRGGBB")
      ->capture_default_str();
  Command
      ->add_option("--format", Options->Format,
                   "Image format: png, jpg (no alpha: translucent pixels are laid over white), "
                   "ppm (RGB, no alpha), pnm (grey pages as PGM, others as PPM) or pam (RGB "
                   "with alpha)")
      ->check(CLI::IsMember({"png", "jpg", "ppm", "pnm", "pam"}))
      ->capture_default_str();
  CLI::Option* QualityOption = Command->add_option(
      "--quality", Options->Quality,
      "JPEG quality, 1 to 100 (default: " + std::to_string(DefaultJpegQuality) + ")");
  AddJobsOption(*Command, Options->Jobs);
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
  Command->callback([Options, HighlightOption, QualityOption, &Console] {
    Options->HighlightGiven = HighlightOption->count() > 0;
    Options->QualityGiven = QualityOption->count() > 0;
    RunRender(*Options, Console);
  });
}

} // namespace Fpdf
