#include "Signals.hpp"

#include <Fmx/SafeFiles.hpp>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>

#include <sys/wait.h>

namespace Fpdf {

namespace {

// Every signal whose default action ends the process and that a handler
// may catch.
constexpr std::array Ending{SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE,   SIGALRM,
                            SIGUSR1, SIGUSR2, SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF,
                            SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS,  SIGABRT,   SIGBUS,
                            SIGFPE,  SIGILL,  SIGSEGV,   SIGTRAP};

// What each was before fpdf took it, for a fault to go on to.
std::array<struct sigaction, Ending.size()> Previous{};

// Read by the handlers, so plain lock-free atomics and no allocation.
std::atomic<pid_t> Workers[MaxWorkers];
static_assert(std::atomic<pid_t>::is_always_lock_free);

// Room for the handlers when the stack itself has overflowed.
alignas(16) char AlternateStack[64 * 1024];

// The processor raises these when the instruction itself failed; it runs
// again after the handler returns. A trap is reported after its
// instruction, so returning from it would carry on: it is not among them.
bool IsRepeatingFault(int Signal) {
  return Signal == SIGSEGV || Signal == SIGBUS || Signal == SIGFPE || Signal == SIGILL;
}

// Signals whose default action writes a core file: the workers are ended
// with SIGTERM instead, rather than leaving a core each.
bool DumpsCore(int Signal) {
  switch (Signal) {
  case SIGQUIT:
  case SIGILL:
  case SIGTRAP:
  case SIGABRT:
  case SIGBUS:
  case SIGFPE:
  case SIGSEGV:
  case SIGXCPU:
  case SIGXFSZ:
  case SIGSYS:
    return true;
  default:
    return false;
  }
}

// The workers die of the signal and remove their temporary files as they
// go; waiting for them means none is left behind once fpdf has ended.
void StopWorkers(int Signal) {
  for (std::atomic<pid_t>& Slot : Workers)
    if (pid_t Worker = Slot.load(); Worker > 0)
      kill(Worker, Signal);
  for (std::atomic<pid_t>& Slot : Workers)
    if (pid_t Worker = Slot.exchange(0); Worker > 0)
      while (waitpid(Worker, nullptr, 0) < 0 && errno == EINTR) {
      }
}

void Restore(int Signal, const struct sigaction& Action) { sigaction(Signal, &Action, nullptr); }

// Async-signal-safe calls only.
void CleanUpAndDie(int Signal, siginfo_t* Info, void*) {
  StopWorkers(DumpsCore(Signal) ? SIGTERM : Signal);
  Fmx::RemovePendingFiles();
  if (IsRepeatingFault(Signal) && Info != nullptr && Info->si_code > 0) {
    // Returning runs the instruction again, which faults into what was
    // there before, with the true address and reason.
    for (size_t I = 0; I < Ending.size(); ++I)
      if (Ending[I] == Signal)
        Restore(Signal, Previous[I]);
    return;
  }
  // Sent by a process (si_code <= 0), or no fault at all.
  struct sigaction Default {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  Restore(Signal, Default);
  // Blocked until the handler returns, then it takes its default course.
  raise(Signal);
}

// The handlers need a stack of their own to run after a stack overflow; one
// already set (by a sanitizer) is kept.
void EnsureAlternateStack() {
  stack_t Current{};
  if (sigaltstack(nullptr, &Current) == 0 && (Current.ss_flags & SS_DISABLE) == 0)
    return;
  stack_t Own{};
  Own.ss_sp = AlternateStack;
  Own.ss_size = sizeof AlternateStack;
  sigaltstack(&Own, nullptr);
}

} // namespace

sigset_t CleanupSignals() {
  sigset_t Set;
  sigemptyset(&Set);
  for (int Signal : Ending)
    sigaddset(&Set, Signal);
  return Set;
}

void InstallCleanupHandlers() {
  EnsureAlternateStack();
  struct sigaction Action {};
  Action.sa_sigaction = &CleanUpAndDie;
  Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  // One cleanup at a time: any other signal waits for this one.
  Action.sa_mask = CleanupSignals();
  for (size_t I = 0; I < Ending.size(); ++I) {
    struct sigaction Current {};
    if (sigaction(Ending[I], nullptr, &Current) != 0)
      continue;
    // Installed twice, the first time's predecessor stays the one to go on to.
    const bool Ours =
        (Current.sa_flags & SA_SIGINFO) != 0 && Current.sa_sigaction == &CleanUpAndDie;
    // A signal ignored by whoever started fpdf (nohup, a background job)
    // stays ignored.
    if (Ours || Current.sa_handler == SIG_IGN)
      continue;
    Previous[I] = Current;
    sigaction(Ending[I], &Action, nullptr);
  }
}

bool AddWorker(pid_t Worker) noexcept {
  for (std::atomic<pid_t>& Slot : Workers) {
    pid_t Free = 0;
    if (Slot.compare_exchange_strong(Free, Worker))
      return true;
  }
  return false;
}

void RemoveWorker(pid_t Worker) noexcept {
  for (std::atomic<pid_t>& Slot : Workers) {
    pid_t Known = Worker;
    if (Slot.compare_exchange_strong(Known, 0))
      return;
  }
}

void ForgetWorkers() noexcept {
  for (std::atomic<pid_t>& Slot : Workers)
    Slot.store(0);
}

} // namespace Fpdf
