// How often the engine has been asked to load a page, to show what opening
// or scrolling a long document costs.
#pragma once

namespace TestSupport {

// The calls of FPDF_LoadPage made so far by the whole test program.
int PageLoadCount();

} // namespace TestSupport
