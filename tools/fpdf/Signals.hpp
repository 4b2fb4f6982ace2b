// What fpdf does when it is interrupted.
#pragma once

#include <sys/types.h>

namespace Fpdf {

// On SIGINT and SIGTERM: pass the signal on to the worker processes and wait
// for them (each removes its own temporary files), remove the temporary
// files being written, then die of the same signal, so that the caller still
// sees how fpdf ended.
void InstallCleanupHandlers();

// The most worker processes known to the handlers at once.
constexpr int MaxWorkers = 256;

// The worker processes the handlers end with fpdf. Async-signal-safe; Add
// returns false when there is no room left.
bool AddWorker(pid_t Worker) noexcept;
void RemoveWorker(pid_t Worker) noexcept;
// For a new worker: the siblings it inherited the list of are not its own.
void ForgetWorkers() noexcept;

} // namespace Fpdf
