// fpdf annots and fpdf annotate: listing, adding and deleting annotations.
#include "Commands.hpp"

namespace Fpdf {

void AddAnnotsCommand(CLI::App& App, Console& Console) {
  (void)App;
  (void)Console;
}

void AddAnnotateCommand(CLI::App& App, Console& Console) {
  (void)App;
  (void)Console;
}

} // namespace Fpdf
