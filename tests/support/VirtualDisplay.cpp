#include "support/VirtualDisplay.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TestSupport {

namespace {

constexpr int StartTimeoutMs = 15000;

std::string Errno(const std::string& What) { return What + ": " + std::strerror(errno); }

// A file descriptor closed on every path.
class TFd {
public:
  explicit TFd(int Fd = -1) : FFd(Fd) {}
  ~TFd() { Reset(); }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return FFd; }
  void Reset(int Fd = -1) {
    if (FFd >= 0)
      close(FFd);
    FFd = Fd;
  }

private:
  int FFd;
};

// The server, stopped when the process exits.
class TServer {
public:
  ~TServer() { Stop(); }
  void Stop() {
    if (FPid <= 0)
      return;
    kill(FPid, SIGTERM);
    int Status = 0;
    while (waitpid(FPid, &Status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
  }
  pid_t FPid = -1;
};

TServer& Server() {
  static TServer Instance;
  return Instance;
}

// What Xvfb said on its way out, for the reason it failed.
std::string ReadAll(int Fd) {
  std::string Text;
  if (lseek(Fd, 0, SEEK_SET) < 0)
    return Text;
  char Buffer[1024];
  ssize_t Got = 0;
  while ((Got = read(Fd, Buffer, sizeof Buffer)) > 0 && Text.size() < 4096)
    Text.append(Buffer, static_cast<size_t>(Got));
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == ' '))
    Text.pop_back();
  return Text;
}

std::string Start() {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0)
    return Errno("pipe");
  TFd Reader(Pipe[0]);
  TFd Writer(Pipe[1]);
  // Xvfb's messages go to a file of no name, read only when it fails.
  char LogName[] = "/tmp/velmont-xvfb-XXXXXX";
  TFd Log(mkostemp(LogName, O_CLOEXEC));
  if (Log.Get() < 0)
    return Errno("mkostemp");
  unlink(LogName);

  // The child's own descriptors: 3 reports the display number.
  constexpr int DisplayFd = 3;
  posix_spawn_file_actions_t Actions;
  if (posix_spawn_file_actions_init(&Actions) != 0)
    return "posix_spawn_file_actions_init failed";
  posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&Actions, Log.Get(), 1);
  posix_spawn_file_actions_adddup2(&Actions, Log.Get(), 2);
  posix_spawn_file_actions_adddup2(&Actions, Writer.Get(), DisplayFd);
  std::vector<std::string> Arguments = {"Xvfb",      "-displayfd", std::to_string(DisplayFd),
                                        "-screen",   "0",          "1600x1200x24",
                                        "-nolisten", "tcp",        "-noreset"};
  std::vector<char*> Argv;
  for (auto& Argument : Arguments)
    Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  pid_t Pid = -1;
  const int Spawned = posix_spawnp(&Pid, "Xvfb", &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0)
    return std::string("cannot run Xvfb: ") + std::strerror(Spawned);
  Server().FPid = Pid;
  // Ours is the only writer left: end of file means Xvfb is gone.
  Writer.Reset();

  std::string Number;
  for (;;) {
    pollfd Poll{Reader.Get(), POLLIN, 0};
    const int Ready = poll(&Poll, 1, StartTimeoutMs);
    if (Ready < 0 && errno == EINTR)
      continue;
    if (Ready <= 0) {
      Server().Stop();
      return Ready == 0 ? "Xvfb did not report a display in time" : Errno("poll");
    }
    char Byte = 0;
    const ssize_t Got = read(Reader.Get(), &Byte, 1);
    if (Got < 0 && errno == EINTR)
      continue;
    if (Got <= 0 || Byte == '\n')
      break;
    Number += Byte;
  }
  if (Number.empty() || Number.find_first_not_of("0123456789") != std::string::npos) {
    Server().Stop();
    const std::string Said = ReadAll(Log.Get());
    return "Xvfb exited without a display" + (Said.empty() ? "" : ": " + Said);
  }
  setenv("DISPLAY", (":" + Number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // Xvfb has no GPU: SDL's software renderer draws straight into the X
  // window instead of through Mesa's software GL, which is slow to start and
  // leaks when SDL unloads it. A developer may still choose another.
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  return {};
}

} // namespace

std::string StartVirtualDisplay() {
  static const std::string Why = Start();
  return Why;
}

} // namespace TestSupport

// SDL leaves D-Bus's process-wide state in place when it quits, on purpose
// (the rest of a process may use D-Bus too). Only that library is named here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
