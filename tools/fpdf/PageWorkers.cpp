#include "PageWorkers.hpp"

#include "PixelLimit.hpp"
#include "Signals.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace Fpdf {

namespace {

// What a worker says about a page.
enum class Outcome : int32_t { Done, Failed, Refused };

// A report on the wire: this header, then OutLength bytes of the page's
// standard output and ErrLength of its standard error, or of the error
// message when the page failed. A page Index of -1 is about the worker
// itself (its document would not open).
struct ReportHeader {
  int32_t Index;
  Outcome Result;
  uint32_t OutLength;
  uint32_t ErrLength;
  int32_t Problems;
};

// Messages longer than this are cut; they are a few lines at most.
constexpr size_t MaxMessages = 64 * 1024;
static_assert(MaxPageOutput <= UINT32_MAX);

// Sends everything or nothing useful: a parent or worker gone makes it fail
// quietly (no SIGPIPE), and the other side notices the end of its socket.
bool SendAll(int Socket, const void* Data, size_t Size) {
  const auto* Bytes = static_cast<const char*>(Data);
  while (Size > 0) {
    ssize_t Sent = ::send(Socket, Bytes, Size, MSG_NOSIGNAL);
    if (Sent < 0 && errno == EINTR)
      continue;
    if (Sent <= 0)
      return false;
    Bytes += Sent;
    Size -= static_cast<size_t>(Sent);
  }
  return true;
}

// False at the end of the stream (the other side closed it) or on an error.
bool ReceiveAll(int Socket, void* Data, size_t Size) {
  auto* Bytes = static_cast<char*>(Data);
  while (Size > 0) {
    ssize_t Got = ::recv(Socket, Bytes, Size, 0);
    if (Got < 0 && errno == EINTR)
      continue;
    if (Got <= 0)
      return false;
    Bytes += Got;
    Size -= static_cast<size_t>(Got);
  }
  return true;
}

bool SendReport(int Socket, int32_t Index, Outcome Result, const PageOutput& Output) {
  const std::string& Err = Output.Err;
  const ReportHeader Header{Index, Result, static_cast<uint32_t>(Output.Out.size()),
                            static_cast<uint32_t>(std::min(Err.size(), MaxMessages)),
                            Output.Problems};
  return SendAll(Socket, &Header, sizeof Header) &&
         SendAll(Socket, Output.Out.data(), Header.OutLength) &&
         SendAll(Socket, Err.data(), Header.ErrLength);
}

bool SendFailure(int Socket, int32_t Index, Outcome Result, const std::string& Message) {
  PageOutput Output;
  Output.Err = Message;
  return SendReport(Socket, Index, Result, Output);
}

// The worker's whole life. It must never return into the caller's frames:
// they belong to the parent's run of fpdf (in the tests, to the test itself).
[[noreturn]] void RunWorker(int Socket, const std::vector<int32_t>& Pages,
                            const WorkerStart& Start) {
  int Status = 0;
  try {
    PageJob Job;
    try {
      Job = Start();
    } catch (const std::invalid_argument& Error) {
      SendFailure(Socket, -1, Outcome::Refused, DescribeError(Error));
      ::_exit(1);
    } catch (const std::exception& Error) {
      SendFailure(Socket, -1, Outcome::Failed, DescribeError(Error));
      ::_exit(1);
    }
    int32_t Index = 0;
    while (ReceiveAll(Socket, &Index, sizeof Index)) {
      if (Index < 0 || static_cast<size_t>(Index) >= Pages.size())
        ::_exit(1);
      bool Sent = false;
      try {
        PageOutput Output = Job(Pages[static_cast<size_t>(Index)]);
        if (Output.Out.size() > MaxPageOutput)
          throw std::runtime_error("the page's output is over " +
                                   std::to_string(MaxPageOutput >> 20) + " MB");
        Sent = SendReport(Socket, Index, Outcome::Done, Output);
      } catch (const std::invalid_argument& Error) {
        Sent = SendFailure(Socket, Index, Outcome::Refused, DescribeError(Error));
      } catch (const std::exception& Error) {
        Sent = SendFailure(Socket, Index, Outcome::Failed, DescribeError(Error));
      }
      if (!Sent)
        ::_exit(1);
    }
  } catch (...) {
    Status = 1;
  }
  // No destructors, no atexit handlers, no flushing of the parent's buffers.
  ::_exit(Status);
}

std::string DescribeEnd(int Status) {
  if (WIFSIGNALED(Status)) {
    const int Signal = WTERMSIG(Status);
    const char* Name = ::strsignal(Signal);
    return "the worker rendering it was ended by signal " + std::to_string(Signal) +
           (Name ? std::string(" (") + Name + ")" : std::string());
  }
  return "the worker rendering it ended with status " + std::to_string(WEXITSTATUS(Status));
}

struct Worker {
  pid_t Pid = -1;
  int Socket = -1;
  // The position in Pages of the page it renders, -1 when idle.
  int64_t Busy = -1;
  bool Stopped = false;
};

// The workers of one run. Whatever way the run ends, its destructor tells
// every worker still running that no more pages come, and waits for it: a
// page being written is finished (no temporary file is left), and no worker
// outlives the run.
class WorkerPool {
public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() {
    for (Worker& Each : FWorkers)
      Stop(Each);
    for (Worker& Each : FWorkers)
      Reap(Each);
  }

