// Watching the open document's file for changes by another program: its
// stamp is looked at once a second on the message loop (a stat, nothing
// read), and a change is told once the file has stayed the same for a whole
// tick, so that a file still being written is not taken half way.
#pragma once

#include <Fmx/FileStamps.hpp>
#include <Fmx/Timers.hpp>

#include <memory>
#include <optional>

namespace FpdfView {

class TFileWatch : public Fmx::TObject {
public:
  static constexpr uint32_t DefaultInterval = 1000;

  TFileWatch();
  ~TFileWatch() override;
  TFileWatch(const TFileWatch&) = delete;
  TFileWatch& operator=(const TFileWatch&) = delete;

  // Watches FileName, Known being its state as the document has it (none:
  // it did not exist).
  void Watch(const Fmx::UnicodeString& FileName, const std::optional<Fmx::TFileStamp>& Known);
  void Stop();
  bool IsWatching() const;
  // Looks once; the timer calls it.
  void Check();

  // The file settled in a state other than the known one, which becomes the
  // known one: each change is told once.
  void SetOnChange(Fmx::TNotifyEvent Handler) { FOnChange = std::move(Handler); }

private:
  std::unique_ptr<Fmx::TTimer> FTimer;
  Fmx::UnicodeString FFileName;
  std::optional<Fmx::TFileStamp> FKnown;
  // What the last look saw, while it differed from the known state.
  std::optional<std::optional<Fmx::TFileStamp>> FSeen;
  Fmx::TNotifyEvent FOnChange;
};

} // namespace FpdfView
