// fpdf-view against mupdf under a hand's load. Both run as they ship (the
// fpdf-view built here, Debian's mupdf), each in a real window under an Xvfb
// display started here, driven by real X input (XTest) and watched only from
// outside: hashes of the window's pixels (XShmGetImage every 2 ms or so)
// and /proc. Nothing here knows how either viewer paints.
//
// Per viewer, the median of --runs runs, each in fresh processes with an
// empty home and XDG folders:
//   - opening: the time from starting the process to the first time the
//     window shows the image it settles on, the resident memory (and the
//     share of it that is Mesa's GL driver) and the processor time then;
//   - a key storm (700 Page Down at 75 a second) and, in a second process,
//     a wheel storm (400 clicks of button 5 at 75 a second over the window's
//     centre): the time from the last input to the first time the window
//     shows the image it settles on, whether that is what the end key shows,
//     the processor time, the gaps between the changes of the window while
//     input was arriving and the time from each input to the next change;
//   - the peak memory of the two processes.
// zathura's memory after opening is measured too when it is installed.
//
// Usage: viewer_storm [--runs N] [--only fpdf-view|mupdf] [--file PDF] [--frames DIR]
// --frames keeps, as PPM files in DIR, every image of each opening and the
// images the storms and the end key left, with a timeline of each opening.
// Exit 0 whatever was measured (skipped with a note when Xvfb, mupdf or the
// manual is missing), 2 on a usage error, 130 when stopped by a signal.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where Debian has put the manual, uncompressed or not.
constexpr const char* ManualPaths[] = {
    "/usr/share/doc/gnuplot-doc/gnuplot.pdf", "/usr/share/doc/gnuplot/gnuplot.pdf",
    "/usr/share/doc/gnuplot-doc/gnuplot.pdf.gz", "/usr/share/doc/gnuplot/gnuplot.pdf.gz"};
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;
// fpdf-view's own window is 1000 x 700 and fits the page's width: 964
// pixels for the manual's US Letter pages (113.4 dpi). mupdf sizes its
// window to the page at -r, up to 90 % of the screen's height: at 113 dpi
// the page is 961 pixels wide, in a window of 961 x 720. zathura is told
// 1000 x 700 and to fit the width.
constexpr int MupdfDpi = 113;
constexpr int KeyPresses = 700;
constexpr int WheelClicks = 400;
constexpr double InputsPerSecond = 75;
constexpr auto PollInterval = 2ms;
// A window that has not changed for this long has settled.
constexpr auto SettleTime = 1500ms;
constexpr auto OpenTimeout = 30s;
constexpr auto StormTimeout = 60s;

volatile std::sig_atomic_t GStop = 0;
std::atomic<int> GXErrors{0};

void OnStopSignal(int) { GStop = 1; }

// Thrown when Ctrl+C (or SIGTERM, SIGHUP) arrives: everything unwinds and
// every child is killed on the way.
struct EStopped {};

void CheckStop() {
  if (GStop)
    throw EStopped{};
}

double Milliseconds(TClock::duration Duration) {
  return std::chrono::duration<double, std::milli>(Duration).count();
}

// Errors of requests on windows that come and go are expected (a viewer
// closing, a window not yet mapped): counted, never fatal.
int OnXError(Display*, XErrorEvent*) {
  ++GXErrors;
  return 0;
}

std::string FindProgram(const std::string& Name) {
  if (Name.find('/') != std::string::npos)
    return access(Name.c_str(), X_OK) == 0 ? Name : std::string();
  const char* Path = std::getenv("PATH");
  std::stringstream Folders(Path ? Path : "/usr/bin:/bin");
  std::string Folder;
  while (std::getline(Folders, Folder, ':')) {
    const std::string Candidate = (Folder.empty() ? "." : Folder) + "/" + Name;
    if (access(Candidate.c_str(), X_OK) == 0)
      return Candidate;
  }
  return {};
}

// A child process in a process group of its own, killed with its group and
// reaped on every path; it dies with us too (PR_SET_PDEATHSIG) should we be
// killed outright.
class TProcess {
public:
  // Output goes to Log; ReportFd, when given, becomes the child's fd 3.
  TProcess(const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment,
           const std::string& Log, int ReportFd = -1) {
    std::vector<char*> Argv, Envp;
    for (const std::string& Argument : Arguments)
      Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);
    for (const std::string& Variable : Environment)
      Envp.push_back(const_cast<char*>(Variable.c_str()));
    Envp.push_back(nullptr);
    const int LogFd = open(Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int NullFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (LogFd < 0 || NullFd < 0) {
      if (LogFd >= 0)
        close(LogFd);
      if (NullFd >= 0)
        close(NullFd);
      return;
    }
    const pid_t Parent = getpid();
    StartTime = TClock::now();
    const pid_t Pid = fork();
    if (Pid == 0) {
      // Only async-signal-safe calls from here to exec.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != Parent)
        _exit(127);
      setpgid(0, 0);
      dup2(NullFd, 0);
      dup2(LogFd, 1);
      dup2(LogFd, 2);
      if (ReportFd == 3)
        fcntl(3, F_SETFD, 0);
      else if (ReportFd >= 0)
        dup2(ReportFd, 3);
      close_range(ReportFd >= 0 ? 4 : 3, ~0U, 0);
      sigset_t Unblocked;
      sigemptyset(&Unblocked);
      sigprocmask(SIG_SETMASK, &Unblocked, nullptr);
      execve(Argv[0], Argv.data(), Envp.data());
      _exit(127);
    }
    close(LogFd);
    close(NullFd);
    if (Pid > 0) {
      setpgid(Pid, Pid);
      FPid = Pid;
    }
  }
  ~TProcess() { Stop(); }
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  pid_t GetPid() const { return FPid; }
  bool Started() const { return FPid > 0; }
  TClock::time_point StartTime;

