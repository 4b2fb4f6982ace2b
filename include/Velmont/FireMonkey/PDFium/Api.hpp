// The engine's C interface, declared here because the engine ships no headers
// we can use. Types, records and prototypes follow the engine's own public
// headers name for name and width for width: a wrong width is not caught by the
// linker, it corrupts memory at run time. tests/api/RecordLayoutTest.cpp pins
// every record layout.
//
// Api/ holds one header for each of the engine's, with what that header holds
// and the siblings it includes, under its own include guard. An application
// that also includes the engine's headers, before or after this one, so gets
// every definition once, from whichever came first.
//
// The functions live in the global namespace with C linkage, as the engine
// exports them, and are published in Velmont::FireMonkey::PDFium by the
// using-declarations below, outside those guards. The few the engine build may
// lack are functions of that namespace instead.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api/fpdf_annot.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_attachment.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_catalog.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_dataavail.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_doc.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_edit.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_ext.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_flatten.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_formfill.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_fwlevent.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_javascript.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_ppo.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_progressive.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_save.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_searchex.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_signature.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_structtree.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_sysfontinfo.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_text.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_thumbnail.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_transformpage.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

namespace Velmont::FireMonkey::PDFium {

// Functions of the engine interface that an engine build may lack. Each calls
// the loaded engine's own export when there is one, and otherwise answers from
// the functions every build has.

// Non-zero when the loaded engine supports XFA.
FPDF_BOOL FPDF_XFA();
// The text render mode of the text object that holds character index.
int FPDFText_GetTextRenderMode(FPDF_TEXTPAGE text_page, int index);
// The font's base name; the result is the length needed, terminator included.
unsigned long FPDFFont_GetFontName(FPDF_FONT font, char* buffer, unsigned long length);
// The character code of character index; 0 when the engine cannot tell.
unsigned int FPDFText_GetCharcode(FPDF_TEXTPAGE text_page, int index);
// An image object's pixel size and bytes (the stream with its general filters
// undone). A nil buffer asks for the sizes only; a buffer must hold size
// bytes. Zero for anything but an image object.
FPDF_BOOL FPDFPageObj_GetImage(FPDF_PAGEOBJECT page_object, int* height, int* width,
                               unsigned int* size, unsigned char* buffer);
// An image object's pixels as rows of pitch bytes, bpp bits a pixel (32 here:
// B, G, R, A, grey and bilevel images widened). A nil buffer asks for the
// sizes only; a buffer must hold height * pitch bytes.
FPDF_BOOL FPDFPageObj_GetDIB(FPDF_PAGEOBJECT page_object, int* height, int* width, int* bpp,
                             int* pitch, unsigned char* buffer);

// The signature of the engine's FPDFText_GetCharcode.
using TFPDFText_GetCharcode = unsigned int (*)(FPDF_TEXTPAGE text_page, int index);

// Handle, scalar and record types.
using ::FPDF_ACTION;
using ::FPDF_ANNOTATION;
using ::FPDF_ATTACHMENT;
using ::FPDF_AVAIL;
using ::FPDF_BITMAP;
using ::FPDF_BOOKMARK;
using ::FPDF_CLIPPATH;
using ::FPDF_DEST;
using ::FPDF_DOCUMENT;
using ::FPDF_FONT;
using ::FPDF_FORMHANDLE;
using ::FPDF_GLYPHPATH;
using ::FPDF_JAVASCRIPT_ACTION;
using ::FPDF_LINK;
using ::FPDF_PAGE;
using ::FPDF_PAGELINK;
using ::FPDF_PAGEOBJECT;
using ::FPDF_PAGEOBJECTMARK;
using ::FPDF_PAGERANGE;
using ::FPDF_PATHSEGMENT;
using ::FPDF_SCHHANDLE;
using ::FPDF_SIGNATURE;
using ::FPDF_STRUCTELEMENT;
using ::FPDF_STRUCTELEMENT_ATTR;
using ::FPDF_STRUCTTREE;
using ::FPDF_TEXTPAGE;
using ::FPDF_WIDGET;
using ::FPDF_XOBJECT;

using ::FPDF_ANNOT_APPEARANCEMODE;
using ::FPDF_ANNOTATION_SUBTYPE;
using ::FPDF_BOOL;
using ::FPDF_BYTESTRING;
using ::FPDF_DUPLEXTYPE;
using ::FPDF_DWORD;
using ::FPDF_FILEIDTYPE;
using ::FPDF_OBJECT_TYPE;
using ::FPDF_RENDERER_TYPE;
using ::FPDF_RESULT;
using ::FPDF_STRING;
using ::FPDF_TEXT_RENDERMODE;
using ::FPDF_WCHAR;
using ::FPDF_WIDESTRING;
using ::FPDFANNOT_COLORTYPE;
using ::FS_FLOAT;
using ::FWL_EVENTFLAG;
using ::FWL_VKEYCODE;
using ::TimerCallback;

using ::FPDF_BSTR;
using ::FPDF_CharsetFontMap;
using ::FPDF_COLORSCHEME;
using ::FPDF_FILEACCESS;
using ::FPDF_FILEHANDLER;
using ::FPDF_FILEWRITE;
using ::FPDF_FORMFILLINFO;
using ::FPDF_IMAGEOBJ_METADATA;
using ::FPDF_LIBRARY_CONFIG;
using ::FPDF_LPFILEHANDLER;
using ::FPDF_SYSFONTINFO;
using ::FPDF_SYSTEMTIME;
using ::FS_LPCPOINTF;
using ::FS_LPCRECTF;
using ::FS_LPCSIZEF;
using ::FS_LPPOINTF;
using ::FS_LPRECTF;
using ::FS_LPSIZEF;
using ::FS_MATRIX;
using ::FS_POINTF;
using ::FS_QUADPOINTSF;
using ::FS_RECTF;
using ::FS_SIZEF;
using ::FX_DOWNLOADHINTS;
using ::FX_FILEAVAIL;
using ::IFSDK_PAUSE;
using ::IPDF_JSPLATFORM;
using ::UNSUPPORT_INFO;

// The engine's functions.
using ::FPDF_AddInstalledFont;
using ::FPDF_CloseDocument;
using ::FPDF_ClosePage;
using ::FPDF_CloseXObject;
using ::FPDF_CopyViewerPreferences;
using ::FPDF_CountNamedDests;
using ::FPDF_CreateClipPath;
using ::FPDF_CreateNewDocument;
using ::FPDF_DestroyClipPath;
using ::FPDF_DestroyLibrary;
using ::FPDF_DeviceToPage;
using ::FPDF_DocumentHasValidCrossReferenceTable;
using ::FPDF_FFLDraw;
using ::FPDF_FreeDefaultSystemFontInfo;
using ::FPDF_GetDefaultSystemFontInfo;
using ::FPDF_GetDefaultTTFMap;
using ::FPDF_GetDocPermissions;
using ::FPDF_GetFileIdentifier;
using ::FPDF_GetFileVersion;
using ::FPDF_GetFormType;
using ::FPDF_GetLastError;
using ::FPDF_GetMetaText;
using ::FPDF_GetNamedDest;
using ::FPDF_GetNamedDestByName;
using ::FPDF_GetPageAAction;
using ::FPDF_GetPageBoundingBox;
using ::FPDF_GetPageCount;
using ::FPDF_GetPageHeight;
using ::FPDF_GetPageHeightF;
using ::FPDF_GetPageLabel;
using ::FPDF_GetPageSizeByIndex;
using ::FPDF_GetPageSizeByIndexF;
using ::FPDF_GetPageWidth;
using ::FPDF_GetPageWidthF;
using ::FPDF_GetSecurityHandlerRevision;
using ::FPDF_GetSignatureCount;
using ::FPDF_GetSignatureObject;
using ::FPDF_GetTrailerEnds;
using ::FPDF_GetXFAPacketContent;
using ::FPDF_GetXFAPacketCount;
using ::FPDF_GetXFAPacketName;
using ::FPDF_ImportNPagesToOne;
using ::FPDF_ImportPages;
using ::FPDF_ImportPagesByIndex;
using ::FPDF_InitLibrary;
using ::FPDF_InitLibraryWithConfig;
using ::FPDF_LoadCustomDocument;
using ::FPDF_LoadDocument;
using ::FPDF_LoadMemDocument;
using ::FPDF_LoadMemDocument64;
using ::FPDF_LoadPage;
using ::FPDF_LoadXFA;
using ::FPDF_NewFormObjectFromXObject;
using ::FPDF_NewXObjectFromPage;
using ::FPDF_PageToDevice;
using ::FPDF_RemoveFormFieldHighlight;
using ::FPDF_RenderPage_Close;
using ::FPDF_RenderPage_Continue;
using ::FPDF_RenderPageBitmap;
using ::FPDF_RenderPageBitmap_Start;
using ::FPDF_RenderPageBitmapWithColorScheme_Start;
using ::FPDF_RenderPageBitmapWithMatrix;
using ::FPDF_SaveAsCopy;
using ::FPDF_SaveWithVersion;
using ::FPDF_SetFormFieldHighlightAlpha;
using ::FPDF_SetFormFieldHighlightColor;
using ::FPDF_SetSandBoxPolicy;
using ::FPDF_SetSystemFontInfo;

using ::FPDFBitmap_Create;
using ::FPDFBitmap_CreateEx;
using ::FPDFBitmap_Destroy;
using ::FPDFBitmap_FillRect;
using ::FPDFBitmap_GetBuffer;
using ::FPDFBitmap_GetFormat;
using ::FPDFBitmap_GetHeight;
using ::FPDFBitmap_GetStride;
using ::FPDFBitmap_GetWidth;

using ::FPDF_VIEWERREF_GetDuplex;
using ::FPDF_VIEWERREF_GetName;
using ::FPDF_VIEWERREF_GetNumCopies;
using ::FPDF_VIEWERREF_GetPrintPageRange;
using ::FPDF_VIEWERREF_GetPrintPageRangeCount;
using ::FPDF_VIEWERREF_GetPrintPageRangeElement;
using ::FPDF_VIEWERREF_GetPrintScaling;

using ::FPDFText_ClosePage;
using ::FPDFText_CountChars;
using ::FPDFText_CountRects;
using ::FPDFText_FindClose;
using ::FPDFText_FindNext;
using ::FPDFText_FindPrev;
using ::FPDFText_FindStart;
using ::FPDFText_GetBoundedText;
using ::FPDFText_GetCharAngle;
using ::FPDFText_GetCharBox;
using ::FPDFText_GetCharIndexAtPos;
using ::FPDFText_GetCharIndexFromTextIndex;
using ::FPDFText_GetCharOrigin;
using ::FPDFText_GetFillColor;
using ::FPDFText_GetFontInfo;
using ::FPDFText_GetFontSize;
using ::FPDFText_GetFontWeight;
using ::FPDFText_GetLooseCharBox;
using ::FPDFText_GetMatrix;
using ::FPDFText_GetRect;
using ::FPDFText_GetSchCount;
using ::FPDFText_GetSchResultIndex;
using ::FPDFText_GetStrokeColor;
using ::FPDFText_GetText;
using ::FPDFText_GetTextIndexFromCharIndex;
using ::FPDFText_GetUnicode;
using ::FPDFText_LoadFont;
using ::FPDFText_LoadPage;
using ::FPDFText_LoadStandardFont;
using ::FPDFText_SetCharcodes;
using ::FPDFText_SetText;

using ::FPDFLink_CloseWebLinks;
using ::FPDFLink_CountQuadPoints;
using ::FPDFLink_CountRects;
using ::FPDFLink_CountWebLinks;
using ::FPDFLink_Enumerate;
using ::FPDFLink_GetAction;
using ::FPDFLink_GetAnnot;
using ::FPDFLink_GetAnnotRect;
using ::FPDFLink_GetDest;
using ::FPDFLink_GetLinkAtPoint;
using ::FPDFLink_GetLinkZOrderAtPoint;
using ::FPDFLink_GetQuadPoints;
using ::FPDFLink_GetRect;
using ::FPDFLink_GetTextRange;
using ::FPDFLink_GetURL;
using ::FPDFLink_LoadWebLinks;

using ::FPDFBookmark_Find;
using ::FPDFBookmark_GetAction;
using ::FPDFBookmark_GetDest;
using ::FPDFBookmark_GetFirstChild;
using ::FPDFBookmark_GetNextSibling;
using ::FPDFBookmark_GetTitle;

using ::FPDFAction_GetDest;
using ::FPDFAction_GetFilePath;
using ::FPDFAction_GetType;
using ::FPDFAction_GetURIPath;

using ::FPDFDest_GetDestPageIndex;
using ::FPDFDest_GetLocationInPage;
using ::FPDFDest_GetView;

using ::FPDFAvail_Create;
using ::FPDFAvail_Destroy;
using ::FPDFAvail_GetDocument;
using ::FPDFAvail_GetFirstPageNum;
using ::FPDFAvail_IsDocAvail;
using ::FPDFAvail_IsFormAvail;
using ::FPDFAvail_IsLinearized;
using ::FPDFAvail_IsPageAvail;

using ::FPDFPage_CloseAnnot;
using ::FPDFPage_CountObjects;
using ::FPDFPage_CreateAnnot;
using ::FPDFPage_Delete;
using ::FPDFPage_Flatten;
using ::FPDFPage_FormFieldZOrderAtPoint;
using ::FPDFPage_GenerateContent;
using ::FPDFPage_GetAnnot;
using ::FPDFPage_GetAnnotCount;
using ::FPDFPage_GetAnnotIndex;
using ::FPDFPage_GetArtBox;
using ::FPDFPage_GetBleedBox;
using ::FPDFPage_GetCropBox;
using ::FPDFPage_GetDecodedThumbnailData;
using ::FPDFPage_GetMediaBox;
using ::FPDFPage_GetObject;
using ::FPDFPage_GetRawThumbnailData;
using ::FPDFPage_GetRotation;
using ::FPDFPage_GetThumbnailAsBitmap;
using ::FPDFPage_GetTrimBox;
using ::FPDFPage_HasFormFieldAtPoint;
using ::FPDFPage_HasTransparency;
using ::FPDFPage_InsertClipPath;
using ::FPDFPage_InsertObject;
using ::FPDFPage_New;
using ::FPDFPage_RemoveAnnot;
using ::FPDFPage_RemoveObject;
using ::FPDFPage_SetArtBox;
using ::FPDFPage_SetBleedBox;
using ::FPDFPage_SetCropBox;
using ::FPDFPage_SetMediaBox;
using ::FPDFPage_SetRotation;
using ::FPDFPage_SetTrimBox;
using ::FPDFPage_TransformAnnots;
using ::FPDFPage_TransFormWithClip;

using ::FPDFPageObj_AddMark;
using ::FPDFPageObj_CountMarks;
using ::FPDFPageObj_CreateNewPath;
using ::FPDFPageObj_CreateNewRect;
using ::FPDFPageObj_CreateTextObj;
using ::FPDFPageObj_Destroy;
using ::FPDFPageObj_GetBounds;
using ::FPDFPageObj_GetClipPath;
using ::FPDFPageObj_GetDashArray;
using ::FPDFPageObj_GetDashCount;
using ::FPDFPageObj_GetDashPhase;
using ::FPDFPageObj_GetFillColor;
using ::FPDFPageObj_GetLineCap;
using ::FPDFPageObj_GetLineJoin;
using ::FPDFPageObj_GetMark;
using ::FPDFPageObj_GetMatrix;
using ::FPDFPageObj_GetStrokeColor;
using ::FPDFPageObj_GetStrokeWidth;
using ::FPDFPageObj_GetType;
using ::FPDFPageObj_HasTransparency;
using ::FPDFPageObj_NewImageObj;
using ::FPDFPageObj_NewTextObj;
using ::FPDFPageObj_RemoveMark;
using ::FPDFPageObj_SetBlendMode;
using ::FPDFPageObj_SetDashArray;
using ::FPDFPageObj_SetDashPhase;
using ::FPDFPageObj_SetFillColor;
using ::FPDFPageObj_SetLineCap;
using ::FPDFPageObj_SetLineJoin;
using ::FPDFPageObj_SetMatrix;
using ::FPDFPageObj_SetStrokeColor;
using ::FPDFPageObj_SetStrokeWidth;
using ::FPDFPageObj_Transform;
using ::FPDFPageObj_TransformClipPath;

using ::FPDFClipPath_CountPaths;
using ::FPDFClipPath_CountPathSegments;
using ::FPDFClipPath_GetPathSegment;

using ::FSDK_SetLocaltimeFunction;
using ::FSDK_SetTimeFunction;
using ::FSDK_SetUnSpObjProcessHandler;

using ::FPDFDoc_AddAttachment;
using ::FPDFDoc_DeleteAttachment;
using ::FPDFDoc_GetAttachment;
using ::FPDFDoc_GetAttachmentCount;
using ::FPDFDoc_GetPageMode;

using ::FPDFPageObjMark_CountParams;
using ::FPDFPageObjMark_GetName;
using ::FPDFPageObjMark_GetParamBlobValue;
using ::FPDFPageObjMark_GetParamIntValue;
using ::FPDFPageObjMark_GetParamKey;
using ::FPDFPageObjMark_GetParamStringValue;
using ::FPDFPageObjMark_GetParamValueType;
using ::FPDFPageObjMark_RemoveParam;
using ::FPDFPageObjMark_SetBlobParam;
using ::FPDFPageObjMark_SetIntParam;
using ::FPDFPageObjMark_SetStringParam;

using ::FPDFImageObj_GetBitmap;
using ::FPDFImageObj_GetImageDataDecoded;
using ::FPDFImageObj_GetImageDataRaw;
using ::FPDFImageObj_GetImageFilter;
using ::FPDFImageObj_GetImageFilterCount;
using ::FPDFImageObj_GetImageMetadata;
using ::FPDFImageObj_GetRenderedBitmap;
using ::FPDFImageObj_LoadJpegFile;
using ::FPDFImageObj_LoadJpegFileInline;
using ::FPDFImageObj_SetBitmap;
using ::FPDFImageObj_SetMatrix;

using ::FPDFPath_BezierTo;
using ::FPDFPath_Close;
using ::FPDFPath_CountSegments;
using ::FPDFPath_GetDrawMode;
using ::FPDFPath_GetPathSegment;
using ::FPDFPath_LineTo;
using ::FPDFPath_MoveTo;
using ::FPDFPath_SetDrawMode;

using ::FPDFPathSegment_GetClose;
using ::FPDFPathSegment_GetPoint;
using ::FPDFPathSegment_GetType;

using ::FPDFTextObj_GetFont;
using ::FPDFTextObj_GetFontSize;
using ::FPDFTextObj_GetText;
using ::FPDFTextObj_GetTextRenderMode;
using ::FPDFTextObj_SetTextRenderMode;

using ::FPDFFont_Close;
using ::FPDFFont_GetAscent;
using ::FPDFFont_GetDescent;
using ::FPDFFont_GetFlags;
using ::FPDFFont_GetGlyphPath;
using ::FPDFFont_GetGlyphWidth;
using ::FPDFFont_GetItalicAngle;
using ::FPDFFont_GetWeight;

using ::FPDFGlyphPath_CountGlyphSegments;
using ::FPDFGlyphPath_GetGlyphPathSegment;

using ::FPDFFormObj_CountObjects;
using ::FPDFFormObj_GetObject;

using ::FPDFDOC_ExitFormFillEnvironment;
using ::FPDFDOC_InitFormFillEnvironment;

using ::FORM_CanRedo;
using ::FORM_CanUndo;
using ::FORM_DoDocumentAAction;
using ::FORM_DoDocumentJSAction;
using ::FORM_DoDocumentOpenAction;
using ::FORM_DoPageAAction;
using ::FORM_ForceToKillFocus;
using ::FORM_GetFocusedAnnot;
using ::FORM_GetFocusedText;
using ::FORM_GetSelectedText;
using ::FORM_IsIndexSelected;
using ::FORM_OnAfterLoadPage;
using ::FORM_OnBeforeClosePage;
using ::FORM_OnChar;
using ::FORM_OnFocus;
using ::FORM_OnKeyDown;
using ::FORM_OnKeyUp;
using ::FORM_OnLButtonDoubleClick;
using ::FORM_OnLButtonDown;
using ::FORM_OnLButtonUp;
using ::FORM_OnMouseMove;
using ::FORM_OnMouseWheel;
using ::FORM_OnRButtonDown;
using ::FORM_OnRButtonUp;
using ::FORM_Redo;
using ::FORM_ReplaceSelection;
using ::FORM_SetFocusedAnnot;
using ::FORM_SetIndexSelected;
using ::FORM_Undo;

using ::FPDF_StructTree_Close;
using ::FPDF_StructTree_CountChildren;
using ::FPDF_StructTree_GetChildAtIndex;
using ::FPDF_StructTree_GetForPage;

using ::FPDF_StructElement_CountChildren;
using ::FPDF_StructElement_GetAltText;
using ::FPDF_StructElement_GetChildAtIndex;
using ::FPDF_StructElement_GetID;
using ::FPDF_StructElement_GetLang;
using ::FPDF_StructElement_GetMarkedContentID;
using ::FPDF_StructElement_GetStringAttribute;
using ::FPDF_StructElement_GetTitle;
using ::FPDF_StructElement_GetType;

using ::FPDFAnnot_AddInkStroke;
using ::FPDFAnnot_AppendAttachmentPoints;
using ::FPDFAnnot_AppendObject;
using ::FPDFAnnot_CountAttachmentPoints;
using ::FPDFAnnot_GetAP;
using ::FPDFAnnot_GetAttachmentPoints;
using ::FPDFAnnot_GetBorder;
using ::FPDFAnnot_GetColor;
using ::FPDFAnnot_GetFlags;
using ::FPDFAnnot_GetFocusableSubtypes;
using ::FPDFAnnot_GetFocusableSubtypesCount;
using ::FPDFAnnot_GetFontSize;
using ::FPDFAnnot_GetFormControlCount;
using ::FPDFAnnot_GetFormControlIndex;
using ::FPDFAnnot_GetFormFieldAtPoint;
using ::FPDFAnnot_GetFormFieldExportValue;
using ::FPDFAnnot_GetFormFieldFlags;
using ::FPDFAnnot_GetFormFieldName;
using ::FPDFAnnot_GetFormFieldType;
using ::FPDFAnnot_GetFormFieldValue;
using ::FPDFAnnot_GetInkListCount;
using ::FPDFAnnot_GetInkListPath;
using ::FPDFAnnot_GetLine;
using ::FPDFAnnot_GetLink;
using ::FPDFAnnot_GetLinkedAnnot;
using ::FPDFAnnot_GetNumberValue;
using ::FPDFAnnot_GetObject;
using ::FPDFAnnot_GetObjectCount;
using ::FPDFAnnot_GetOptionCount;
using ::FPDFAnnot_GetOptionLabel;
using ::FPDFAnnot_GetRect;
using ::FPDFAnnot_GetStringValue;
using ::FPDFAnnot_GetSubtype;
using ::FPDFAnnot_GetValueType;
using ::FPDFAnnot_GetVertices;
using ::FPDFAnnot_HasAttachmentPoints;
using ::FPDFAnnot_HasKey;
using ::FPDFAnnot_IsChecked;
using ::FPDFAnnot_IsObjectSupportedSubtype;
using ::FPDFAnnot_IsOptionSelected;
using ::FPDFAnnot_IsSupportedSubtype;
using ::FPDFAnnot_RemoveInkList;
using ::FPDFAnnot_RemoveObject;
using ::FPDFAnnot_SetAP;
using ::FPDFAnnot_SetAttachmentPoints;
using ::FPDFAnnot_SetBorder;
using ::FPDFAnnot_SetColor;
using ::FPDFAnnot_SetFlags;
using ::FPDFAnnot_SetFocusableSubtypes;
using ::FPDFAnnot_SetRect;
using ::FPDFAnnot_SetStringValue;
using ::FPDFAnnot_SetURI;
using ::FPDFAnnot_UpdateObject;

using ::FPDFAttachment_GetFile;
using ::FPDFAttachment_GetName;
using ::FPDFAttachment_GetStringValue;
using ::FPDFAttachment_GetValueType;
using ::FPDFAttachment_HasKey;
using ::FPDFAttachment_SetFile;
using ::FPDFAttachment_SetStringValue;

using ::FPDFCatalog_IsTagged;

using ::FPDFSignatureObj_GetByteRange;
using ::FPDFSignatureObj_GetContents;
using ::FPDFSignatureObj_GetDocMDPPermission;
using ::FPDFSignatureObj_GetReason;
using ::FPDFSignatureObj_GetSubFilter;
using ::FPDFSignatureObj_GetTime;

} // namespace Velmont::FireMonkey::PDFium
