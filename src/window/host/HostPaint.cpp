// A host's frames: the form painted into a bitmap of the window's device
// pixels and copied into the window's own surface, which SDL shows through
// the display system's shared memory. No renderer: on a machine without a
// GPU an accelerated one would load a software OpenGL stack of its own,
// tens of megabytes, to copy one image. When only part of the form asked
// for painting, only that part is painted, copied and shown.
#include "window/host/HostImpl.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Fmx {

namespace {

uint32_t SdlFormatOf(TPixelFormat Format) {
  // The byte-order formats: R, G, B, A (or B, G, R, A) in memory, as the
  // bitmap's label says, whatever the machine's endianness.
  return Format == TPixelFormat::BGRA ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
}

// The device pixels that cover a rectangle of logical units, within the
// frame; empty when none.
SDL_Rect DeviceArea(const TRectF& Area, float Scale, int Width, int Height) {
  const auto Floor = [Scale](float Value) {
    return static_cast<int>(std::clamp(std::floor(static_cast<double>(Value) * Scale), -1.0, 1e9));
  };
  const auto Ceil = [Scale](float Value) {
    return static_cast<int>(std::clamp(std::ceil(static_cast<double>(Value) * Scale), -1.0, 1e9));
  };
  const int Left = std::max(0, Floor(Area.Left));
  const int Top = std::max(0, Floor(Area.Top));
  const int Right = std::min(Width, Ceil(Area.Right));
  const int Bottom = std::min(Height, Ceil(Area.Bottom));
  if (Right <= Left || Bottom <= Top)
    return {0, 0, 0, 0};
  return {Left, Top, Right - Left, Bottom - Top};
}

} // namespace

void TWindowHost::TImpl::PaintIfNeeded() {
  if (!GetNeedsPaint())
    return;
  const auto Start = std::chrono::steady_clock::now();
  SDL_Surface* Surface = SDL_GetWindowSurface(FWindow.get());
  if (!Surface)
    Detail::RaiseWindowError("Cannot draw in the window");
  TCommonCustomForm& Form = FHost.GetForm();
  const int Width = Surface->w;
  const int Height = Surface->h;
  const float Scale = GetScale();
  // A new size, an exposed window or a form that asked for all of it: the
  // whole frame. Otherwise the part the form asked for.
  bool Whole = FDirty || Width != FFrame.GetWidth() || Height != FFrame.GetHeight();
  SDL_Rect Area{0, 0, Width, Height};
  if (!Whole) {
    const std::optional<TRectF> Invalid = Form.GetInvalidArea();
    if (Invalid)
      Area = DeviceArea(*Invalid, Scale, Width, Height);
    Whole = !Invalid;
  }
  FDirty = false;
  if (Whole && (Width != FFrame.GetWidth() || Height != FFrame.GetHeight()))
    Detail::SetSizeForOverwrite(FFrame, Width, Height);
  const std::weak_ptr<int> Life = FLife;
  // A minimised window has no pixels; painting still clears the form's mark.
  if (Whole || Area.w == 0)
    PaintForm(Form, FFrame, Scale);
  else
    PaintForm(Form, FFrame, Scale, TRect{Area.x, Area.y, Area.x + Area.w, Area.y + Area.h});
  if (Life.expired() || FFrame.IsEmpty() || Area.w == 0 || Area.h == 0)
    return;
  {
    TBitmapMapping Mapping(FFrame, TMapAccess::Read);
    if (!Mapping.Mapped())
      return;
    const TBitmapData& Data = Mapping.Data();
    const bool MustLock = SDL_MUSTLOCK(Surface);
    if (MustLock && SDL_LockSurface(Surface) != 0)
      Detail::RaiseWindowError("Cannot draw in the window");
    const auto* From = static_cast<const uint8_t*>(Data.Data) +
                       static_cast<ptrdiff_t>(Area.y) * Data.Pitch + ptrdiff_t{Area.x} * 4;
    auto* Into = static_cast<uint8_t*>(Surface->pixels) +
                 static_cast<ptrdiff_t>(Area.y) * Surface->pitch +
                 static_cast<ptrdiff_t>(Area.x) * Surface->format->BytesPerPixel;
    const int Converted =
        SDL_ConvertPixels(Area.w, Area.h, SdlFormatOf(FFrame.GetPixelFormat()), From, Data.Pitch,
                          Surface->format->format, Into, Surface->pitch);
    if (MustLock)
      SDL_UnlockSurface(Surface);
    if (Converted != 0)
      Detail::RaiseWindowError("Cannot draw in the window");
  }
  if (SDL_UpdateWindowSurfaceRects(FWindow.get(), &Area, 1) != 0)
    Detail::RaiseWindowError("Cannot draw in the window");
  ++FHost.FFrameCount;
  FHost.FLastFrameMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - Start)
                                     .count();
}

std::unique_ptr<TBitmap> TWindowHost::TImpl::Screenshot() const {
  SDL_Surface* Surface = SDL_GetWindowSurface(FWindow.get());
  if (!Surface)
    Detail::RaiseWindowError("Cannot read the window's pixels");
  auto Bitmap = std::make_unique<TBitmap>();
  Detail::SetSizeForOverwrite(*Bitmap, Surface->w, Surface->h);
  TBitmapMapping Mapping(*Bitmap, TMapAccess::Write);
  if (!Mapping.Mapped())
    return Bitmap;
  const bool MustLock = SDL_MUSTLOCK(Surface);
  if (MustLock && SDL_LockSurface(Surface) != 0)
    Detail::RaiseWindowError("Cannot read the window's pixels");
  const int Converted = SDL_ConvertPixels(Surface->w, Surface->h, Surface->format->format,
                                          Surface->pixels, Surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                          Mapping.Data().Data, Mapping.Data().Pitch);
  if (MustLock)
    SDL_UnlockSurface(Surface);
  if (Converted != 0)
    Detail::RaiseWindowError("Cannot read the window's pixels");
  // The window has no alpha of its own: what shows is opaque.
  auto* Pixels = static_cast<uint8_t*>(Mapping.Data().Data);
  for (int Y = 0; Y < Surface->h; ++Y)
    for (int X = 0; X < Surface->w; ++X)
      Pixels[static_cast<ptrdiff_t>(Y) * Mapping.Data().Pitch + ptrdiff_t{X} * 4 + 3] = 0xFF;
  return Bitmap;
}

} // namespace Fmx
