// The temporary files being written at this moment, kept where a signal
// handler can reach them without allocating or locking.
#pragma once

#include <string>

namespace Fmx::Detail {

// Returns the entry for Path, or -1 when the list is full or Path too long;
// such a file is simply not removed by RemovePendingFiles.
int AddPendingFile(const std::string& Path) noexcept;
// Forgets an entry (the file was renamed, removed, or is kept on purpose);
// -1 is ignored.
void ForgetPendingFile(int Entry) noexcept;

} // namespace Fmx::Detail
