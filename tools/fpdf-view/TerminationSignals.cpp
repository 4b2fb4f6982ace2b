#include "TerminationSignals.hpp"

#include <Fmx/SafeFiles.hpp>

#include <array>

#include <pthread.h>
#include <signal.h>

namespace FpdfView {

namespace {

// The requests to end from outside: a user's Ctrl+C, a system or session
// manager's SIGTERM, the terminal going away.
constexpr std::array Ending{SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls here.
void EndBySignal(int Signal) {
  Fmx::RemovePendingFiles();
  struct sigaction Default {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  sigaction(Signal, &Default, nullptr);
  // The signal is blocked while its handler runs: let it through now.
  sigset_t Unblock;
  sigemptyset(&Unblock);
  sigaddset(&Unblock, Signal);
  pthread_sigmask(SIG_UNBLOCK, &Unblock, nullptr);
  raise(Signal);
}

void EndOn(int Signal) {
  struct sigaction Current {};
  if (sigaction(Signal, nullptr, &Current) != 0 || Current.sa_handler == SIG_IGN)
    return;
  struct sigaction Action {};
  Action.sa_handler = EndBySignal;
  sigemptyset(&Action.sa_mask);
  // No one of them interrupts another's handler half way.
  for (int Other : Ending)
    sigaddset(&Action.sa_mask, Other);
  sigaction(Signal, &Action, nullptr);
}

} // namespace

void EndOnTerminationSignals() {
  for (int Signal : Ending)
    EndOn(Signal);
}

} // namespace FpdfView
