// Stand-in for the engine's public fpdf_structtree.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_STRUCTTREE_H_
#define PUBLIC_FPDF_STRUCTTREE_H_

#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// Returns the page's structure tree as an FPDF_STRUCTTREE handle, to be handed back to
// FPDF_StructTree_Close once the caller is done with the tree and the elements read from it.
FPDF_EXPORT FPDF_STRUCTTREE FPDF_CALLCONV FPDF_StructTree_GetForPage(FPDF_PAGE page);
FPDF_EXPORT void FPDF_CALLCONV FPDF_StructTree_Close(FPDF_STRUCTTREE struct_tree);
// The top-level elements are read by index, from 0 up to one less than the count returned here,
// through FPDF_StructTree_GetChildAtIndex.
FPDF_EXPORT int FPDF_CALLCONV FPDF_StructTree_CountChildren(FPDF_STRUCTTREE struct_tree);
FPDF_EXPORT FPDF_STRUCTELEMENT FPDF_CALLCONV
FPDF_StructTree_GetChildAtIndex(FPDF_STRUCTTREE struct_tree, int index);
// Each string getter from here on writes at most buflen bytes into buffer and returns an unsigned
// long length, so a caller can learn the size from a first call and read the text with a second.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_StructElement_GetAltText(
    FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_StructElement_GetID(FPDF_STRUCTELEMENT struct_element,
                                                                 void* buffer,
                                                                 unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDF_StructElement_GetLang(FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
// attr_name is a byte string that names the attribute whose string value is copied into buffer.
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDF_StructElement_GetStringAttribute(FPDF_STRUCTELEMENT struct_element, FPDF_BYTESTRING attr_name,
                                      void* buffer, unsigned long buflen);
// Gives one int ID per element. An element that has several uses GetMarkedContentIdCount and
// GetMarkedContentIdAtIndex further down.
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_GetMarkedContentID(FPDF_STRUCTELEMENT struct_element);
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDF_StructElement_GetType(FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDF_StructElement_GetTitle(FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
// Child elements are walked the same way as the tree's top level: count first, then indexes below
// that count.
FPDF_EXPORT int FPDF_CALLCONV FPDF_StructElement_CountChildren(FPDF_STRUCTELEMENT struct_element);
FPDF_EXPORT FPDF_STRUCTELEMENT FPDF_CALLCONV
FPDF_StructElement_GetChildAtIndex(FPDF_STRUCTELEMENT struct_element, int index);

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_StructElement_GetActualText(
    FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_StructElement_GetExpansion(
    FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_StructElement_GetObjType(
    FPDF_STRUCTELEMENT struct_element, void* buffer, unsigned long buflen);
// Walks back up the tree, the reverse of GetChildAtIndex.
FPDF_EXPORT FPDF_STRUCTELEMENT FPDF_CALLCONV
FPDF_StructElement_GetParent(FPDF_STRUCTELEMENT struct_element);
// Attributes form a chain of handles: element, then attribute by index, then names by index
// through Attr_GetName, then a value by name through Attr_GetValue.
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_GetAttributeCount(FPDF_STRUCTELEMENT struct_element);
FPDF_EXPORT FPDF_STRUCTELEMENT_ATTR FPDF_CALLCONV
FPDF_StructElement_GetAttributeAtIndex(FPDF_STRUCTELEMENT struct_element, int index);
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_Attr_GetCount(FPDF_STRUCTELEMENT_ATTR struct_attribute);
// Unlike the getters above, this returns FPDF_BOOL for success and reports the needed length
// through out_buflen instead of the return value.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDF_StructElement_Attr_GetName(FPDF_STRUCTELEMENT_ATTR struct_attribute, int index, void* buffer,
                                unsigned long buflen, unsigned long* out_buflen);
FPDF_STRUCTELEMENT_ATTR_VALUE
FPDF_EXPORT FPDF_CALLCONV FPDF_StructElement_Attr_GetValue(FPDF_STRUCTELEMENT_ATTR struct_attribute,
                                                           FPDF_BYTESTRING name);
// The object type of a value tells the caller which of the Boolean, number, string or blob getters
// below applies.
FPDF_EXPORT FPDF_OBJECT_TYPE FPDF_CALLCONV
FPDF_StructElement_Attr_GetType(FPDF_STRUCTELEMENT_ATTR_VALUE value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDF_StructElement_Attr_GetBooleanValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, FPDF_BOOL* out_value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDF_StructElement_Attr_GetNumberValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, float* out_value);
// The string and blob getters share Attr_GetName's pattern: a success flag plus the needed length
// in out_buflen.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDF_StructElement_Attr_GetStringValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, void* buffer,
                                       unsigned long buflen, unsigned long* out_buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDF_StructElement_Attr_GetBlobValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, void* buffer,
                                     unsigned long buflen, unsigned long* out_buflen);
// An array value is walked by child index, each child being another value handle that can go back
// through Attr_GetType.
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_Attr_CountChildren(FPDF_STRUCTELEMENT_ATTR_VALUE value);
FPDF_STRUCTELEMENT_ATTR_VALUE
FPDF_EXPORT FPDF_CALLCONV
FPDF_StructElement_Attr_GetChildAtIndex(FPDF_STRUCTELEMENT_ATTR_VALUE value, int index);
// Count and index pair for all of an element's marked-content IDs. GetChildMarkedContentID instead
// takes a child's index.
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_GetMarkedContentIdCount(FPDF_STRUCTELEMENT struct_element);
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_GetMarkedContentIdAtIndex(FPDF_STRUCTELEMENT struct_element, int index);
FPDF_EXPORT int FPDF_CALLCONV
FPDF_StructElement_GetChildMarkedContentID(FPDF_STRUCTELEMENT struct_element, int index);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_STRUCTTREE_H_
