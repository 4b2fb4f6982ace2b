// An application that includes the engine's fpdf_annot.h (and with it the
// engine's fpdfview.h, fpdf_doc.h and fpdf_formfill.h) before the unit's
// header, and the rest of the engine's after it: the unit declares what the
// engine has not yet, on top of the engine's own types.
#include "api/EngineHeaders/fpdf_annot.h"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineHeaders/fpdf_edit.h"
#include "api/EngineHeaders/fpdf_ext.h"
#include "api/EngineHeaders/fpdf_fwlevent.h"
#include "api/EngineHeaders/fpdf_save.h"
#include "api/EngineHeaders/fpdf_sysfontinfo.h"
#include "api/MixedHeaders.hpp"

TEST(EngineAnnotHeaderFirst, FunctionsAnswerThroughBothNames) {
  MixedHeaders::ExpectBothNamesReachTheEngine();
}
