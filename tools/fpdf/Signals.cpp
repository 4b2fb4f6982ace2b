#include "Signals.hpp"

#include <Fmx/SafeFiles.hpp>

#include <csignal>

namespace Fpdf {

namespace {

// Async-signal-safe calls only.
void RemovePendingFilesAndDie(int Signal) {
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
  sigemptyset(&Action.sa_mask);
  for (int Signal : {SIGINT, SIGTERM}) {
    // A signal ignored by whoever started fpdf (nohup, a background job)
    // stays ignored.
    struct sigaction Current {};
    if (sigaction(Signal, nullptr, &Current) == 0 && Current.sa_handler != SIG_IGN)
      sigaction(Signal, &Action, nullptr);
  }
}

} // namespace Fpdf
