/*
 * Keeps one SDL system cursor per TCursor kind up to crHourGlass in a file-level array, each made
 * the first time it is asked for, and tracks the kind shown so that ShowCursor calls SDL only on a
 * change. crDefault and crArrow share the arrow slot. FreeSystemCursors puts SDL's default pointer
 * back, frees every cursor and clears the shown state, so later calls start over.
 */
#include "window/host/Cursors.hpp"

#include "window/host/SdlHandles.hpp"

#include <array>
#include <cstddef>

namespace Fmx::Detail {

namespace {

// Slots are indexed by enum value from 0 through crHourGlass; SystemCursor returns nullptr for any
// kind beyond.
constexpr size_t CursorKinds = static_cast<size_t>(TCursor::crHourGlass) + 1;

std::array<TSdlCursorPtr, CursorKinds> Cursors;
TCursor Shown = TCursor::crDefault;
bool AnyShown = false;

SDL_SystemCursor SystemShape(TCursor Cursor) {
  switch (Cursor) {
  case TCursor::crIBeam:
    return SDL_SYSTEM_CURSOR_IBEAM;
  case TCursor::crHandPoint:
    return SDL_SYSTEM_CURSOR_HAND;
  case TCursor::crSizeAll:
    return SDL_SYSTEM_CURSOR_SIZEALL;
  case TCursor::crHourGlass:
    return SDL_SYSTEM_CURSOR_WAIT;
  case TCursor::crDefault:
  case TCursor::crArrow:
    break;
  }
  // crDefault, crArrow and any kind not listed above all get the arrow shape.
  return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

SDL_Cursor* SystemCursor(TCursor Cursor) {
  // Both mean the arrow; one pointer serves them.
  if (Cursor == TCursor::crDefault)
    Cursor = TCursor::crArrow;
  const auto Index = static_cast<size_t>(Cursor);
  if (Index >= CursorKinds)
    return nullptr;
  // A failed SDL_CreateSystemCursor leaves the slot empty, so the next call tries again.
  if (!Cursors[Index])
    Cursors[Index].reset(SDL_CreateSystemCursor(SystemShape(Cursor)));
  return Cursors[Index].get();
}

void ShowCursor(TCursor Cursor) {
  if (Cursor == TCursor::crDefault)
    Cursor = TCursor::crArrow;
  if (AnyShown && Cursor == Shown)
    return;
  // A system without this pointer keeps the one it shows.
  if (SDL_Cursor* Pointer = SystemCursor(Cursor)) {
    SDL_SetCursor(Pointer);
    Shown = Cursor;
    AnyShown = true;
  }
}

TCursor ShownCursor() { return Shown; }

void FreeSystemCursors() {
  // SDL shows its default pointer again before ours go.
  if (AnyShown)
    SDL_SetCursor(SDL_GetDefaultCursor());
  for (auto& Cursor : Cursors)
    Cursor.reset();
  Shown = TCursor::crDefault;
  AnyShown = false;
}

} // namespace Fmx::Detail
