// A host's frames: the form painted into a bitmap of the window's device
// pixels, uploaded into one streaming texture and presented.
#include "window/host/HostImpl.hpp"

#include <chrono>

namespace Fmx {

void TWindowHost::TImpl::PaintIfNeeded() {
  if (!GetNeedsPaint())
    return;
  const auto Start = std::chrono::steady_clock::now();
  FDirty = false;
  int Width = 0;
  int Height = 0;
  if (SDL_GetRendererOutputSize(FRenderer.get(), &Width, &Height) != 0)
    Detail::RaiseWindowError("Cannot draw in the window");
  if (Width != FFrame.GetWidth() || Height != FFrame.GetHeight())
    Detail::SetSizeForOverwrite(FFrame, Width, Height);
  const std::weak_ptr<int> Life = FLife;
  // A minimised window has no pixels; painting still clears the form's mark.
  PaintForm(FHost.GetForm(), FFrame, GetScale());
  if (Life.expired() || FFrame.IsEmpty())
    return;
  PrepareTexture(FFrame.GetWidth(), FFrame.GetHeight(), FFrame.GetPixelFormat());
  {
    TBitmapMapping Mapping(FFrame, TMapAccess::Read);
    if (!Mapping.Mapped())
      return;
    if (SDL_UpdateTexture(FTexture.get(), nullptr, Mapping.Data().Data, Mapping.Data().Pitch) != 0)
      Detail::RaiseWindowError("Cannot draw in the window");
  }
  if (SDL_RenderClear(FRenderer.get()) != 0 ||
      SDL_RenderCopy(FRenderer.get(), FTexture.get(), nullptr, nullptr) != 0)
    Detail::RaiseWindowError("Cannot draw in the window");
  SDL_RenderPresent(FRenderer.get());
  ++FHost.FFrameCount;
  FHost.FLastFrameMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - Start)
                                     .count();
}

void TWindowHost::TImpl::PrepareTexture(int Width, int Height, TPixelFormat Format) {
  if (FTexture && Width == FTextureWidth && Height == FTextureHeight && Format == FTextureFormat)
    return;
  FTexture.reset();
  // The byte-order formats: R, G, B, A (or B, G, R, A) in memory, as the
  // bitmap's label says, whatever the machine's endianness.
  const uint32_t SdlFormat =
      Format == TPixelFormat::BGRA ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
  FTexture.reset(
      SDL_CreateTexture(FRenderer.get(), SdlFormat, SDL_TEXTUREACCESS_STREAMING, Width, Height));
  if (!FTexture)
    Detail::RaiseWindowError("Cannot draw in the window");
  // The frame is the window's pixels, not something blended over them.
  if (SDL_SetTextureBlendMode(FTexture.get(), SDL_BLENDMODE_NONE) != 0)
    Detail::RaiseWindowError("Cannot draw in the window");
  FTextureWidth = Width;
  FTextureHeight = Height;
  FTextureFormat = Format;
}

std::unique_ptr<TBitmap> TWindowHost::TImpl::Screenshot() const {
  int Width = 0;
  int Height = 0;
  if (SDL_GetRendererOutputSize(FRenderer.get(), &Width, &Height) != 0)
    Detail::RaiseWindowError("Cannot read the window's pixels");
  auto Bitmap = std::make_unique<TBitmap>();
  Detail::SetSizeForOverwrite(*Bitmap, Width, Height);
  TBitmapMapping Mapping(*Bitmap, TMapAccess::Write);
  if (!Mapping.Mapped())
    return Bitmap;
  // The back buffer is undefined after a present: draw the last frame again
  // and read it before the next one is shown.
  if (SDL_RenderClear(FRenderer.get()) != 0 ||
      (FTexture && SDL_RenderCopy(FRenderer.get(), FTexture.get(), nullptr, nullptr) != 0) ||
      SDL_RenderReadPixels(FRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, Mapping.Data().Data,
                           Mapping.Data().Pitch) != 0)
    Detail::RaiseWindowError("Cannot read the window's pixels");
  return Bitmap;
}

} // namespace Fmx
