// Frame times of fpdf-view in a real window under a virtual display:
// scrolling a column of text pages at 150 % in a 1280 x 800 window, each
// frame being the scroll, the paint of what the window shows and its
// presentation; beside it, the raw engine rendering the same number of pixels
// of the same pages, and the processor time of an idle window.
//
// Usage: viewer_frames [FRAMES]
#include "form/ViewerForm.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Fmx.hpp>

#include "support/TextPages.hpp"
#include "support/VirtualDisplay.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 800;
constexpr float Zoom = 1.5f;
// About what smooth scrolling moves a frame at sixty frames a second.
constexpr float ScrollStep = 24;
constexpr int PageCount = 40;

// Dense pages of prose: 10-point Helvetica, 46 lines of about 90 characters.
std::string MakeProse() {
  const std::string Words = "the quick brown fox jumps over a lazy dog while pack my box with "
                            "five dozen liquor jugs and sphinx of black quartz judge my vow ";
  std::vector<std::vector<std::string>> Pages(PageCount);
  size_t Offset = 0;
  for (auto& Lines : Pages)
    for (int Line = 0; Line < 46; ++Line) {
      std::string Text;
      while (Text.size() < 90) {
        Text += Words[Offset % Words.size()];
        ++Offset;
      }
      Lines.push_back(Text);
    }
  TestSupport::TextLayout Layout;
  Layout.FontSize = 10;
  return TestSupport::MakeTextDocument(Pages, Layout);
}

double Microseconds(std::chrono::steady_clock::duration Duration) {
  return std::chrono::duration<double, std::micro>(Duration).count();
}

// The median and the 99th percentile (nearest rank), in milliseconds.
void Report(const char* What, std::vector<double> Times) {
  std::sort(Times.begin(), Times.end());
  auto Rank = [&](double Fraction) {
    size_t Index = static_cast<size_t>(Fraction * static_cast<double>(Times.size()));
    return Times[std::min(Index, Times.size() - 1)] / 1000;
  };
  std::printf("%-34s median %6.2f ms   p99 %6.2f ms   max %6.2f ms   (%zu frames)\n", What,
              Rank(0.5), Rank(0.99), Times.back() / 1000, Times.size());
}

// What the engine alone does for a frame: the window's worth of pixels of
// the page at the same scale, rendered into a bitmap of the window's size.
std::vector<double> RawEngineFrames(const std::string& Document, int Frames, float Scale) {
  std::vector<double> Times;
  FPDF_DOCUMENT Handle =
      FPDF_LoadMemDocument(Document.data(), static_cast<int>(Document.size()), nullptr);
  const int Width = static_cast<int>(WindowWidth * Scale);
  const int Height = static_cast<int>(WindowHeight * Scale);
  const int PageWidth = static_cast<int>(612 * Zoom * Scale);
  const int PageHeight = static_cast<int>(792 * Zoom * Scale);
  float Top = 0;
  for (int Frame = 0; Frame < Frames; ++Frame, Top += ScrollStep * Scale) {
    const int PageIndex = static_cast<int>(Top) / PageHeight % PageCount;
    const auto Start = std::chrono::steady_clock::now();
    FPDF_PAGE Page = FPDF_LoadPage(Handle, PageIndex);
    FPDF_BITMAP Bitmap = FPDFBitmap_Create(Width, Height, 0);
    FPDFBitmap_FillRect(Bitmap, 0, 0, Width, Height, 0xFFFFFFFF);
    FPDF_RenderPageBitmap(Bitmap, Page, (Width - PageWidth) / 2,
                          -(static_cast<int>(Top) % PageHeight), PageWidth, PageHeight, 0,
                          FPDF_REVERSE_BYTE_ORDER);
    FPDFBitmap_Destroy(Bitmap);
    FPDF_ClosePage(Page);
    Times.push_back(Microseconds(std::chrono::steady_clock::now() - Start));
  }
  FPDF_CloseDocument(Handle);
  return Times;
}

// Processor time over wall time while the loop waits with nothing to do.
double IdleProcessorShare(int Milliseconds) {
  Fmx::TTimer Stop(nullptr);
  Stop.SetInterval(static_cast<uint32_t>(Milliseconds));
  Stop.SetOnTimer([](Fmx::TObject*) { Fmx::Application().Terminate(); });
  auto Cpu = [] {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_utime.tv_sec * 1e6 + Usage.ru_utime.tv_usec + Usage.ru_stime.tv_sec * 1e6 +
           Usage.ru_stime.tv_usec;
  };
  const double CpuBefore = Cpu();
  const auto Start = std::chrono::steady_clock::now();
  Fmx::Application().Run();
  const double Wall = Microseconds(std::chrono::steady_clock::now() - Start);
  return (Cpu() - CpuBefore) / Wall * 100;
}

} // namespace

int main(int argc, char** argv) {
  const int Frames = argc > 1 ? std::clamp(std::atoi(argv[1]), 10, 100000) : 600;
  if (const std::string Error = TestSupport::StartVirtualDisplay(); !Error.empty()) {
    std::fprintf(stderr, "viewer_frames: Xvfb could not start: %s\n", Error.c_str());
    return 1;
  }
  const std::string Document = MakeProse();
  const std::filesystem::path File = std::filesystem::temp_directory_path() /
                                     ("viewer-frames-" + std::to_string(getpid()) + ".pdf");
  std::ofstream(File, std::ios::binary)
      .write(Document.data(), static_cast<std::streamsize>(Document.size()));

  int Status = 0;
  {
    FpdfView::TViewerForm Form(nullptr);
    Form.SetClientWidth(WindowWidth);
    Form.SetClientHeight(WindowHeight);
    Fmx::TWindowHost Host(Form);
    if (!Form.OpenFile(Fmx::FromUtf8(File.string()))) {
      std::fprintf(stderr, "viewer_frames: %s\n",
                   Fmx::ToUtf8(Form.GetMessageBar().GetText()).c_str());
      Status = 1;
    } else {
      // The document view's percent: 75 % is a unit a point.
      Form.GetPages().SetZoom(Zoom * 75);
      Fmx::Application().ProcessMessages();
      std::vector<double> FrameTimes, PaintTimes;
      const uint64_t FirstFrame = Host.GetFrameCount();
      for (int Frame = 0; Frame < Frames; ++Frame) {
        const auto Start = std::chrono::steady_clock::now();
        const Fmx::TPointF At = Form.GetPages().GetViewportPosition();
        Form.GetPages().SetViewportPosition({At.X, At.Y + ScrollStep});
        Fmx::Application().ProcessMessages();
        FrameTimes.push_back(Microseconds(std::chrono::steady_clock::now() - Start));
        PaintTimes.push_back(static_cast<double>(Host.GetLastFrameMicroseconds()));
      }
      std::printf("window %d x %d at scale %.2f, zoom %.0f %%, %.0f units a frame, %llu frames "
                  "presented\n",
                  WindowWidth, WindowHeight, static_cast<double>(Host.GetScale()),
                  Form.GetPages().GetZoom(), static_cast<double>(ScrollStep),
                  static_cast<unsigned long long>(Host.GetFrameCount() - FirstFrame));
      Report("frame (scroll, paint, present)", FrameTimes);
      Report("paint and present", PaintTimes);
      Report("raw engine, same pixels", RawEngineFrames(Document, Frames, Host.GetScale()));
      std::printf("idle window: %.2f %% of a core over 3 s\n", IdleProcessorShare(3000));
    }
  }
  std::filesystem::remove(File);
  return Status;
}
