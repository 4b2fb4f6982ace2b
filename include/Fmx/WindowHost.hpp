// The window host: shows a form in a real window (SDL2) at the display's
// pixel scale, paints it when it asked for it, and feeds it the window's
// mouse, wheel, keyboard and text input. It lives in the window library
// (Velmont::Window).
#pragma once

#include <Fmx/Forms.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/Timers.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class EWindowError : public Exception {
  using Exception::Exception;
};

using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// While a host lives it is a message source of Application(), and the
// screen service answers its window's scale (device pixels per logical
// unit), so views made for its form render at device resolution; the
// clipboard service is the system's. The form keeps its client size in
// logical units in step with the window's size. One host per form; the form
// must outlive its host.
class TWindowHost : public TObject {
public:
  // Opens a window of the form's client size with its caption, shown at
  // once. Raises EWindowError when there is no display: SDL cannot start,
  // or it could only start a video driver that shows nothing ("offscreen",
  // "dummy"), and then the message starts with "no display: ".
  explicit TWindowHost(TCommonCustomForm& Form);
  ~TWindowHost() override;
  TWindowHost(const TWindowHost&) = delete;
  TWindowHost& operator=(const TWindowHost&) = delete;

  TCommonCustomForm& GetForm() const { return FForm; }
  // Device pixels per logical unit.
  float GetScale() const;
  // Resizes the window to a client area of Width by Height logical units,
  // each kept within 1 to 16384.
  void SetClientSize(int Width, int Height);
  void SetCaption(const UnicodeString& Caption);
  // Whether the window fills its display, without borders, at the display's
  // own size (SDL's "desktop" full screen: no change of video mode). The
  // form follows the window's new size. Raises EWindowError when the window
  // system refuses.
  bool GetFullScreen() const;
  void SetFullScreen(bool Value);
  // SDL's ID of the window, which its events carry.
  uint32_t GetWindowID() const;

  // Paints the form when it asked for it (or the window was exposed or
  // resized) and shows it; the loop calls this when idle, once all pending
  // events are handled. Where the form asked only for parts
  // (InvalidateRect), only those are painted and shown.
  void PaintIfNeeded();
  // The window's pixels as the host last showed them.
  std::unique_ptr<TBitmap> Screenshot() const;
  // Frames presented so far, and how long the last one took from the start
  // of painting to the end of presenting, in microseconds.
  uint64_t GetFrameCount() const { return FFrameCount; }
  int64_t GetLastFrameMicroseconds() const { return FLastFrameMicroseconds; }

  // Files dropped on the window.
  const TDropFilesEvent& GetOnDropFiles() const { return FOnDropFiles; }
  void SetOnDropFiles(TDropFilesEvent Handler) { FOnDropFiles = std::move(Handler); }
  // Asked when the user closes the window, and when the application is
  // asked to end (SIGINT and SIGTERM among others, which SDL turns into that
  // request); without a handler, or when it allows it, the application
  // terminates and Run returns.
  const TCloseQueryEvent& GetOnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(TCloseQueryEvent Handler) { FOnCloseQuery = std::move(Handler); }

private:
  class TImpl;
  TCommonCustomForm& FForm;
  std::unique_ptr<TImpl> FImpl;
  uint64_t FFrameCount = 0;
  int64_t FLastFrameMicroseconds = 0;
  TDropFilesEvent FOnDropFiles;
  TCloseQueryEvent FOnCloseQuery;
};

} // namespace Fmx
