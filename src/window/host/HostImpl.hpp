// The window host's inside: one SDL window with its surface, and the form
// it shows. The event pump hands it the events of its window.
#pragma once

#include <Fmx/WindowHost.hpp>

#include "window/host/SdlHandles.hpp"
#include "window/host/SdlSession.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fmx {

class TWindowHost::TImpl : public Detail::THostedWindow {
public:
  explicit TImpl(TWindowHost& Host);
  ~TImpl() override;
  TImpl(const TImpl&) = delete;
  TImpl& operator=(const TImpl&) = delete;

  uint32_t GetWindowID() const override { return FWindowID; }
  float GetScale() const override;
  bool GetNeedsPaint() const override { return FDirty || FHost.GetForm().GetNeedsPaint(); }
  void SetClientSize(int Width, int Height);
  void SetCaption(const UnicodeString& Caption);
  bool GetFullScreen() const;
  void SetFullScreen(bool Value);

  void PaintIfNeeded() override;
  std::unique_ptr<TBitmap> Screenshot() const;

  void HandleEvent(const SDL_Event& Event) override;
  void HandleDroppedFile(const char* FileName) override;
  bool CloseQuery() override;

private:
  void HandleWindowEvent(const SDL_WindowEvent& Event);
  void HandleMouseButton(const SDL_MouseButtonEvent& Event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& Event);
  void HandleMouseWheel(const SDL_MouseWheelEvent& Event);
  void HandleKey(const SDL_KeyboardEvent& Event);
  void HandleText(const SDL_TextInputEvent& Event);
  void DeliverDroppedFiles();
  // The form's client size follows the window's.
  void FollowWindowSize();
  // The pointer of the control the mouse is over, or that has it captured.
  void UpdateCursor();

  TWindowHost& FHost;
  // First in, last out: SDL's video is up for the window's whole life.
  Detail::TWindowSession FSession;
  Detail::TSdlWindowPtr FWindow;
  uint32_t FWindowID = 0;
  // Kept between frames: no allocation per paint.
  TBitmap FFrame;
  // Exposed or resized: the window needs its pixels again.
  bool FDirty = true;
  // The window's size before it went full screen, to come back to.
  int FWindowedWidth = 0;
  int FWindowedHeight = 0;
  // Buttons held, for the shift state of presses and releases.
  TShiftState FButtons;
  std::vector<std::string> FDroppedFiles;
  bool FDropping = false;
  // Expires with the host: a handler may free it while it handles an event.
  std::shared_ptr<int> FLife = std::make_shared<int>();
};

} // namespace Fmx
