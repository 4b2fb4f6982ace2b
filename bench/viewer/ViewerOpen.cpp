// Opening a long document in fpdf-view, in a real 1280 x 800 window under a
// virtual display: the time from the start of opening to the first frame
// presented that shows page 1, and the process memory after it (resident
// and peak), for a short and a 5,000-page document of the same pages;
// beside it, the raw engine doing the same work: opening the document,
// reading every page's size and rendering page 1 at the same size. Each
// opening runs in a process of its own, so that the memory is that
// document's alone.
//
// Two pairs: pages of text made here (311 and 5,000), and the gnuplot
// manual (311 pages) with a 5,000-page document qpdf makes from its pages.
// The second needs the Debian packages gnuplot-doc and qpdf (as root:
// apt-get install gnuplot-doc qpdf); without them it is skipped, saying so.
//
// Usage: viewer_open [RUNS]
#include "form/ViewerForm.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Fmx.hpp>

#include "support/TextPages.hpp"
#include "support/VirtualDisplay.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 800;
constexpr int LongPageCount = 5000;
constexpr int ShortPageCount = 311;
// Where Debian has put the manual, uncompressed or not.
constexpr std::array ManualPaths{
    "/usr/share/doc/gnuplot-doc/gnuplot.pdf", "/usr/share/doc/gnuplot-doc/gnuplot.pdf.gz",
    "/usr/share/doc/gnuplot/gnuplot.pdf", "/usr/share/doc/gnuplot/gnuplot.pdf.gz"};

struct TOpening {
  double Milliseconds = 0;
  double ResidentMb = 0;
  double PeakMb = 0;
};

double MillisecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
      .count();
}

double ResidentMb() {
  long Size = 0, Resident = 0;
  if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(Statm, "%ld %ld", &Size, &Resident) != 2)
      Resident = 0;
    std::fclose(Statm);
  }
  return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576;
}

double PeakMb() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return static_cast<double>(Usage.ru_maxrss) / 1024;
}

// In the child: opens File in the viewer's window and serves the loop until
// a frame showing page 1 is presented. Prints "milliseconds resident peak".
int MeasureOpening(const std::string& File) {
  FpdfView::TViewerForm Form(nullptr);
  Form.SetClientWidth(WindowWidth);
  Form.SetClientHeight(WindowHeight);
  Fmx::TWindowHost Host(Form);
  // The empty window first, so that only the document is timed.
  while (Host.GetFrameCount() == 0)
    Fmx::Application().ProcessMessages();
  const uint64_t Before = Host.GetFrameCount();
  // Page 1 drawn, told by the paint hook after the viewer's own.
  bool PageOnePainted = false;
  const auto Highlights = Form.GetPages().GetOnPaintPage();
  Form.GetPages().SetOnPaintPage([&](Fmx::TObject* Sender,
                                     Velmont::FireMonkey::PDFium::TFPdfView* View, int32_t Page,
                                     Fmx::TCanvas* Canvas) {
    if (Highlights)
      Highlights(Sender, View, Page, Canvas);
    PageOnePainted = PageOnePainted || Page == 1;
  });
  const auto Start = std::chrono::steady_clock::now();
  if (!Form.OpenFile(Fmx::FromUtf8(File))) {
    std::fprintf(stderr, "viewer_open: %s\n", Fmx::ToUtf8(Form.GetMessageBar().GetText()).c_str());
    return 1;
  }
  auto ShowsPageOne = [&] { return Host.GetFrameCount() > Before && PageOnePainted; };
  while (!ShowsPageOne())
    Fmx::Application().ProcessMessages();
  const double Elapsed = MillisecondsSince(Start);
  std::printf("%.3f %.3f %.3f\n", Elapsed, ResidentMb(), PeakMb());
  return 0;
}

// Runs Arguments (a program found on the path) and returns what it wrote on
// its standard output, or nothing when it could not run or failed.
std::optional<std::string> RunProgram(const std::vector<std::string>& Arguments, bool KeepOutput) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0)
    return std::nullopt;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
  if (!KeepOutput)
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> Argv;
  std::vector<std::string> Copies = Arguments;
  for (std::string& Argument : Copies)
    Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  pid_t Child = -1;
  const int Spawned = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  close(Pipe[1]);
  std::string Output;
  if (Spawned == 0) {
    char Buffer[4096];
    ssize_t Got = 0;
    while ((Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0 || (Got < 0 && errno == EINTR))
      if (Got > 0)
        Output.append(Buffer, static_cast<size_t>(Got));
  }
  close(Pipe[0]);
  if (Spawned != 0)
    return std::nullopt;
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
    return std::nullopt;
  return Output;
}

