// The system's mouse pointers, one per cursor kind, made when first shown
// and freed before SDL's video quits.
#pragma once

#include <Fmx/UITypes.hpp>

struct SDL_Cursor;

namespace Fmx::Detail {

// The pointer for Cursor (crDefault: the arrow), or nullptr when the system
// has none.
SDL_Cursor* SystemCursor(TCursor Cursor);
// Shows the pointer for Cursor, unless it is already shown.
void ShowCursor(TCursor Cursor);
// The kind last shown (crArrow for crDefault); crDefault before any.
TCursor ShownCursor();
void FreeSystemCursors();

} // namespace Fmx::Detail
