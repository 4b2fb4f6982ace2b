// An application that includes every engine header before the unit's: each of
// the unit's engine headers stands back for the engine's, under its guard.
#include "api/EngineHeaders/fpdf_annot.h"
#include "api/EngineHeaders/fpdf_attachment.h"
#include "api/EngineHeaders/fpdf_catalog.h"
#include "api/EngineHeaders/fpdf_dataavail.h"
#include "api/EngineHeaders/fpdf_doc.h"
#include "api/EngineHeaders/fpdf_edit.h"
#include "api/EngineHeaders/fpdf_ext.h"
#include "api/EngineHeaders/fpdf_flatten.h"
#include "api/EngineHeaders/fpdf_formfill.h"
#include "api/EngineHeaders/fpdf_fwlevent.h"
#include "api/EngineHeaders/fpdf_javascript.h"
#include "api/EngineHeaders/fpdf_ppo.h"
#include "api/EngineHeaders/fpdf_progressive.h"
#include "api/EngineHeaders/fpdf_save.h"
#include "api/EngineHeaders/fpdf_searchex.h"
#include "api/EngineHeaders/fpdf_signature.h"
#include "api/EngineHeaders/fpdf_structtree.h"
#include "api/EngineHeaders/fpdf_sysfontinfo.h"
#include "api/EngineHeaders/fpdf_text.h"
#include "api/EngineHeaders/fpdf_thumbnail.h"
#include "api/EngineHeaders/fpdf_transformpage.h"
#include "api/EngineHeaders/fpdfview.h"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/MixedHeaders.hpp"

TEST(EngineHeadersFirst, FunctionsAnswerThroughBothNames) {
  MixedHeaders::ExpectBothNamesReachTheEngine();
}
