// SIGINT, SIGTERM and SIGHUP end the viewer at once, whatever it is doing:
// a save in progress loses its temporary files, the file saved to stays as
// it was, and the process dies of the signal, as whoever sent it expects. A
// quit event queued for the loop would wait for a long load, search or
// render to end.
#pragma once

namespace FpdfView {

// Installs the handlers; call it first, before the window system starts, so
// that it leaves them in place (SDL puts its own only over the default
// action). A signal that was ignored when the program started, as for a
// background job of a shell, stays ignored.
void EndOnTerminationSignals();

} // namespace FpdfView
