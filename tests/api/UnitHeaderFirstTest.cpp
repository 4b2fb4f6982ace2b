// An application that includes the unit's header before the engine's own: the
// unit holds each engine header's include guard, so the engine's headers add
// nothing that could clash.
#include <Velmont.FireMonkey.PDFium.hpp>

#if !defined(PUBLIC_FPDFVIEW_H_) || !defined(PUBLIC_FPDF_EDIT_H_) ||                               \
    !defined(PUBLIC_FPDF_ANNOT_H_) || !defined(PUBLIC_FPDF_FORMFILL_H_) ||                         \
    !defined(PUBLIC_FPDF_DOC_H_) || !defined(PUBLIC_FPDF_TEXT_H_) ||                               \
    !defined(PUBLIC_FPDF_SAVE_H_) || !defined(PUBLIC_FPDF_PPO_H_) ||                               \
    !defined(PUBLIC_FPDF_EXT_H_) || !defined(PUBLIC_FPDF_DATAAVAIL_H_) ||                          \
    !defined(PUBLIC_FPDF_PROGRESSIVE_H_) || !defined(PUBLIC_FPDF_SYSFONTINFO_H_) ||                \
    !defined(PUBLIC_FPDF_FWLEVENT_H_) || !defined(PUBLIC_FPDF_TRANSFORMPAGE_H_) ||                 \
    !defined(PUBLIC_FPDF_FLATTEN_H_) || !defined(PUBLIC_FPDF_SEARCHEX_H_) ||                       \
    !defined(PUBLIC_FPDF_SIGNATURE_H_) || !defined(PUBLIC_FPDF_STRUCTTREE_H_) ||                   \
    !defined(PUBLIC_FPDF_ATTACHMENT_H_) || !defined(PUBLIC_FPDF_CATALOG_H_) ||                     \
    !defined(PUBLIC_FPDF_JAVASCRIPT_H_) || !defined(PUBLIC_FPDF_THUMBNAIL_H_)
#error "the unit does not hold every engine header's include guard"
#endif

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
#include "api/MixedHeaders.hpp"

// The build itself already proves the header order works. The #error above stops compilation if
// any of the 22 guards is unset, and each of the 22 engine headers included below has its guard in
// that check. This test then checks behaviour at run time.
TEST(UnitHeaderFirst, FunctionsAnswerThroughBothNames) {
  // The body only calls the helper from MixedHeaders.hpp. That file is included last, so it is
  // compiled with both the unit's header and the engine headers in view.
  MixedHeaders::ExpectBothNamesReachTheEngine();
}
