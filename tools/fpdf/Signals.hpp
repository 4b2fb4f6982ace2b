// What fpdf does when it is interrupted.
#pragma once

namespace Fpdf {

// On SIGINT and SIGTERM: remove the temporary files being written, then die
// of the same signal, so that the caller still sees how fpdf ended.
void InstallCleanupHandlers();

} // namespace Fpdf
