// fpdf outline and fpdf links: where a document's outline and links lead.
#include "Commands.hpp"

namespace Fpdf {

void AddOutlineCommand(CLI::App& App, Console& Console) {
  (void)App;
  (void)Console;
}

void AddLinksCommand(CLI::App& App, Console& Console) {
  (void)App;
  (void)Console;
}

} // namespace Fpdf
