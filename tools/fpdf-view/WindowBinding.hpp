// Ties the viewer to the window that shows it: the title follows the
// document, a file dropped on the window opens, full screen fills the
// display, and the loop shows errors instead of ending on them.
#pragma once

#include "form/ViewerForm.hpp"

#include <Fmx/WindowHost.hpp>

namespace FpdfView {

void ConnectWindow(TViewerForm& Form, Fmx::TWindowHost& Host);
// Runs the application's loop until it terminates, showing each error from a
// handler in the form's message bar and going on. More than 20 errors within
// a second end it: the last one passes out.
void RunShowingErrors(TViewerForm& Form);

} // namespace FpdfView
