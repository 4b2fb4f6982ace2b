#include <Fmx/Controls.hpp>

namespace Fmx {

void TControl::Repaint() {}

} // namespace Fmx
