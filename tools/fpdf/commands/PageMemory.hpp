// Memory that commands walking many pages keep from one page to the next.
#pragma once

namespace Fpdf {

// The engine frees most of a page when the next one opens. glibc gives the
// top of its heap back to the system as soon as that much is free, so every
// page faulted the same memory in again: a third of the time of fpdf text.
// Commands that walk pages keep it for the next page instead.
void KeepFreedMemoryForNextPage();

} // namespace Fpdf