// The raw engine's share of an opening: the document opened, every page's
// size read, page 1 loaded and rendered at the width the viewer gives it.
// Prints what MeasureOpening prints.
int MeasureRawEngine(const std::string& File) {
  FPDF_InitLibrary();
  const auto Start = std::chrono::steady_clock::now();
  FPDF_DOCUMENT Document = FPDF_LoadDocument(File.c_str(), nullptr);
  if (!Document)
    return 1;
  for (int Index = 0; Index < FPDF_GetPageCount(Document); ++Index) {
    FS_SIZEF Size{};
    FPDF_GetPageSizeByIndexF(Document, Index, &Size);
  }
  FPDF_PAGE Page = FPDF_LoadPage(Document, 0);
  if (!Page)
    return 1;
  const int Width = WindowWidth - 40;
  const int Height = static_cast<int>(Width * FPDF_GetPageHeightF(Page) / FPDF_GetPageWidthF(Page));
  FPDF_BITMAP Bitmap = FPDFBitmap_Create(Width, Height, 0);
  FPDFBitmap_FillRect(Bitmap, 0, 0, Width, Height, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(Bitmap, Page, 0, 0, Width, Height, 0, FPDF_ANNOT);
  const double Elapsed = MillisecondsSince(Start);
  std::printf("%.3f %.3f %.3f\n", Elapsed, ResidentMb(), PeakMb());
  FPDFBitmap_Destroy(Bitmap);
  FPDF_ClosePage(Page);
  FPDF_CloseDocument(Document);
  FPDF_DestroyLibrary();
  return 0;
}

// The median of Runs openings of File, each in a new process started with
// Mode (--viewer or --engine).
std::optional<TOpening> MeasureInChildren(const char* Mode, const std::filesystem::path& File,
                                          int Runs) {
  std::vector<TOpening> Openings;
  for (int Run = 0; Run < Runs; ++Run) {
    const std::optional<std::string> Output = RunProgram(
        {std::filesystem::read_symlink("/proc/self/exe").string(), Mode, File.string()}, true);
    TOpening Opening;
    if (!Output || std::sscanf(Output->c_str(), "%lf %lf %lf", &Opening.Milliseconds,
                               &Opening.ResidentMb, &Opening.PeakMb) != 3)
      return std::nullopt;
    Openings.push_back(Opening);
  }
  std::sort(Openings.begin(), Openings.end(),
            [](const TOpening& A, const TOpening& B) { return A.Milliseconds < B.Milliseconds; });
  return Openings[Openings.size() / 2];
}

int PageCountOf(const std::filesystem::path& File) {
  FPDF_DOCUMENT Document = FPDF_LoadDocument(File.c_str(), nullptr);
  if (!Document)
    return 0;
  const int Count = FPDF_GetPageCount(Document);
  FPDF_CloseDocument(Document);
  return Count;
}

bool Report(const char* Title, const std::filesystem::path& Short,
            const std::filesystem::path& Long, int Runs) {
  struct TRow {
    int Pages;
    std::optional<TOpening> Viewer, Engine;
  };
  std::vector<TRow> Rows;
  for (const std::filesystem::path& File : {Short, Long})
    Rows.push_back({PageCountOf(File), MeasureInChildren("--viewer", File, Runs),
                    MeasureInChildren("--engine", File, Runs)});
  for (const TRow& Row : Rows)
    if (!Row.Viewer || !Row.Engine) {
      std::fprintf(stderr, "viewer_open: %s: an opening failed\n", Title);
      return false;
    }
  std::printf("%s\n", Title);
  for (const TRow& Row : Rows)
    std::printf("  %5d pages: viewer %7.1f ms to the first frame with page 1, resident %5.1f MB, "
                "peak %5.1f MB; raw engine %6.1f ms, resident %5.1f MB\n",
                Row.Pages, Row.Viewer->Milliseconds, Row.Viewer->ResidentMb, Row.Viewer->PeakMb,
                Row.Engine->Milliseconds, Row.Engine->ResidentMb);
  const TOpening& A = *Rows[0].Viewer;
  const TOpening& B = *Rows[1].Viewer;
  std::printf("  long - short: viewer %+.1f ms, raw engine %+.1f ms; viewer's memory long / "
              "short: resident %.2fx, peak %.2fx (the raw engine's grows by %.1f MB, the "
              "viewer's by %.1f MB)\n",
              B.Milliseconds - A.Milliseconds,
              Rows[1].Engine->Milliseconds - Rows[0].Engine->Milliseconds,
              B.ResidentMb / A.ResidentMb, B.PeakMb / A.PeakMb,
              Rows[1].Engine->ResidentMb - Rows[0].Engine->ResidentMb, B.ResidentMb - A.ResidentMb);
  return true;
}

std::string TextPagesDocument(int Count) {
  std::vector<std::vector<std::string>> Pages;
  for (int Page = 1; Page <= Count; ++Page)
    Pages.push_back({"Page " + std::to_string(Page), "the quick brown fox jumps over a lazy dog"});
  return TestSupport::MakeTextDocument(Pages);
}

void WriteFile(const std::filesystem::path& File, const std::string& Bytes) {
  std::ofstream(File, std::ios::binary)
      .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

// The manual as a plain PDF in Folder; empty when the package is missing.
std::filesystem::path FindManual(const std::filesystem::path& Folder) {
  for (const char* Candidate : ManualPaths) {
    const std::filesystem::path Path = Candidate;
    if (!std::filesystem::exists(Path))
      continue;
    if (Path.extension() != ".gz")
      return Path;
    const std::filesystem::path Plain = Folder / "gnuplot.pdf";
    gzFile In = gzopen(Path.c_str(), "rb");
    if (!In)
      continue;
    std::string Bytes;
    char Buffer[65536];
    int Got = 0;
    while ((Got = gzread(In, Buffer, sizeof Buffer)) > 0)
      Bytes.append(Buffer, static_cast<size_t>(Got));
    const bool Complete = Got == 0;
    gzclose(In);
    if (!Complete)
      continue;
    WriteFile(Plain, Bytes);
    return Plain;
  }
  return {};
}

// qpdf puts the manual's pages one after the other until there are Count.
bool RepeatPages(const std::filesystem::path& Manual, int ManualPages, int Count,
                 const std::filesystem::path& Output) {
  std::vector<std::string> Arguments = {"qpdf", "--empty", "--pages"};
  for (int Done = 0; Done < Count; Done += ManualPages) {
    Arguments.push_back(Manual.string());
    Arguments.push_back(Count - Done >= ManualPages ? "1-z" : "1-" + std::to_string(Count - Done));
  }
  Arguments.push_back("--");
  Arguments.push_back(Output.string());
  return RunProgram(Arguments, false).has_value();
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--viewer") == 0)
    return MeasureOpening(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--engine") == 0)
    return MeasureRawEngine(argv[2]);
  const int Runs = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 50) : 3;
  if (const std::string Error = TestSupport::StartVirtualDisplay(); !Error.empty()) {
    std::fprintf(stderr, "viewer_open: Xvfb could not start: %s\n", Error.c_str());
    return 1;
  }
  // For counting pages here; each measurement starts the engine anew.
  FPDF_InitLibrary();
  const std::filesystem::path Folder =
      std::filesystem::temp_directory_path() / ("viewer-open-" + std::to_string(getpid()));
  std::filesystem::create_directories(Folder);
  std::printf("window %d x %d, median of %d openings each\n", WindowWidth, WindowHeight, Runs);
  bool Ok = true;

  const std::filesystem::path ShortText = Folder / "text-311.pdf";
  const std::filesystem::path LongText = Folder / "text-5000.pdf";
  WriteFile(ShortText, TextPagesDocument(ShortPageCount));
  WriteFile(LongText, TextPagesDocument(LongPageCount));
  Ok = Report("pages of text made here", ShortText, LongText, Runs) && Ok;

  const std::filesystem::path Manual = FindManual(Folder);
  const int ManualPages = Manual.empty() ? 0 : PageCountOf(Manual);
  const std::filesystem::path LongManual = Folder / "gnuplot-5000.pdf";
  if (ManualPages <= 0)
    std::printf("gnuplot manual: skipped, it is not installed (as root: apt-get install "
                "gnuplot-doc qpdf)\n");
  else if (!RepeatPages(Manual, ManualPages, LongPageCount, LongManual))
    std::printf("gnuplot manual: skipped, qpdf could not make the long document (as root: "
                "apt-get install qpdf)\n");
  else
    Ok = Report("the gnuplot manual, and its pages repeated by qpdf", Manual, LongManual, Runs) &&
         Ok;

  std::filesystem::remove_all(Folder);
  FPDF_DestroyLibrary();
  return Ok ? 0 : 1;
}