  std::vector<Worker>& Workers() { return FWorkers; }

  void Start(const std::vector<int32_t>& Pages, const WorkerStart& Begin) {
    int Ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Ends) != 0)
      throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    // A signal between the fork and AddWorker would miss the new worker.
    const sigset_t Interrupts = CleanupSignals();
    sigset_t Saved;
    ::sigprocmask(SIG_BLOCK, &Interrupts, &Saved);
    const pid_t Parent = ::getpid();
    const pid_t Pid = ::fork();
    if (Pid == 0) {
      ForgetWorkers();
#ifdef __linux__
      // Ends with a parent killed outright, through the SIGTERM handler
      // that removes its temporary files.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
      ::sigprocmask(SIG_SETMASK, &Saved, nullptr);
      if (::getppid() != Parent)
        ::_exit(1);
      // Its siblings' sockets must close when the parent closes them.
      for (const Worker& Sibling : FWorkers)
        ::close(Sibling.Socket);
      ::close(Ends[0]);
      RunWorker(Ends[1], Pages, Begin);
    }
    const int Error = errno;
    if (Pid > 0)
      AddWorker(Pid);
    ::sigprocmask(SIG_SETMASK, &Saved, nullptr);
    ::close(Ends[1]);
    if (Pid < 0) {
      ::close(Ends[0]);
      throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(Error));
    }
    FWorkers.push_back({Pid, Ends[0], -1, false});
  }

  // No more pages for it: it ends once it has reported the one it renders.
  static void Stop(Worker& Each) {
    if (Each.Stopped || Each.Socket < 0)
      return;
    ::shutdown(Each.Socket, SHUT_WR);
    Each.Stopped = true;
  }

  // Waits for the worker to end; gives how it ended.
  static int Reap(Worker& Each) {
    int Status = 0;
    if (Each.Pid > 0) {
      while (::waitpid(Each.Pid, &Status, 0) < 0 && errno == EINTR) {
      }
      RemoveWorker(Each.Pid);
      Each.Pid = -1;
    }
    if (Each.Socket >= 0) {
      ::close(Each.Socket);
      Each.Socket = -1;
    }
    return Status;
  }

private:
  std::vector<Worker> FWorkers;
};

struct Failure {
  int32_t Page; // 0 when no page is to blame
  bool Refused;
  std::string Message;
};

} // namespace

std::string WithPage(int32_t Page, const std::string& Message) {
  const std::string Prefix = "page " + std::to_string(Page);
  if (Message.rfind(Prefix + ' ', 0) == 0 || Message.rfind(Prefix + ':', 0) == 0)
    return Message;
  return Prefix + ": " + Message;
}

