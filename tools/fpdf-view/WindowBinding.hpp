// Ties the viewer to the window that shows it: the title follows the
// document, and a file dropped on the window opens.
#pragma once

#include "ViewerForm.hpp"

#include <Fmx/WindowHost.hpp>

namespace FpdfView {

void ConnectWindow(TViewerForm& Form, Fmx::TWindowHost& Host);

} // namespace FpdfView
