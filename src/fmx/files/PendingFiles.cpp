/*
 * Keeps a fixed table of 64 slots, each an atomic state plus a path buffer, so that
 * RemovePendingFiles can unlink the listed files from a signal handler without allocating or
 * locking. AddPendingFile claims a free slot and publishes it as pending. ForgetPendingFile frees
 * a pending slot, waiting while a removal holds it.
 */
#include "fmx/files/PendingFiles.hpp"

#include <Fmx/SafeFiles.hpp>

#include <atomic>
#include <climits>
#include <cstring>
#include <sched.h>
#include <unistd.h>

namespace Fmx {

namespace {

// A handler may only touch lock-free atomics and fixed storage.
static_assert(std::atomic<int>::is_always_lock_free);

enum TEntryState : int { esFree, esFilling, esPending, esRemoving };

struct TEntry {
  std::atomic<int> State{esFree};
  char Path[PATH_MAX];
};

constexpr int EntryCount = 64;
TEntry Entries[EntryCount];

} // namespace

namespace Detail {

int AddPendingFile(const std::string& Path) noexcept {
  // Equal length is refused too, since the copy also needs room for the terminating NUL.
  if (Path.size() >= sizeof(TEntry::Path))
    return -1;
  for (int Index = 0; Index < EntryCount; ++Index) {
    TEntry& Entry = Entries[Index];
    int Expected = esFree;
    if (!Entry.State.compare_exchange_strong(Expected, esFilling))
      continue;
    std::memcpy(Entry.Path, Path.c_str(), Path.size() + 1);
    // Published only after the copy, so a handler that sees esPending reads a complete path.
    Entry.State.store(esPending);
    return Index;
  }
  return -1;
}

void ForgetPendingFile(int Entry) noexcept {
  if (Entry < 0 || Entry >= EntryCount)
    return;
  std::atomic<int>& State = Entries[Entry].State;
  for (;;) {
    int Expected = esPending;
    if (State.compare_exchange_weak(Expected, esFree))
      return;
    // A handler running on another thread holds it only for one unlink.
    if (Expected == esRemoving)
      ::sched_yield();
    else if (Expected != esPending)
      return;
  }
}

} // namespace Detail

void RemovePendingFiles() noexcept {
  for (TEntry& Entry : Entries) {
    int Expected = esPending;
    if (!Entry.State.compare_exchange_strong(Expected, esRemoving))
      continue;
    ::unlink(Entry.Path);
    // Back to pending, not free: only ForgetPendingFile frees a slot, so its owner's index stays
    // valid.
    Entry.State.store(esPending);
  }
}

} // namespace Fmx
