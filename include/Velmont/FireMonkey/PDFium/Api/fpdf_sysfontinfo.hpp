// The engine's fpdf_sysfontinfo.h: system fonts.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_SYSFONTINFO_H_
#define PUBLIC_FPDF_SYSFONTINFO_H_

#include <cstddef>

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// System fonts: charsets, pitch and family, weights.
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

#define FXFONT_FF_FIXEDPITCH (1 << 0)
#define FXFONT_FF_ROMAN (1 << 4)
#define FXFONT_FF_SCRIPT (4 << 4)

#define FXFONT_FW_NORMAL 400
#define FXFONT_FW_BOLD 700

extern "C" {

// One entry of the engine's default charset-to-font table.
typedef struct FPDF_CharsetFontMap_ {
  int charset;
  const char* fontname;
} FPDF_CharsetFontMap;

typedef struct _FPDF_SYSFONTINFO {
  int version;
  void (*Release)(struct _FPDF_SYSFONTINFO* pThis);
  void (*EnumFonts)(struct _FPDF_SYSFONTINFO* pThis, void* pMapper);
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

const FPDF_CharsetFontMap* FPDF_GetDefaultTTFMap();
void FPDF_AddInstalledFont(void* mapper, const char* face, int charset);
void FPDF_SetSystemFontInfo(FPDF_SYSFONTINFO* font_info);
FPDF_SYSFONTINFO* FPDF_GetDefaultSystemFontInfo();
void FPDF_FreeDefaultSystemFontInfo(FPDF_SYSFONTINFO* font_info);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
size_t FPDF_GetDefaultTTFMapCount();
const FPDF_CharsetFontMap* FPDF_GetDefaultTTFMapEntry(size_t index);

} // extern "C"

#endif // PUBLIC_FPDF_SYSFONTINFO_H_