void RunInWorkers(const std::vector<int32_t>& Pages, int Workers, const WorkerStart& Start,
                  const PageDone& Done, const PageLost& Lost) {
  WorkerPool Pool;
  for (int I = 0; I < Workers; ++I)
    Pool.Start(Pages, Start);

  size_t Next = 0;
  std::optional<Failure> First;
  // The next page for a worker, or the end once all are out or one failed.
  auto HandOut = [&](Worker& Each) {
    Each.Busy = -1;
    if (!First && Next < Pages.size()) {
      const auto Index = static_cast<int32_t>(Next);
      if (SendAll(Each.Socket, &Index, sizeof Index)) {
        Each.Busy = Index;
        ++Next;
        return;
      }
    }
    WorkerPool::Stop(Each);
  };
  std::vector<Worker>& All = Pool.Workers();
  for (Worker& Each : All)
    HandOut(Each);

  std::vector<pollfd> Watched;
  std::vector<Worker*> Owners;
  for (;;) {
    Watched.clear();
    Owners.clear();
    for (Worker& Each : All)
      if (Each.Socket >= 0) {
        Watched.push_back({Each.Socket, POLLIN, 0});
        Owners.push_back(&Each);
      }
    if (Watched.empty())
      break;
    if (::poll(Watched.data(), Watched.size(), -1) < 0) {
      if (errno == EINTR)
        continue;
      throw std::runtime_error(std::string("cannot watch the workers: ") + std::strerror(errno));
    }
    for (size_t I = 0; I < Watched.size(); ++I) {
      if (Watched[I].revents == 0)
        continue;
      Worker& Each = *Owners[I];
      ReportHeader Header{};
      PageOutput Output;
      bool Reported = ReceiveAll(Each.Socket, &Header, sizeof Header) &&
                      Header.OutLength <= MaxPageOutput && Header.ErrLength <= MaxMessages;
      if (Reported) {
        Output.Out.resize(Header.OutLength);
        Output.Err.resize(Header.ErrLength);
        Output.Problems = Header.Problems;
        Reported = ReceiveAll(Each.Socket, Output.Out.data(), Header.OutLength) &&
                   ReceiveAll(Each.Socket, Output.Err.data(), Header.ErrLength);
      }
      if (!Reported) {
        // The worker has ended, or broke the protocol, which only a
        // dying one does.
        const int64_t Busy = Each.Busy;
        WorkerPool::Stop(Each);
        const int Status = WorkerPool::Reap(Each);
        if (Busy >= 0 && Lost)
          Lost(Pages[static_cast<size_t>(Busy)]);
        if (Busy >= 0 && !First)
          First = Failure{Pages[static_cast<size_t>(Busy)], false, DescribeEnd(Status)};
        else if (!First && !(WIFEXITED(Status) && WEXITSTATUS(Status) == 0))
          First = Failure{0, false, "a worker ended unexpectedly: " + DescribeEnd(Status)};
        continue;
      }
      const bool ForPage = Header.Index >= 0 && static_cast<size_t>(Header.Index) < Pages.size();
      if (Header.Result == Outcome::Done && ForPage)
        Done(static_cast<size_t>(Header.Index), std::move(Output));
      else if (!First)
        First = Failure{ForPage ? Pages[static_cast<size_t>(Header.Index)] : 0,
                        Header.Result == Outcome::Refused,
                        Output.Err.empty() ? std::string("unknown error") : Output.Err};
      HandOut(Each);
    }
  }

  if (First) {
    const std::string Text =
        First->Page > 0 ? WithPage(First->Page, First->Message) : First->Message;
    if (First->Refused)
      throw std::invalid_argument(Text);
    throw std::runtime_error(Text);
  }
}

void RunInWorkersInOrder(const std::vector<int32_t>& Pages, int Workers, const WorkerStart& Start,
                         const PageDone& Done) {
  std::vector<std::optional<PageOutput>> Ready(Pages.size());
  size_t Next = 0;
  RunInWorkers(Pages, Workers, Start, [&](size_t Index, PageOutput&& Output) {
    Ready[Index] = std::move(Output);
    for (; Next < Pages.size() && Ready[Next]; ++Next) {
      Done(Next, std::move(*Ready[Next]));
      Ready[Next].reset();
    }
  });
}

PageOutput CollectPageOutput(const std::function<void(std::string& Out, Console& Console)>& Work) {
  std::ostringstream Unused, Err;
  Console Local{Unused, Err};
  PageOutput Output;
  Work(Output.Out, Local);
  Output.Err = Err.str();
  Output.Problems = Local.Problems;
  return Output;
}

void ReportPageProblems(const PageOutput& Output, Console& Console) {
  Console.Err << Output.Err;
  Console.Problems += Output.Problems;
}

void AddJobsOption(CLI::App& Command, int& Jobs) {
  Command
      .add_option("--jobs", Jobs,
                  "Worker processes handling pages side by side, 1 to " +
                      std::to_string(MaxWorkers) +
                      " (default: the cores available, never more than the pages); 1 works "
                      "in fpdf's own process")
      ->check(CLI::Range(1, MaxWorkers));
}

int WorkersFor(int Jobs, size_t Count) {
  int Wanted = Jobs;
  if (Wanted <= 0) {
    Wanted = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t Set;
    CPU_ZERO(&Set);
    if (::sched_getaffinity(0, sizeof Set, &Set) == 0 && CPU_COUNT(&Set) > 0)
      Wanted = CPU_COUNT(&Set);
#endif
  }
  Wanted = std::clamp(Wanted, 1, MaxWorkers);
  return static_cast<int>(std::min(static_cast<size_t>(Wanted), std::max<size_t>(Count, 1)));
}

} // namespace Fpdf
