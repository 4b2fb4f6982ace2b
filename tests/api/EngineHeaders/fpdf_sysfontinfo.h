// Stand-in for the engine's public fpdf_sysfontinfo.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_SYSFONTINFO_H_
#define PUBLIC_FPDF_SYSFONTINFO_H_

#include <stddef.h>

#include "fpdfview.h"

// Charset codes, passed as the int charset argument of MapFont and FPDF_AddInstalledFont and
// stored in FPDF_CharsetFontMap::charset.
#define FXFONT_ANSI_CHARSET 0
#define FXFONT_DEFAULT_CHARSET 1
#define FXFONT_SYMBOL_CHARSET 2
#define FXFONT_SHIFTJIS_CHARSET 128
#define FXFONT_HANGEUL_CHARSET 129
#define FXFONT_GB2312_CHARSET 134
#define FXFONT_CHINESEBIG5_CHARSET 136
#define FXFONT_GREEK_CHARSET 161
#define FXFONT_VIETNAMESE_CHARSET 163
#define FXFONT_HEBREW_CHARSET 177
#define FXFONT_ARABIC_CHARSET 178
#define FXFONT_CYRILLIC_CHARSET 204
#define FXFONT_THAI_CHARSET 222
#define FXFONT_EASTERNEUROPEAN_CHARSET 238

// Pitch-family bits that OR together into MapFont's pitch_family: FIXEDPITCH is 1, ROMAN is 16 and
// SCRIPT is 64, so a fixed-pitch roman face is 17.
#define FXFONT_FF_FIXEDPITCH (1 << 0)
#define FXFONT_FF_ROMAN (1 << 4)
#define FXFONT_FF_SCRIPT (4 << 4)

// Weights for MapFont's weight argument.
#define FXFONT_FW_NORMAL 400
#define FXFONT_FW_BOLD 700

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FPDF_CharsetFontMap_ {
  int charset;
  const char* fontname;
} FPDF_CharsetFontMap;

// The engine calls each member with this record as pThis, so a callback reaches its own state
// through the record it was given.
typedef struct _FPDF_SYSFONTINFO {
  int version;
  void (*Release)(struct _FPDF_SYSFONTINFO* pThis);
  void (*EnumFonts)(struct _FPDF_SYSFONTINFO* pThis, void* pMapper);
  // Returns an opaque font handle that later comes back as hFont to GetFontData, GetFaceName,
  // GetFontCharset and DeleteFont; bExact reports whether the match was exact.
  void* (*MapFont)(struct _FPDF_SYSFONTINFO* pThis, int weight, FPDF_BOOL bItalic, int charset,
                   int pitch_family, const char* face, FPDF_BOOL* bExact);
  void* (*GetFont)(struct _FPDF_SYSFONTINFO* pThis, const char* face);
  unsigned long (*GetFontData)(struct _FPDF_SYSFONTINFO* pThis, void* hFont, unsigned int table,
                               unsigned char* buffer, unsigned long buf_size);
  unsigned long (*GetFaceName)(struct _FPDF_SYSFONTINFO* pThis, void* hFont, char* buffer,
                               unsigned long buf_size);
  int (*GetFontCharset)(struct _FPDF_SYSFONTINFO* pThis, void* hFont);
  void (*DeleteFont)(struct _FPDF_SYSFONTINFO* pThis, void* hFont);
} FPDF_SYSFONTINFO;

// A default font for each charset.
FPDF_EXPORT const FPDF_CharsetFontMap* FPDF_CALLCONV FPDF_GetDefaultTTFMap();
FPDF_EXPORT void FPDF_CALLCONV FPDF_AddInstalledFont(void* mapper, const char* face, int charset);
FPDF_EXPORT void FPDF_CALLCONV FPDF_SetSystemFontInfo(FPDF_SYSFONTINFO* font_info);
FPDF_EXPORT FPDF_SYSFONTINFO* FPDF_CALLCONV FPDF_GetDefaultSystemFontInfo();
FPDF_EXPORT void FPDF_CALLCONV FPDF_FreeDefaultSystemFontInfo(FPDF_SYSFONTINFO* font_info);

// Count and entry getters for the same default table; indexes run from 0 to one less than the
// count.
FPDF_EXPORT size_t FPDF_CALLCONV FPDF_GetDefaultTTFMapCount();
FPDF_EXPORT const FPDF_CharsetFontMap* FPDF_CALLCONV FPDF_GetDefaultTTFMapEntry(size_t index);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_SYSFONTINFO_H_
