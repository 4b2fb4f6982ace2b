#include "Signals.hpp"

#include <Fmx/SafeFiles.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/wait.h>

namespace Fpdf {

namespace {

// Read by the handlers, so plain lock-free atomics and no allocation.
std::atomic<pid_t> Workers[MaxWorkers];
static_assert(std::atomic<pid_t>::is_always_lock_free);

// The workers die of the same signal and remove their temporary files as
// they go; waiting for them means none is left behind once fpdf has ended.
void StopWorkers(int Signal) {
  for (std::atomic<pid_t>& Slot : Workers)
    if (pid_t Worker = Slot.load(); Worker > 0)
      kill(Worker, Signal);
  for (std::atomic<pid_t>& Slot : Workers)
    if (pid_t Worker = Slot.exchange(0); Worker > 0)
      while (waitpid(Worker, nullptr, 0) < 0 && errno == EINTR) {
      }
}

// Async-signal-safe calls only.
void RemovePendingFilesAndDie(int Signal) {
  StopWorkers(Signal);
  Fmx::RemovePendingFiles();
  struct sigaction Default {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  sigaction(Signal, &Default, nullptr);
  // Blocked until the handler returns, then it takes its default course.
  raise(Signal);
}

} // namespace

void InstallCleanupHandlers() {
  struct sigaction Action {};
  Action.sa_handler = &RemovePendingFilesAndDie;
  // One cleanup at a time: the other signal waits for this one.
  sigemptyset(&Action.sa_mask);
  sigaddset(&Action.sa_mask, SIGINT);
  sigaddset(&Action.sa_mask, SIGTERM);
  for (int Signal : {SIGINT, SIGTERM}) {
    // A signal ignored by whoever started fpdf (nohup, a background job)
    // stays ignored.
    struct sigaction Current {};
    if (sigaction(Signal, nullptr, &Current) == 0 && Current.sa_handler != SIG_IGN)
      sigaction(Signal, &Action, nullptr);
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
