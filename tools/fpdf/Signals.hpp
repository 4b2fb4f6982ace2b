// What fpdf does when a signal ends it.
#pragma once

#include <csignal>

#include <sys/types.h>

namespace Fpdf {

// On every signal that ends a process by default and can be caught (HUP,
// INT, QUIT, TERM, PIPE, ALRM, USR1, USR2, XCPU, XFSZ, VTALRM, PROF, IO, PWR,
// STKFLT, SYS, and the faults ABRT, BUS, FPE, ILL, SEGV, TRAP): pass it on
// to the worker processes and wait for them (each removes its own temporary
// files), remove the temporary files being written, then die of the same
// signal, so that the caller still sees how fpdf ended. A fault the
// processor raised is handed, once cleaned up, to the handler that was there
// before (a sanitizer's, or the default) by letting the instruction fault
// again. A signal ignored by whoever started fpdf stays ignored.
void InstallCleanupHandlers();

// The signals the handlers take: held back around a fork, so that none
// arrives before the new worker is known to them.
sigset_t CleanupSignals();

// The most worker processes known to the handlers at once.
constexpr int MaxWorkers = 256;

// The worker processes the handlers end with fpdf. Async-signal-safe; Add
// returns false when there is no room left.
bool AddWorker(pid_t Worker) noexcept;
void RemoveWorker(pid_t Worker) noexcept;
// For a new worker: the siblings it inherited the list of are not its own.
void ForgetWorkers() noexcept;

} // namespace Fpdf
