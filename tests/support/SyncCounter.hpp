// How often the program has asked the system to put a file on the disk.
#pragma once

namespace TestSupport {

// The calls of fsync made so far by the whole test program.
int SyncCount();

} // namespace TestSupport
