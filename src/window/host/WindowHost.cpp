#include <Fmx/WindowHost.hpp>

#include "window/host/HostImpl.hpp"

#include <algorithm>

namespace Fmx {

namespace {

// What X11 and SDL's renderers take, in logical units.
constexpr int MaxWindowSize = 16384;

int WindowExtent(int Logical) { return std::clamp(Logical, 1, MaxWindowSize); }

} // namespace

TWindowHost::TImpl::TImpl(TWindowHost& Host) : FHost(Host) {
  TCommonCustomForm& Form = Host.GetForm();
  FWindow.reset(SDL_CreateWindow(
      ToUtf8(Form.GetCaption()).c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
      WindowExtent(Form.GetClientWidth()), WindowExtent(Form.GetClientHeight()),
      SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!FWindow)
    Detail::RaiseWindowError("Cannot open a window");
  FWindowID = SDL_GetWindowID(FWindow.get());
  if (FWindowID == 0)
    Detail::RaiseWindowError("Cannot open a window");
  // Frames go to the window's surface (HostPaint.cpp); made here so that a
  // window that cannot show pixels fails now, not at its first frame.
  if (!SDL_GetWindowSurface(FWindow.get()))
    Detail::RaiseWindowError("Cannot draw in the window");
  SDL_StartTextInput();
  // A window manager may have chosen another size.
  FollowWindowSize();
  Detail::TWindowSession::AddHost(*this);
}

TWindowHost::TImpl::~TImpl() { Detail::TWindowSession::RemoveHost(*this); }

float TWindowHost::TImpl::GetScale() const {
  int WindowWidth = 0;
  int WindowHeight = 0;
  int PixelWidth = 0;
  int PixelHeight = 0;
  SDL_GetWindowSize(FWindow.get(), &WindowWidth, &WindowHeight);
  SDL_GetWindowSizeInPixels(FWindow.get(), &PixelWidth, &PixelHeight);
  if (WindowWidth <= 0 || PixelWidth <= 0)
    return 1;
  return static_cast<float>(PixelWidth) / static_cast<float>(WindowWidth);
}

void TWindowHost::TImpl::SetClientSize(int Width, int Height) {
  Width = WindowExtent(Width);
  Height = WindowExtent(Height);
  SDL_SetWindowSize(FWindow.get(), Width, Height);
  FDirty = true;
  // The window manager's answer, if it differs, arrives as a size change.
  // The form outlives the host, which its OnResize may free.
  TCommonCustomForm& Form = FHost.GetForm();
  Form.SetClientWidth(Width);
  Form.SetClientHeight(Height);
}

void TWindowHost::TImpl::SetCaption(const UnicodeString& Caption) {
  FHost.GetForm().SetCaption(Caption);
  SDL_SetWindowTitle(FWindow.get(), ToUtf8(Caption).c_str());
}

void TWindowHost::TImpl::FollowWindowSize() {
  int Width = 0;
  int Height = 0;
  SDL_GetWindowSize(FWindow.get(), &Width, &Height);
  FDirty = true;
  // The form outlives the host, which its OnResize may free.
  TCommonCustomForm& Form = FHost.GetForm();
  if (Width > 0 && Width != Form.GetClientWidth())
    Form.SetClientWidth(Width);
  if (Height > 0 && Height != Form.GetClientHeight())
    Form.SetClientHeight(Height);
}

TWindowHost::TWindowHost(TCommonCustomForm& Form)
    : FForm(Form), FImpl(std::make_unique<TImpl>(*this)) {}

TWindowHost::~TWindowHost() = default;

float TWindowHost::GetScale() const { return FImpl->GetScale(); }

uint32_t TWindowHost::GetWindowID() const { return FImpl->GetWindowID(); }

void TWindowHost::SetClientSize(int Width, int Height) { FImpl->SetClientSize(Width, Height); }

void TWindowHost::SetCaption(const UnicodeString& Caption) { FImpl->SetCaption(Caption); }

void TWindowHost::PaintIfNeeded() { FImpl->PaintIfNeeded(); }

std::unique_ptr<TBitmap> TWindowHost::Screenshot() const { return FImpl->Screenshot(); }

} // namespace Fmx