  // Whether it still runs. An ended child is left unreaped until Stop, so
  // that neither its id nor its group's can be anyone else's meanwhile.
  bool Running() {
    if (FPid <= 0 || FEnded)
      return false;
    siginfo_t Info{};
    if (waitid(P_PID, static_cast<id_t>(FPid), &Info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        Info.si_pid == FPid) {
      FEnded = true;
      FCode = Info.si_code;
      FStatus = Info.si_status;
    }
    return !FEnded;
  }

  // Asks politely (Xvfb removes its lock files), then kills the group and
  // reaps the child.
  void Stop(std::chrono::milliseconds Grace = 1000ms) {
    if (FPid <= 0)
      return;
    if (Running()) {
      kill(FPid, SIGTERM);
      const auto Deadline = TClock::now() + Grace;
      while (Running() && TClock::now() < Deadline)
        std::this_thread::sleep_for(5ms);
    }
    kill(-FPid, SIGKILL);
    while (waitpid(FPid, nullptr, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
  }

  std::string Ending() const {
    if (!FEnded)
      return "running";
    if (FCode == CLD_EXITED)
      return "exited with status " + std::to_string(FStatus);
    return std::string("killed by ") + strsignal(FStatus);
  }

private:
  pid_t FPid = -1;
  bool FEnded = false;
  int FCode = 0;
  int FStatus = 0;
};

// Reads a field of /proc/PID/status in kB, as MB.
std::optional<double> StatusMb(pid_t Pid, const char* Field) {
  std::ifstream StatusFile("/proc/" + std::to_string(Pid) + "/status");
  std::string Line;
  const size_t Length = std::strlen(Field);
  while (std::getline(StatusFile, Line))
    if (Line.compare(0, Length, Field) == 0 && Line.size() > Length && Line[Length] == ':')
      return std::strtod(Line.c_str() + Length + 1, nullptr) / 1024;
  return std::nullopt;
}

// The resident share of Mesa's GL driver (libLLVM and the DRI driver, which
// its software rasteriser loads under Xvfb), in MB: what a viewer that
// draws through OpenGL carries here and would not with a GPU's driver.
double GlDriverMb(pid_t Pid) {
  std::ifstream Maps("/proc/" + std::to_string(Pid) + "/smaps");
  std::string Line;
  bool Driver = false;
  double Kb = 0;
  while (std::getline(Maps, Line)) {
    if (Line.compare(0, 4, "Rss:") == 0) {
      if (Driver)
        Kb += std::strtod(Line.c_str() + 4, nullptr);
    } else if (!Line.empty() && std::isxdigit(static_cast<unsigned char>(Line[0])) &&
               Line.find('-') != std::string::npos && Line.find(':') > Line.find(' ')) {
      // A mapping's first line: "start-end perms offset dev inode path".
      Driver = Line.find("/libLLVM") != std::string::npos ||
               Line.find("/dri/") != std::string::npos ||
               Line.find("/libgallium") != std::string::npos;
    }
  }
  return Kb / 1024;
}

// utime + stime of the process, in milliseconds.
std::optional<double> ProcessorMs(pid_t Pid) {
  std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
  std::string Line;
  if (!std::getline(Stat, Line))
    return std::nullopt;
  // The name may hold spaces and parentheses: the fields follow the last ')'.
  const size_t NameEnd = Line.rfind(')');
  if (NameEnd == std::string::npos)
    return std::nullopt;
  unsigned long long User = 0, System = 0;
  if (std::sscanf(Line.c_str() + NameEnd + 1,
                  " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &User, &System) != 2)
    return std::nullopt;
  return static_cast<double>(User + System) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class TConnection {
public:
  explicit TConnection(const std::string& Name) : FDisplay(XOpenDisplay(Name.c_str())) {}
  ~TConnection() {
    if (FDisplay)
      XCloseDisplay(FDisplay);
  }
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;
  Display* Get() const { return FDisplay; }

private:
  Display* FDisplay;
};

// Xvfb on a display it picks itself (-displayfd), stopped on every path.
class TVirtualDisplay {
public:
  TVirtualDisplay(const std::vector<std::string>& Environment, const std::string& Log) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
      Error = std::string("pipe: ") + std::strerror(errno);
      return;
    }
    const std::string Size =
        std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24";
    FServer.emplace(std::vector<std::string>{FindProgram("Xvfb"), "-displayfd", "3", "-screen", "0",
                                             Size, "-nolisten", "tcp", "-noreset"},
                    Environment, Log, Pipe[1]);
    close(Pipe[1]);
    if (!FServer->Started())
      Error = "Xvfb could not be started";
    std::string Number;
    const auto Deadline = TClock::now() + 15s;
    while (Error.empty() && (Number.empty() || Number.back() != '\n')) {
      if (GStop)
        break;
      if (TClock::now() >= Deadline)
        Error = "Xvfb did not say its display within 15 s";
      pollfd Poll{Pipe[0], POLLIN, 0};
      if (poll(&Poll, 1, 50) <= 0)
        continue;
      char Buffer[32];
      const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
      if (Got > 0)
        Number.append(Buffer, static_cast<size_t>(Got));
      else if (Got == 0)
        Error = "Xvfb ended before saying its display";
    }
    close(Pipe[0]);
    CheckStop();
    if (Error.empty())
      Name = ":" + Number.substr(0, Number.size() - 1);
  }
  ~TVirtualDisplay() {
    if (FServer)
      FServer->Stop(3000ms);
  }
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  std::string Name;
  std::string Error;

private:
  std::optional<TProcess> FServer;
};

// The largest viewable top-level window: on a display of our own with no
// window manager, that is the viewer's.
Window FindViewerWindow(Display* Connection) {
  Window Root = 0, Parent = 0;
  Window* Children = nullptr;
  unsigned Count = 0;
  if (!XQueryTree(Connection, XDefaultRootWindow(Connection), &Root, &Parent, &Children, &Count))
    return 0;
  Window Best = 0;
  long BestArea = 0;
  for (unsigned Index = 0; Index < Count; ++Index) {
    XWindowAttributes Attributes{};
    if (!XGetWindowAttributes(Connection, Children[Index], &Attributes) ||
        Attributes.map_state != IsViewable || Attributes.width < 200 || Attributes.height < 200)
      continue;
    const long Area = static_cast<long>(Attributes.width) * Attributes.height;
    if (Area > BestArea) {
      Best = Children[Index];
      BestArea = Area;
    }
  }
  if (Children)
    XFree(Children);
  return Best;
}

// The window's pixels through shared memory, as a hash; the last image is
// kept for the blank test and for --frames.
class TCapture {
public:
  TCapture(Display* Connection, Window Target) : FConnection(Connection), FWindow(Target) {}
  ~TCapture() { Release(); }
  TCapture(const TCapture&) = delete;
  TCapture& operator=(const TCapture&) = delete;

  // Nothing when the window cannot be read now (gone, being resized).
  std::optional<uint64_t> Hash() {
    XWindowAttributes Attributes{};
    const int ErrorsBefore = GXErrors;
    if (!XGetWindowAttributes(FConnection, FWindow, &Attributes) ||
        Attributes.map_state != IsViewable) {
      // SDL replaces its first window by one for OpenGL when it makes its
      // renderer: follow the viewer to the window it shows now.
      if (const Window Now = FindViewerWindow(FConnection); Now && Now != FWindow) {
        Release();
        FWindow = Now;
      }
      return std::nullopt;
    }
    if (!FImage || FImage->width != Attributes.width || FImage->height != Attributes.height) {
      Release();
      if (!Create(Attributes))
        return std::nullopt;
    }
    if (!XShmGetImage(FConnection, FWindow, FImage, 0, 0, XAllPlanes()) || GXErrors != ErrorsBefore)
      return std::nullopt;
    // Depth 24 in 32-bit pixels: the fourth byte means nothing. Four lanes
    // of two pixels each, so that a poll costs little of its interval.
    const uint64_t Mask = FImage->depth == 24 ? 0x00FFFFFF00FFFFFFull : ~0ull;
    const uint64_t First = ((Pixel(0, 0) & 0xFFFFFFFFull) * 0x100000001ull) & Mask;
    uint64_t Lanes[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                         0x27D4EB2F165667C5ull};
    uint64_t Differs = 0;
    auto Mix = [](uint64_t Lane, uint64_t Value) {
      Lane = (Lane ^ Value) * 0x100000001B3ull;
      return Lane ^ (Lane >> 29);
    };
    for (int Y = 0; Y < FImage->height; ++Y) {
      const char* Row = FImage->data + Y * FImage->bytes_per_line;
      const size_t Pixels = static_cast<size_t>(FImage->width);
      size_t X = 0;
      uint64_t Words[4];
      for (; X + 8 <= Pixels; X += 8) {
        std::memcpy(Words, Row + X * 4, sizeof Words);
        for (int Lane = 0; Lane < 4; ++Lane) {
          const uint64_t Value = Words[Lane] & Mask;
          Differs |= Value ^ First;
          Lanes[Lane] = Mix(Lanes[Lane], Value);
        }
      }
      for (; X < Pixels; ++X) {
        uint32_t One = 0;
        std::memcpy(&One, Row + X * 4, sizeof One);
        const uint64_t Value = One & Mask;
        Differs |= Value ^ (First & 0xFFFFFFFFull);
        Lanes[0] = Mix(Lanes[0], Value);
      }
    }
    FBlank = Differs == 0;
    uint64_t Hash = 0;
    for (const uint64_t Lane : Lanes)
      Hash = Mix(Hash, Lane);
    return Hash;
  }

  // Whether the last image was all one colour.
  bool Blank() const { return FBlank; }
  Window GetWindow() const { return FWindow; }

  void SavePpm(const std::filesystem::path& File) const {
    if (!FImage)
      return;
    std::ofstream Out(File, std::ios::binary);
    Out << "P6\n" << FImage->width << " " << FImage->height << "\n255\n";
    for (int Y = 0; Y < FImage->height; ++Y)
      for (int X = 0; X < FImage->width; ++X) {
        const uint32_t Value = Pixel(X, Y);
        const char Rgb[3] = {static_cast<char>(Value >> 16 & 0xFF),
                             static_cast<char>(Value >> 8 & 0xFF), static_cast<char>(Value & 0xFF)};
        Out.write(Rgb, 3);
      }
  }

private:
  uint32_t Pixel(int X, int Y) const {
    return reinterpret_cast<const uint32_t*>(FImage->data + Y * FImage->bytes_per_line)[X];
  }

  bool Create(const XWindowAttributes& Attributes) {
    FImage = XShmCreateImage(
        FConnection, Attributes.visual, static_cast<unsigned>(Attributes.depth), ZPixmap, nullptr,
        &FShm, static_cast<unsigned>(Attributes.width), static_cast<unsigned>(Attributes.height));
    if (!FImage)
      return false;
    if (FImage->bits_per_pixel != 32) {
      Release();
      return false;
    }
    FShm.shmid =
        shmget(IPC_PRIVATE,
               static_cast<size_t>(FImage->bytes_per_line) * static_cast<size_t>(FImage->height),
               IPC_CREAT | 0600);
    if (FShm.shmid < 0) {
      Release();
      return false;
    }
    void* Address = shmat(FShm.shmid, nullptr, 0);
    if (Address == reinterpret_cast<void*>(-1)) {
      shmctl(FShm.shmid, IPC_RMID, nullptr);
      FShm.shmid = -1;
      Release();
      return false;
    }
    FShm.shmaddr = FImage->data = static_cast<char*>(Address);
    FShm.readOnly = False;
    FAttached = XShmAttach(FConnection, &FShm);
    XSync(FConnection, False);
    // Freed by the system once both sides let go, whatever happens to us.
    shmctl(FShm.shmid, IPC_RMID, nullptr);
    if (!FAttached) {
      Release();
      return false;
    }
    return true;
  }

  void Release() {
    if (FAttached) {
      XShmDetach(FConnection, &FShm);
      XSync(FConnection, False);
      FAttached = false;
    }
    if (FShm.shmaddr) {
      shmdt(FShm.shmaddr);
      FShm.shmaddr = nullptr;
    }
    if (FImage) {
      FImage->data = nullptr;
      XDestroyImage(FImage);
      FImage = nullptr;
    }
  }

  Display* FConnection;
  Window FWindow;
  XImage* FImage = nullptr;
  XShmSegmentInfo FShm{};
  bool FAttached = false;
  bool FBlank = true;
};

struct TChange {
  TClock::time_point Time;
  uint64_t Hash;
};

// The images a window showed, one entry for each change, polled until it has
// not changed for SettleTime since Since (and since the last change).
struct TWatch {
  std::vector<TChange> Changes;
  bool Settled = false;
  std::string Error;
  int Polls = 0;
  TClock::duration Watched{};
  uint64_t Final() const { return Changes.empty() ? 0 : Changes.back().Hash; }
};

// Polls until settled, the timeout, the process's end or a stop. Busy tells
// that something else (the input) is still going on and the window cannot
// have settled yet.
TWatch WatchUntilSettled(
    TProcess& Viewer, TCapture& Capture, TClock::time_point Since, std::chrono::seconds Timeout,
    const std::function<bool()>& Busy = [] { return false; },
    const std::function<void(const TChange&)>& OnChange = nullptr) {
  TWatch Watch;
  const auto Start = TClock::now();
  auto Next = Start;
  const auto Deadline = TClock::now() + Timeout;
  for (;;) {
    CheckStop();
    if (!Viewer.Running()) {
      Watch.Error = "the viewer " + Viewer.Ending();
      return Watch;
    }
    const auto Now = TClock::now();
    const std::optional<uint64_t> Hash = Capture.Hash();
    ++Watch.Polls;
    Watch.Watched = Now - Start;
    if (Hash && (Watch.Changes.empty() || Watch.Changes.back().Hash != *Hash)) {
      Watch.Changes.push_back({Now, *Hash});
      if (OnChange)
        OnChange(Watch.Changes.back());
    }
    if (!Watch.Changes.empty() && !Busy() && !Capture.Blank() &&
        Now - std::max(Since, Watch.Changes.back().Time) >= SettleTime) {
      Watch.Settled = true;
      return Watch;
    }
    if (Now >= Deadline) {
      Watch.Error = "the window did not settle";
      return Watch;
    }
    Next += PollInterval;
    if (Next < TClock::now())
      Next = TClock::now();
    std::this_thread::sleep_until(Next);
  }
}

enum class EInput { PageDown, Wheel };

struct TViewer {
  std::string Name;
  std::string Program;
  std::vector<std::string> Options;
  // The key that shows the document's end, with Shift or not.
  KeySym EndKey = XK_End;
  bool EndShift = false;
};

struct TStorm {
  double LastInputToFinalMs = 0;
  bool ReachedEnd = false;
  double ProcessorMs = 0;
  double LongestGapMs = 0;
  double MedianGapMs = 0;
  double Frames = 0;
  double SendLagMs = 0;
  // From each input to the next change of the window, while it had not come
  // to rest: the median and the 95th percentile.
  double ResponseMs = 0;
  double ResponseP95Ms = 0;
  double PollMs = 0;
  // When the window first came to the image it settled on, from the first
  // input: before the last input when the viewer kept up and then ran out of
  // document (or stopped moving).
  double FinalAfterFirstS = 0;
};

struct TRun {
  std::string Error;
  double FirstPageMs = 0;
  double ResidentMb = 0;
  double GlMb = 0;
  double PeakMb = 0;
  double OpenProcessorMs = 0;
  std::optional<TStorm> Keys, Wheel;
};

void PressKey(Display* Connection, KeySym Key, bool Shift) {
  const unsigned ShiftCode = XKeysymToKeycode(Connection, XK_Shift_L);
  const unsigned Code = XKeysymToKeycode(Connection, Key);
  if (Shift)
    XTestFakeKeyEvent(Connection, ShiftCode, True, CurrentTime);
  XTestFakeKeyEvent(Connection, Code, True, CurrentTime);
  XTestFakeKeyEvent(Connection, Code, False, CurrentTime);
  if (Shift)
    XTestFakeKeyEvent(Connection, ShiftCode, False, CurrentTime);
  XFlush(Connection);
}

// Points the input at the window: the pointer at its centre, the focus on it.
void AimAt(Display* Connection, Window Target) {
  XWindowAttributes Attributes{};
  XGetWindowAttributes(Connection, Target, &Attributes);
  int X = 0, Y = 0;
  Window Child = 0;
  XTranslateCoordinates(Connection, Target, XDefaultRootWindow(Connection), Attributes.width / 2,
                        Attributes.height / 2, &X, &Y, &Child);
  XTestFakeMotionEvent(Connection, -1, X, Y, CurrentTime);
  XSetInputFocus(Connection, Target, RevertToPointerRoot, CurrentTime);
  XSync(Connection, False);
}

double Median(std::vector<double> Values) {
  if (Values.empty())
    return 0;
  std::sort(Values.begin(), Values.end());
  const size_t Middle = Values.size() / 2;
  return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

// Sends Count inputs at a steady pace from the monotonic clock, on a
// connection of their own in a thread of their own, while this thread
// watches the window; then presses the end key. Save keeps the image the
// window settled on, by name.
TStorm Storm(TProcess& Viewer, Display* Connection, const std::string& DisplayName,
             TCapture& Capture, const TViewer& Kind, EInput Input, int Count,
             const std::function<void(const char*)>& Save) {
  AimAt(Connection, Capture.GetWindow());
  const double ProcessorBefore = ProcessorMs(Viewer.GetPid()).value_or(0);
  const auto Period = std::chrono::duration_cast<TClock::duration>(
      std::chrono::duration<double>(1 / InputsPerSecond));
  const auto FirstInput = TClock::now() + 50ms;
  std::vector<TClock::time_point> Sent(static_cast<size_t>(Count));
  std::atomic<bool> Done{false};
  std::atomic<int> SentCount{0};
  std::string InputError;
  TWatch Watch;
  {
    std::jthread Sender([&](std::stop_token Stop) {
      TConnection Own(DisplayName);
      if (!Own.Get()) {
        InputError = "the input could not open the display";
        Done = true;
        return;
      }
      const unsigned Code = XKeysymToKeycode(Own.Get(), XK_Next);
      for (int Index = 0; Index < Count && !Stop.stop_requested() && !GStop; ++Index) {
        // Late wakings send at once, without catching up in bursts.
        std::this_thread::sleep_until(FirstInput + Index * Period);
        if (Input == EInput::PageDown) {
          XTestFakeKeyEvent(Own.Get(), Code, True, CurrentTime);
          XTestFakeKeyEvent(Own.Get(), Code, False, CurrentTime);
        } else {
          XTestFakeButtonEvent(Own.Get(), 5, True, CurrentTime);
          XTestFakeButtonEvent(Own.Get(), 5, False, CurrentTime);
        }
        XFlush(Own.Get());
        Sent[static_cast<size_t>(Index)] = TClock::now();
        SentCount = Index + 1;
      }
      // The server has every event once this returns.
      XSync(Own.Get(), False);
      Done = true;
    });
    // Stops and joins the sender on every path out of here.
    Watch =
        WatchUntilSettled(Viewer, Capture, FirstInput, StormTimeout, [&] { return !Done.load(); });
  }
  if (!InputError.empty())
    throw std::runtime_error(InputError);
  if (!Watch.Error.empty())
    throw std::runtime_error("during the storm, " + Watch.Error);
  if (SentCount != Count)
    throw std::runtime_error("the input stopped early");
  Save("storm");

  TStorm Result;
  Result.ProcessorMs = ProcessorMs(Viewer.GetPid()).value_or(0) - ProcessorBefore;
  const auto First = Sent.front();
  const auto Last = Sent.back();
  for (int Index = 0; Index < Count; ++Index)
    Result.SendLagMs = std::max(Result.SendLagMs, Milliseconds(Sent[static_cast<size_t>(Index)] -
                                                               (FirstInput + Index * Period)));
  // The final image, and the first time it showed after the last input:
  // at once if it was showing then.
  const uint64_t Final = Watch.Final();
  auto Shown = Last;
  for (size_t Index = 0; Index < Watch.Changes.size(); ++Index) {
    const TChange& Change = Watch.Changes[Index];
    const bool ShowingAtLast = Change.Time <= Last && (Index + 1 == Watch.Changes.size() ||
                                                       Watch.Changes[Index + 1].Time > Last);
    if (Change.Hash == Final && (ShowingAtLast || Change.Time > Last)) {
      Shown = std::max(Change.Time, Last);
      break;
    }
  }
  Result.LastInputToFinalMs = Milliseconds(Shown - Last);
  // The frames while the input was arriving and the window had not yet come
  // to rest (a viewer at the end owes no frames): the longest stretch without
  // a change, counted from the first input, and the median interval.
  const auto Until = std::min(Last, Watch.Changes.back().Time);
  std::vector<double> Gaps;
  auto Previous = First;
  std::optional<TClock::time_point> PreviousChange;
  for (const TChange& Change : Watch.Changes) {
    if (Change.Time < First || Change.Time > Until)
      continue;
    Result.LongestGapMs = std::max(Result.LongestGapMs, Milliseconds(Change.Time - Previous));
    if (PreviousChange)
      Gaps.push_back(Milliseconds(Change.Time - *PreviousChange));
    Previous = Change.Time;
    PreviousChange = Change.Time;
    ++Result.Frames;
  }
  Result.LongestGapMs = std::max(Result.LongestGapMs, Milliseconds(Until - Previous));
  Result.MedianGapMs = Gaps.empty() ? Milliseconds(Until - First) : Median(Gaps);
  std::vector<double> Responses;
  auto Next = Watch.Changes.begin();
  for (const auto& At : Sent) {
    if (At >= Until)
      break;
    while (Next != Watch.Changes.end() && Next->Time <= At)
      ++Next;
    if (Next != Watch.Changes.end())
      Responses.push_back(Milliseconds(Next->Time - At));
  }
  Result.ResponseMs = Median(Responses);
  std::sort(Responses.begin(), Responses.end());
  if (!Responses.empty())
    Result.ResponseP95Ms = Responses[std::min(Responses.size() - 1, Responses.size() * 95 / 100)];
  Result.PollMs = Milliseconds(Watch.Watched) / std::max(1, Watch.Polls);
  Result.FinalAfterFirstS = std::max(0.0, Milliseconds(Watch.Changes.back().Time - First) / 1000);

  // What the end key shows, from where the storm left the window.
  PressKey(Connection, Kind.EndKey, Kind.EndShift);
  const TWatch End = WatchUntilSettled(Viewer, Capture, TClock::now(), OpenTimeout);
  if (!End.Error.empty())
    throw std::runtime_error("after the end key, " + End.Error);
  Save("end-key");
  Result.ReachedEnd = End.Final() == Final;
  return Result;
}

std::vector<std::string> ChildEnvironment(const std::string& DisplayName,
                                          const std::filesystem::path& Home) {
  std::vector<std::string> Result;
  for (char** Variable = environ; *Variable; ++Variable) {
    const std::string Text = *Variable;
    const std::string Name = Text.substr(0, Text.find('='));
    if (Name == "DISPLAY" || Name == "HOME" || Name.rfind("XDG_", 0) == 0 ||
        Name == "DBUS_SESSION_BUS_ADDRESS" || Name == "WAYLAND_DISPLAY" ||
        Name == "SDL_VIDEODRIVER" || Name == "GDK_BACKEND" || Name == "XAUTHORITY")
      continue;
    Result.push_back(Text);
  }
  if (Home.empty())
    return Result;
  for (const char* Folder : {".config", ".local/share", ".cache", ".local/state", "run"})
    std::filesystem::create_directories(Home / Folder);
  std::filesystem::permissions(Home / "run", std::filesystem::perms::owner_all);
  // zathura's window as large as the others, fitting the width.
  std::filesystem::create_directories(Home / ".config/zathura");
  std::ofstream(Home / ".config/zathura/zathurarc")
      << "set window-width 1000\nset window-height 700\nset adjust-open width\n";
  Result.push_back("DISPLAY=" + DisplayName);
  Result.push_back("HOME=" + Home.string());
  Result.push_back("XDG_CONFIG_HOME=" + (Home / ".config").string());
  Result.push_back("XDG_DATA_HOME=" + (Home / ".local/share").string());
  Result.push_back("XDG_CACHE_HOME=" + (Home / ".cache").string());
  Result.push_back("XDG_STATE_HOME=" + (Home / ".local/state").string());
  Result.push_back("XDG_RUNTIME_DIR=" + (Home / "run").string());
  Result.push_back("SDL_VIDEODRIVER=x11");
  Result.push_back("GDK_BACKEND=x11");
  Result.push_back("NO_AT_BRIDGE=1");
  return Result;
}

std::string LogTail(const std::filesystem::path& Log) {
  std::ifstream In(Log);
  std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (Text.size() > 400)
    Text = "..." + Text.substr(Text.size() - 400);
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' '))
    Text.pop_back();
  return Text.empty() ? std::string() : " (it said: " + Text + ")";
}

struct TContext {
  std::string DisplayName;
  Display* Connection = nullptr;
  std::filesystem::path Folder;
  std::filesystem::path File;
  std::filesystem::path Frames;
  int Sequence = 0;
};

struct TOpened {
  std::optional<TProcess> Process;
  std::optional<TCapture> Capture;
  Window Target = 0;
  double FirstPageMs = 0;
  double ResidentMb = 0;
  double GlMb = 0;
  double ProcessorMs = 0;
};

void SaveFrame(TContext& Context, const TCapture& Capture, const std::string& What) {
  if (!Context.Frames.empty())
    Capture.SavePpm(Context.Frames / (std::to_string(Context.Sequence) + "-" + What + ".ppm"));
}

// Starts the viewer on the file with a fresh home, finds its window and
// watches it until it settles.
void Open(TContext& Context, const TViewer& Kind, TOpened& Opened) {
  const std::string Label = Kind.Name + "-" + std::to_string(++Context.Sequence);
  const std::filesystem::path Home = Context.Folder / Label;
  std::vector<std::string> Arguments = {Kind.Program};
  Arguments.insert(Arguments.end(), Kind.Options.begin(), Kind.Options.end());
  Arguments.push_back(Context.File.string());
  const std::vector<std::string> Environment = ChildEnvironment(Context.DisplayName, Home);
  const std::filesystem::path Log = Context.Folder / (Label + ".log");
  Opened.Process.emplace(Arguments, Environment, Log.string());
  TProcess& Viewer = *Opened.Process;
  if (!Viewer.Started())
    throw std::runtime_error("could not start " + Kind.Program);
  const auto Deadline = Viewer.StartTime + OpenTimeout;
  while (!(Opened.Target = FindViewerWindow(Context.Connection))) {
    CheckStop();
    if (!Viewer.Running())
      throw std::runtime_error("the viewer " + Viewer.Ending() + " before its window showed" +
                               LogTail(Log));
    if (TClock::now() >= Deadline)
      throw std::runtime_error("no window within 30 s");
    std::this_thread::sleep_for(PollInterval);
  }
  Opened.Capture.emplace(Context.Connection, Opened.Target);
  // With --frames, every image of the opening and when it came.
  std::ofstream Timeline;
  int Images = 0;
  std::function<void(const TChange&)> Keep;
  if (!Context.Frames.empty()) {
    Timeline.open(Context.Frames / (std::to_string(Context.Sequence) + "-" + Label + ".txt"));
    Timeline << "window found at " << Milliseconds(TClock::now() - Viewer.StartTime) << " ms\n";
    Keep = [&](const TChange& Change) {
      const double At = Milliseconds(Change.Time - Viewer.StartTime);
      Timeline << At << " ms: image " << Images << (Opened.Capture->Blank() ? " (blank)" : "")
               << "\n";
      if (Images < 20)
        SaveFrame(Context, *Opened.Capture, Label + "-opening-" + std::to_string(Images));
      ++Images;
    };
  }
  const TWatch Watch = WatchUntilSettled(
      Viewer, *Opened.Capture, TClock::now(), OpenTimeout, [] { return false; }, Keep);
  if (!Watch.Error.empty())
    throw std::runtime_error("while opening, " + Watch.Error + LogTail(Log));
  for (const TChange& Change : Watch.Changes)
    if (Change.Hash == Watch.Final()) {
      Opened.FirstPageMs = Milliseconds(Change.Time - Viewer.StartTime);
      break;
    }
  Opened.ResidentMb = StatusMb(Viewer.GetPid(), "VmRSS").value_or(0);
  Opened.GlMb = GlDriverMb(Viewer.GetPid());
  Opened.ProcessorMs = ProcessorMs(Viewer.GetPid()).value_or(0);
  SaveFrame(Context, *Opened.Capture, Label + "-opened");
}

// One run of a viewer: opening and the key storm in one process, the wheel
// storm in another.
TRun Measure(TContext& Context, const TViewer& Kind) {
  TRun Run;
  try {
    {
      TOpened Opened;
      Open(Context, Kind, Opened);
      Run.FirstPageMs = Opened.FirstPageMs;
      Run.ResidentMb = Opened.ResidentMb;
      Run.GlMb = Opened.GlMb;
      Run.OpenProcessorMs = Opened.ProcessorMs;
      Run.Keys = Storm(*Opened.Process, Context.Connection, Context.DisplayName, *Opened.Capture,
                       Kind, EInput::PageDown, KeyPresses, [&](const char* What) {
                         SaveFrame(Context, *Opened.Capture, Kind.Name + "-keys-" + What);
                       });
      Run.PeakMb = StatusMb(Opened.Process->GetPid(), "VmHWM").value_or(0);
    }
    {
      TOpened Opened;
      Open(Context, Kind, Opened);
      Run.Wheel = Storm(*Opened.Process, Context.Connection, Context.DisplayName, *Opened.Capture,
                        Kind, EInput::Wheel, WheelClicks, [&](const char* What) {
                          SaveFrame(Context, *Opened.Capture, Kind.Name + "-wheel-" + What);
                        });
      Run.PeakMb = std::max(Run.PeakMb, StatusMb(Opened.Process->GetPid(), "VmHWM").value_or(0));
    }
  } catch (const std::runtime_error& Error) {
    Run.Error = Error.what();
  }
  return Run;
}

// zathura's memory once it has settled on the file, and its GL driver's share.
std::optional<std::pair<double, double>> MeasureZathura(TContext& Context, const TViewer& Kind,
                                                        std::string& Error) {
  try {
    TOpened Opened;
    Open(Context, Kind, Opened);
    return std::pair{Opened.ResidentMb, Opened.GlMb};
  } catch (const std::runtime_error& Failure) {
    Error = Failure.what();
    return std::nullopt;
  }
}

// The medians of the runs that finished.
struct TSummary {
  int Runs = 0;
  int Failed = 0;
  std::string LastError;
  double FirstPageMs = 0, ResidentMb = 0, GlMb = 0, PeakMb = 0, OpenProcessorMs = 0;
  TStorm Keys, Wheel;
  int KeysAtEnd = 0, WheelAtEnd = 0;
};

TStorm MedianStorm(const std::vector<TStorm>& Storms) {
  auto Of = [&](double TStorm::*Field) {
    std::vector<double> Values;
    for (const TStorm& One : Storms)
      Values.push_back(One.*Field);
    return Median(Values);
  };
  TStorm Result;
  Result.LastInputToFinalMs = Of(&TStorm::LastInputToFinalMs);
  Result.ProcessorMs = Of(&TStorm::ProcessorMs);
  Result.LongestGapMs = Of(&TStorm::LongestGapMs);
  Result.MedianGapMs = Of(&TStorm::MedianGapMs);
  Result.Frames = Of(&TStorm::Frames);
  Result.SendLagMs = Of(&TStorm::SendLagMs);
  Result.ResponseMs = Of(&TStorm::ResponseMs);
  Result.ResponseP95Ms = Of(&TStorm::ResponseP95Ms);
  Result.PollMs = Of(&TStorm::PollMs);
  Result.FinalAfterFirstS = Of(&TStorm::FinalAfterFirstS);
  return Result;
}

TSummary Summarize(const std::vector<TRun>& Runs) {
  TSummary Summary;
  std::vector<double> First, Resident, Gl, Peak, Processor;
  std::vector<TStorm> Keys, Wheel;
  for (const TRun& Run : Runs) {
    if (!Run.Error.empty() || !Run.Keys || !Run.Wheel) {
      ++Summary.Failed;
      Summary.LastError = Run.Error;
      continue;
    }
    ++Summary.Runs;
    First.push_back(Run.FirstPageMs);
    Resident.push_back(Run.ResidentMb);
    Gl.push_back(Run.GlMb);
    Peak.push_back(Run.PeakMb);
    Processor.push_back(Run.OpenProcessorMs);
    Keys.push_back(*Run.Keys);
    Wheel.push_back(*Run.Wheel);
    Summary.KeysAtEnd += Run.Keys->ReachedEnd;
    Summary.WheelAtEnd += Run.Wheel->ReachedEnd;
  }
  Summary.FirstPageMs = Median(First);
  Summary.ResidentMb = Median(Resident);
  Summary.GlMb = Median(Gl);
  Summary.PeakMb = Median(Peak);
  Summary.OpenProcessorMs = Median(Processor);
  Summary.Keys = MedianStorm(Keys);
  Summary.Wheel = MedianStorm(Wheel);
  return Summary;
}

// The manual as a plain file, unpacked into Folder when Debian compressed
// it; empty when it is not installed.
std::filesystem::path FindManual(const std::filesystem::path& Folder) {
  for (const char* Candidate : ManualPaths) {
    const std::filesystem::path Path = Candidate;
    if (!std::filesystem::is_regular_file(Path))
      continue;
    if (Path.extension() != ".gz")
      return Path;
    gzFile In = gzopen(Path.c_str(), "rb");
    if (!In)
      continue;
    const std::filesystem::path Plain = Folder / "gnuplot.pdf";
    std::ofstream Out(Plain, std::ios::binary);
    char Buffer[65536];
    int Got = 0;
    while ((Got = gzread(In, Buffer, sizeof Buffer)) > 0)
      Out.write(Buffer, Got);
    gzclose(In);
    Out.close();
    if (Got == 0 && Out)
      return Plain;
  }
  return {};
}

int Usage(const char* Error) {
  std::fprintf(stderr,
               "viewer_storm: %s\nUsage: viewer_storm [--runs N] [--only fpdf-view|mupdf] "
               "[--file PDF] [--frames DIR]\n",
               Error);
  return 2;
}

std::string Cell(const std::optional<double>& Value, const char* Format) {
  if (!Value)
    return "-";
  char Text[64];
  std::snprintf(Text, sizeof Text, Format, *Value);
  return Text;
}

struct TTableLine {
  const char* Figure;
  const char* Format;
  std::optional<double> Fpdf, Mupdf, Zathura;
};

void PrintTable(const std::vector<TTableLine>& Lines) {
  std::printf("%-44s %12s %12s %12s %12s\n", "", "fpdf-view", "mupdf", "fpdf/mupdf", "zathura");
  for (const TTableLine& Line : Lines) {
    std::optional<double> Ratio;
    if (Line.Fpdf && Line.Mupdf && *Line.Mupdf > 0)
      Ratio = *Line.Fpdf / *Line.Mupdf;
    std::printf("%-44s %12s %12s %12s %12s\n", Line.Figure, Cell(Line.Fpdf, Line.Format).c_str(),
                Cell(Line.Mupdf, Line.Format).c_str(), Cell(Ratio, "%.2fx").c_str(),
                Cell(Line.Zathura, Line.Format).c_str());
  }
}

void Goal(const char* What, std::optional<bool> Met, const std::string& Figures) {
  std::printf("  %-4s  %s (%s)\n", !Met ? "n/a" : *Met ? "PASS" : "FAIL", What, Figures.c_str());
}

std::string Format(const char* Pattern, double A, double B = 0, double C = 0) {
  char Text[160];
  std::snprintf(Text, sizeof Text, Pattern, A, B, C);
  return Text;
}

} // namespace

int main(int argc, char** argv) {
  int Runs = 3;
  std::string Only;
  std::filesystem::path File;
  std::filesystem::path Frames;
  for (int Index = 1; Index < argc; ++Index) {
    const std::string Argument = argv[Index];
    const bool HasValue = Index + 1 < argc;
    if (Argument == "--runs" && HasValue) {
      char* End = nullptr;
      errno = 0;
      const long Value = std::strtol(argv[++Index], &End, 10);
      if (errno != 0 || *End != '\0' || End == argv[Index] || Value < 1 || Value > 50)
        return Usage("--runs takes a whole number from 1 to 50");
      Runs = static_cast<int>(Value);
    } else if (Argument == "--only" && HasValue) {
      Only = argv[++Index];
      if (Only != "fpdf-view" && Only != "mupdf")
        return Usage("--only takes fpdf-view or mupdf");
    } else if (Argument == "--file" && HasValue) {
      File = argv[++Index];
      if (!std::filesystem::is_regular_file(File))
        return Usage(("no such file: " + File.string()).c_str());
    } else if (Argument == "--frames" && HasValue) {
      Frames = argv[++Index];
    } else if (Argument == "--help" || Argument == "-h") {
      Usage("the viewer against mupdf under storms of input");
      return 0;
    } else {
      return Usage(("unknown or incomplete option: " + Argument).c_str());
    }
  }

  const bool WantFpdf = Only != "mupdf";
  const bool WantMupdf = Only != "fpdf-view";
  const TViewer Fpdf{"fpdf-view", FPDF_VIEW_BINARY, {}, XK_End, false};
  const TViewer Mupdf{"mupdf", FindProgram("mupdf"), {"-r", std::to_string(MupdfDpi)}, XK_G, true};
  const TViewer Zathura{"zathura", FindProgram("zathura"), {}, XK_End, false};
  if (FindProgram("Xvfb").empty()) {
    std::printf("viewer_storm: skipped, Xvfb is missing (as root: apt-get install xvfb)\n");
    return 0;
  }
  if (WantMupdf && Mupdf.Program.empty()) {
    std::printf("viewer_storm: skipped, mupdf is missing (as root: apt-get install mupdf)\n");
    return 0;
  }
  if (WantFpdf && access(Fpdf.Program.c_str(), X_OK) != 0) {
    std::printf("viewer_storm: skipped, %s is not built\n", Fpdf.Program.c_str());
    return 0;
  }
  if (!Frames.empty())
    std::filesystem::create_directories(Frames);

  struct sigaction Action {};
  Action.sa_handler = OnStopSignal;
  sigemptyset(&Action.sa_mask);
  for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
    sigaction(Signal, &Action, nullptr);
  XInitThreads();
  XSetErrorHandler(OnXError);

  char FolderName[] = "/tmp/viewer-storm-XXXXXX";
  if (!mkdtemp(FolderName)) {
    std::fprintf(stderr, "viewer_storm: mkdtemp: %s\n", std::strerror(errno));
    return 1;
  }
  // Removed on every path out of here, after the children are gone.
  struct TFolder {
    std::filesystem::path Path;
    ~TFolder() {
      std::error_code Ignored;
      std::filesystem::remove_all(Path, Ignored);
    }
  } Folder{FolderName};
  if (File.empty() && (File = FindManual(Folder.Path)).empty()) {
    std::printf("viewer_storm: skipped, the gnuplot manual is missing (as root: apt-get install "
                "gnuplot-doc)\n");
    return 0;
  }

  int ExitCode = 0;
  try {
    TVirtualDisplay Server(ChildEnvironment("", {}), (Folder.Path / "xvfb.log").string());
    if (!Server.Error.empty()) {
      std::printf("viewer_storm: skipped, Xvfb could not start: %s%s\n", Server.Error.c_str(),
                  LogTail(Folder.Path / "xvfb.log").c_str());
      return 0;
    }
    TConnection Connection(Server.Name);
    int Event = 0, Error = 0, Major = 0, Minor = 0;
    if (!Connection.Get() ||
        !XTestQueryExtension(Connection.Get(), &Event, &Error, &Major, &Minor) ||
        !XShmQueryExtension(Connection.Get())) {
      std::printf("viewer_storm: skipped, the display %s has no XTest or MIT-SHM\n",
                  Server.Name.c_str());
      return 0;
    }
    TContext Context{Server.Name, Connection.Get(), Folder.Path, File, Frames, 0};

    std::printf("viewer_storm: %s, median of %d run%s, Xvfb %dx%d\n", File.c_str(), Runs,
                Runs == 1 ? "" : "s", ScreenWidth, ScreenHeight);
    std::printf("fpdf-view: its own 1000x700 window, fitting the width; mupdf -r %d: the page "
                "as wide, in a window of the page's width x 720; zathura: 1000x700, fitting the "
                "width, after one start not measured (GTK's probe of OpenGL)\n",
                MupdfDpi);
    std::printf("key storm: %d Page Down at %.0f/s; wheel storm: %d clicks of button 5 at %.0f/s "
                "over the window's centre; end: End (mupdf: G)\n\n",
                KeyPresses, InputsPerSecond, WheelClicks, InputsPerSecond);
    std::fflush(stdout);

    std::vector<TRun> FpdfRuns, MupdfRuns;
    std::vector<double> ZathuraMb, ZathuraGlMb;
    std::string ZathuraError;
    const bool WantZathura = WantFpdf && !Zathura.Program.empty();
    if (WantZathura) {
      // The first GTK program on a display probes OpenGL (Mesa's driver, 50
      // MB here) and leaves what it found on the root window for the ones
      // after it, as a desktop session has it: one start is not measured.
      std::string Ignored;
      MeasureZathura(Context, Zathura, Ignored);
    }
    for (int Run = 1; Run <= Runs; ++Run) {
      auto Progress = [&](const char* Name, const TRun& Result) {
        if (!Result.Error.empty())
          std::printf("run %d, %s: failed: %s\n", Run, Name, Result.Error.c_str());
        else
          std::printf("run %d, %s: first page %.0f ms, %.1f MB; keys: final %.0f ms after the "
                      "last, end %s; wheel: final %.0f ms after the last\n",
                      Run, Name, Result.FirstPageMs, Result.ResidentMb,
                      Result.Keys->LastInputToFinalMs, Result.Keys->ReachedEnd ? "yes" : "no",
                      Result.Wheel->LastInputToFinalMs);
        std::fflush(stdout);
      };
      if (WantFpdf) {
        FpdfRuns.push_back(Measure(Context, Fpdf));
        Progress("fpdf-view", FpdfRuns.back());
      }
      if (WantMupdf) {
        MupdfRuns.push_back(Measure(Context, Mupdf));
        Progress("mupdf", MupdfRuns.back());
      }
      if (WantZathura) {
        if (const auto Mb = MeasureZathura(Context, Zathura, ZathuraError)) {
          ZathuraMb.push_back(Mb->first);
          ZathuraGlMb.push_back(Mb->second);
          std::printf("run %d, zathura: %.1f MB after opening, %.1f MB of it the GL driver\n", Run,
                      Mb->first, Mb->second);
        } else
          std::printf("run %d, zathura: failed: %s\n", Run, ZathuraError.c_str());
      }
    }

    const TSummary F = Summarize(FpdfRuns);
    const TSummary M = Summarize(MupdfRuns);
    const bool HaveF = F.Runs > 0;
    const bool HaveM = M.Runs > 0;
    std::optional<double> Z, ZGl;
    if (!ZathuraMb.empty()) {
      Z = Median(ZathuraMb);
      ZGl = Median(ZathuraGlMb);
    }
    auto Of = [](bool Have, double Value) {
      return Have ? std::optional<double>(Value) : std::nullopt;
    };
    std::printf("\n");
    PrintTable({
        {"first page shown (ms from start)", "%.0f", Of(HaveF, F.FirstPageMs),
         Of(HaveM, M.FirstPageMs), std::nullopt},
        {"memory after opening, VmRSS (MB)", "%.1f", Of(HaveF, F.ResidentMb),
         Of(HaveM, M.ResidentMb), Z},
        {"  of which Mesa's GL driver (MB)", "%.1f", Of(HaveF, F.GlMb), Of(HaveM, M.GlMb), ZGl},
        {"peak memory, VmHWM at the end (MB)", "%.1f", Of(HaveF, F.PeakMb), Of(HaveM, M.PeakMb),
         std::nullopt},
        {"processor time to open (ms)", "%.0f", Of(HaveF, F.OpenProcessorMs),
         Of(HaveM, M.OpenProcessorMs), std::nullopt},
        {"keys: final image came, after the first (s)", "%.2f", Of(HaveF, F.Keys.FinalAfterFirstS),
         Of(HaveM, M.Keys.FinalAfterFirstS), std::nullopt},
        {"keys: last key to final frame (ms)", "%.0f", Of(HaveF, F.Keys.LastInputToFinalMs),
         Of(HaveM, M.Keys.LastInputToFinalMs), std::nullopt},
        {"keys: reached the end (% of runs)", "%.0f",
         Of(HaveF, 100.0 * F.KeysAtEnd / std::max(1, F.Runs)),
         Of(HaveM, 100.0 * M.KeysAtEnd / std::max(1, M.Runs)), std::nullopt},
        {"keys: processor time (ms)", "%.0f", Of(HaveF, F.Keys.ProcessorMs),
         Of(HaveM, M.Keys.ProcessorMs), std::nullopt},
        {"keys: longest gap between frames (ms)", "%.0f", Of(HaveF, F.Keys.LongestGapMs),
         Of(HaveM, M.Keys.LongestGapMs), std::nullopt},
        {"keys: median gap between frames (ms)", "%.1f", Of(HaveF, F.Keys.MedianGapMs),
         Of(HaveM, M.Keys.MedianGapMs), std::nullopt},
        {"keys: image changes while keys arrived", "%.0f", Of(HaveF, F.Keys.Frames),
         Of(HaveM, M.Keys.Frames), std::nullopt},
        {"keys: key to the next change, median (ms)", "%.1f", Of(HaveF, F.Keys.ResponseMs),
         Of(HaveM, M.Keys.ResponseMs), std::nullopt},
        {"keys: key to the next change, p95 (ms)", "%.1f", Of(HaveF, F.Keys.ResponseP95Ms),
         Of(HaveM, M.Keys.ResponseP95Ms), std::nullopt},
        {"wheel: final image came, after the first (s)", "%.2f",
         Of(HaveF, F.Wheel.FinalAfterFirstS), Of(HaveM, M.Wheel.FinalAfterFirstS), std::nullopt},
        {"wheel: last click to final frame (ms)", "%.0f", Of(HaveF, F.Wheel.LastInputToFinalMs),
         Of(HaveM, M.Wheel.LastInputToFinalMs), std::nullopt},
        {"wheel: reached the end (% of runs)", "%.0f",
         Of(HaveF, 100.0 * F.WheelAtEnd / std::max(1, F.Runs)),
         Of(HaveM, 100.0 * M.WheelAtEnd / std::max(1, M.Runs)), std::nullopt},
        {"wheel: processor time (ms)", "%.0f", Of(HaveF, F.Wheel.ProcessorMs),
         Of(HaveM, M.Wheel.ProcessorMs), std::nullopt},
        {"wheel: longest gap between frames (ms)", "%.0f", Of(HaveF, F.Wheel.LongestGapMs),
         Of(HaveM, M.Wheel.LongestGapMs), std::nullopt},
        {"wheel: median gap between frames (ms)", "%.1f", Of(HaveF, F.Wheel.MedianGapMs),
         Of(HaveM, M.Wheel.MedianGapMs), std::nullopt},
        {"wheel: image changes while clicks arrived", "%.0f", Of(HaveF, F.Wheel.Frames),
         Of(HaveM, M.Wheel.Frames), std::nullopt},
        {"wheel: click to the next change, median (ms)", "%.1f", Of(HaveF, F.Wheel.ResponseMs),
         Of(HaveM, M.Wheel.ResponseMs), std::nullopt},
        {"wheel: click to the next change, p95 (ms)", "%.1f", Of(HaveF, F.Wheel.ResponseP95Ms),
         Of(HaveM, M.Wheel.ResponseP95Ms), std::nullopt},
        {"input sent late, worst (ms)", "%.1f",
         Of(HaveF, std::max(F.Keys.SendLagMs, F.Wheel.SendLagMs)),
         Of(HaveM, std::max(M.Keys.SendLagMs, M.Wheel.SendLagMs)), std::nullopt},
        {"window polled every, during storms (ms)", "%.1f",
         Of(HaveF, std::max(F.Keys.PollMs, F.Wheel.PollMs)),
         Of(HaveM, std::max(M.Keys.PollMs, M.Wheel.PollMs)), std::nullopt},
    });
    if (F.Failed)
      std::printf("fpdf-view: %d run(s) failed, the last: %s\n", F.Failed, F.LastError.c_str());
    if (M.Failed)
      std::printf("mupdf: %d run(s) failed, the last: %s\n", M.Failed, M.LastError.c_str());
    if (WantFpdf && Zathura.Program.empty())
      std::printf("zathura: not installed, skipped\n");
    else if (WantZathura && !Z)
      std::printf("zathura: could not be measured: %s\n", ZathuraError.c_str());

    std::printf("\ngoals for fpdf-view\n");
    const std::optional<bool> NoF;
    Goal("key storm: the end shown within 100 ms of the last key",
         HaveF ? std::optional<bool>(F.Keys.LastInputToFinalMs <= 100 && F.KeysAtEnd == F.Runs)
               : NoF,
         Format("%.0f ms, the end reached in %.0f of %.0f runs", F.Keys.LastInputToFinalMs,
                F.KeysAtEnd, F.Runs) +
             Format("; it came %.2f s into the %.2f s storm", F.Keys.FinalAfterFirstS,
                    (KeyPresses - 1) / InputsPerSecond));
    // A window that stopped moving long before the last click passes this
    // by doing nothing: the line says when it stopped.
    Goal("wheel storm: the final frame within 100 ms of the last click",
         HaveF ? std::optional<bool>(F.Wheel.LastInputToFinalMs <= 100) : NoF,
         Format("%.0f ms; the window stopped changing %.2f s into the %.2f s storm",
                F.Wheel.LastInputToFinalMs, F.Wheel.FinalAfterFirstS,
                (WheelClicks - 1) / InputsPerSecond));
    const bool Both = HaveF && HaveM;
    Goal("memory after opening <= 3 x mupdf's and < zathura's",
         Both ? std::optional<bool>(F.ResidentMb <= 3 * M.ResidentMb && (!Z || F.ResidentMb < *Z))
              : NoF,
         Format("%.1f MB, mupdf %.1f MB, ", F.ResidentMb, M.ResidentMb) +
             (Z ? Format("zathura %.1f MB", *Z) : std::string("zathura not measured")));
    Goal("processor time to open <= 2 x mupdf's",
         Both ? std::optional<bool>(F.OpenProcessorMs <= 2 * M.OpenProcessorMs) : NoF,
         Format("%.0f ms, mupdf %.0f ms", F.OpenProcessorMs, M.OpenProcessorMs));
    Goal("first page no later than mupdf's",
         Both ? std::optional<bool>(F.FirstPageMs <= M.FirstPageMs) : NoF,
         Format("%.0f ms, mupdf %.0f ms", F.FirstPageMs, M.FirstPageMs));
  } catch (const EStopped&) {
    std::fprintf(stderr, "viewer_storm: stopped\n");
    ExitCode = 130;
  }
  return ExitCode;
}
