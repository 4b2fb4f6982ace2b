// The fpdf program itself in a process of its own, for what only a real
// process shows: its standard output, the signals that end it, its workers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

struct FpdfLaunch {
  // Standard output and error; -1 for /dev/null.
  int Out = -1;
  int Err = -1;
  // Signals the program starts with ignored, as nohup does.
  std::vector<int> Ignored;
};

// Starts fpdf with Arguments; gives its process ID. It starts with every
// signal at its default but those in Ignored, and writes no core file.
inline pid_t StartFpdf(const std::vector<std::string>& Arguments, const FpdfLaunch& Launch = {}) {
  std::vector<std::string> Words{FPDF_EXECUTABLE};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words)
    Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  const pid_t Pid = ::fork();
  if (Pid != 0)
    return Pid;
  const int Null = ::open("/dev/null", O_RDWR);
  ::dup2(Launch.Out >= 0 ? Launch.Out : Null, STDOUT_FILENO);
  ::dup2(Launch.Err >= 0 ? Launch.Err : Null, STDERR_FILENO);
  const rlimit NoCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &NoCore);
  for (int Signal = 1; Signal < NSIG; ++Signal)
    if (Signal != SIGKILL && Signal != SIGSTOP)
      ::signal(Signal, SIG_DFL);
  for (int Signal : Launch.Ignored)
    ::signal(Signal, SIG_IGN);
  sigset_t None;
  sigemptyset(&None);
  ::sigprocmask(SIG_SETMASK, &None, nullptr);
  ::execv(Argv[0], Argv.data());
  ::_exit(127);
}

// How the process ended, as waitpid tells it.
inline int WaitForExit(pid_t Pid) {
  int Status = 0;
  while (::waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
  }
  return Status;
}

// Runs fpdf to its end with standard output on Out; gives the wait status
// and what it wrote to standard error.
inline std::pair<int, std::string> RunFpdfProcess(const std::vector<std::string>& Arguments,
                                                  int Out) {
  char Name[] = "/tmp/fpdf-err-XXXXXX";
  const int Err = ::mkstemp(Name);
  ::unlink(Name);
  const int Status = WaitForExit(StartFpdf(Arguments, {Out, Err, {}}));
  std::string Text;
  char Block[4096];
  ssize_t Read = 0;
  while ((Read = ::pread(Err, Block, sizeof Block, static_cast<off_t>(Text.size()))) > 0)
    Text.append(Block, static_cast<size_t>(Read));
  ::close(Err);
  return {Status, Text};
}

// The processes whose parent is Parent: fpdf's workers.
inline std::vector<pid_t> ChildrenOf(pid_t Parent) {
  std::vector<pid_t> Children;
  for (const auto& Entry : std::filesystem::directory_iterator("/proc")) {
    const std::string Name = Entry.path().filename().string();
    if (Name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream Stat(Entry.path() / "stat");
    std::string Line;
    std::getline(Stat, Line);
    // pid (comm) state ppid ...; comm may hold spaces and parentheses.
    const size_t Close = Line.rfind(')');
    if (Close == std::string::npos)
      continue;
    char State = 0;
    int Ppid = 0;
    if (std::sscanf(Line.c_str() + Close + 1, " %c %d", &State, &Ppid) == 2 && Ppid == Parent)
      Children.push_back(std::stoi(Name));
  }
  return Children;
}

// Whether the process has ended (gone, or a zombie nobody has reaped yet).
inline bool HasEnded(pid_t Pid) {
  std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
  std::string Line;
  if (!std::getline(Stat, Line))
    return true;
  const size_t Close = Line.rfind(')');
  return Close != std::string::npos && Close + 2 < Line.size() && Line[Close + 2] == 'Z';
}

// The temporary files a safe write leaves beside its file: ".NAME.*.tmp".
inline std::vector<std::string> TemporariesIn(const std::filesystem::path& Folder) {
  std::vector<std::string> Found;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    const std::string Name = Entry.path().filename().string();
    if (Name.size() > 5 && Name[0] == '.' && Name.compare(Name.size() - 4, 4, ".tmp") == 0)
      Found.push_back(Name);
  }
  return Found;
}

// Watches a folder for the temporary files of safe writes as they are made.
class TemporaryWatch {
public:
  explicit TemporaryWatch(const std::filesystem::path& Folder)
      : FHandle(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (FHandle >= 0)
      ::inotify_add_watch(FHandle, Folder.c_str(), IN_CREATE);
  }
  ~TemporaryWatch() {
    if (FHandle >= 0)
      ::close(FHandle);
  }
  TemporaryWatch(const TemporaryWatch&) = delete;
  TemporaryWatch& operator=(const TemporaryWatch&) = delete;

  // The name of the next temporary file made, or nothing within Timeout.
  std::optional<std::string> Next(std::chrono::milliseconds Timeout = std::chrono::seconds(30)) {
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    alignas(inotify_event) char Buffer[4096];
    while (FHandle >= 0 && std::chrono::steady_clock::now() < Deadline) {
      pollfd Ready{FHandle, POLLIN, 0};
      ::poll(&Ready, 1, 100);
      const ssize_t Read = ::read(FHandle, Buffer, sizeof Buffer);
      for (ssize_t At = 0; At < Read;) {
        const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + At);
        At += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
        const std::string Name = Event->len > 0 ? Event->name : "";
        if (Name.size() > 5 && Name[0] == '.' && Name.compare(Name.size() - 4, 4, ".tmp") == 0)
          return Name;
      }
    }
    return std::nullopt;
  }

private:
  int FHandle;
};

} // namespace TestSupport
