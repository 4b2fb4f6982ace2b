// The engine's fpdf_structtree.h: the structure tree of tagged documents.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_STRUCTTREE_H_
#define PUBLIC_FPDF_STRUCTTREE_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

// The returned tree is released with FPDF_StructTree_Close. The elements reached from it are
// handles into the tree and should not be used after it is closed.
FPDF_STRUCTTREE FPDF_StructTree_GetForPage(FPDF_PAGE page);
void FPDF_StructTree_Close(FPDF_STRUCTTREE struct_tree);
int FPDF_StructTree_CountChildren(FPDF_STRUCTTREE struct_tree);
// index runs from 0 to FPDF_StructTree_CountChildren - 1. Deeper levels are reached with
// FPDF_StructElement_GetChildAtIndex.
FPDF_STRUCTELEMENT FPDF_StructTree_GetChildAtIndex(FPDF_STRUCTTREE struct_tree, int index);
// The text getters return the byte length of UTF-16LE text, terminator included, and copy only
// when buflen is large enough, so a first call with a null buffer gives the size.
unsigned long FPDF_StructElement_GetAltText(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                            unsigned long buflen);
unsigned long FPDF_StructElement_GetID(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                       unsigned long buflen);
unsigned long FPDF_StructElement_GetLang(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                         unsigned long buflen);
// Reads the attribute named attr_name, with the same size protocol as the other text getters.
unsigned long FPDF_StructElement_GetStringAttribute(FPDF_STRUCTELEMENT struct_element,
                                                    FPDF_BYTESTRING attr_name, void* buffer,
                                                    unsigned long buflen);
// Returns -1 when the element has no marked content ID.
int FPDF_StructElement_GetMarkedContentID(FPDF_STRUCTELEMENT struct_element);
unsigned long FPDF_StructElement_GetType(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                         unsigned long buflen);
unsigned long FPDF_StructElement_GetTitle(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                          unsigned long buflen);
int FPDF_StructElement_CountChildren(FPDF_STRUCTELEMENT struct_element);
FPDF_STRUCTELEMENT FPDF_StructElement_GetChildAtIndex(FPDF_STRUCTELEMENT struct_element, int index);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
unsigned long FPDF_StructElement_GetActualText(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                               unsigned long buflen);
unsigned long FPDF_StructElement_GetExpansion(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                              unsigned long buflen);
unsigned long FPDF_StructElement_GetObjType(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                            unsigned long buflen);
// Walks back up the tree; top-level elements have no parent and give null.
FPDF_STRUCTELEMENT FPDF_StructElement_GetParent(FPDF_STRUCTELEMENT struct_element);
int FPDF_StructElement_GetAttributeCount(FPDF_STRUCTELEMENT struct_element);
// An attribute object is a set of name/value pairs: Attr_GetCount counts them, Attr_GetName reads
// each name and Attr_GetValue looks up a value by name.
FPDF_STRUCTELEMENT_ATTR FPDF_StructElement_GetAttributeAtIndex(FPDF_STRUCTELEMENT struct_element,
                                                               int index);
int FPDF_StructElement_Attr_GetCount(FPDF_STRUCTELEMENT_ATTR struct_attribute);
FPDF_BOOL FPDF_StructElement_Attr_GetName(FPDF_STRUCTELEMENT_ATTR struct_attribute, int index,
                                          void* buffer, unsigned long buflen,
                                          unsigned long* out_buflen);
FPDF_STRUCTELEMENT_ATTR_VALUE
FPDF_StructElement_Attr_GetValue(FPDF_STRUCTELEMENT_ATTR struct_attribute, FPDF_BYTESTRING name);
// The returned type decides which of the typed getters below may be used on the value.
FPDF_OBJECT_TYPE FPDF_StructElement_Attr_GetType(FPDF_STRUCTELEMENT_ATTR_VALUE value);
FPDF_BOOL FPDF_StructElement_Attr_GetBooleanValue(FPDF_STRUCTELEMENT_ATTR_VALUE value,
                                                  FPDF_BOOL* out_value);
FPDF_BOOL FPDF_StructElement_Attr_GetNumberValue(FPDF_STRUCTELEMENT_ATTR_VALUE value,
                                                 float* out_value);
FPDF_BOOL FPDF_StructElement_Attr_GetStringValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, void* buffer,
                                                 unsigned long buflen, unsigned long* out_buflen);
FPDF_BOOL FPDF_StructElement_Attr_GetBlobValue(FPDF_STRUCTELEMENT_ATTR_VALUE value, void* buffer,
                                               unsigned long buflen, unsigned long* out_buflen);
// Only array values have children, and each child is itself a value read with the same calls.
int FPDF_StructElement_Attr_CountChildren(FPDF_STRUCTELEMENT_ATTR_VALUE value);
FPDF_STRUCTELEMENT_ATTR_VALUE
FPDF_StructElement_Attr_GetChildAtIndex(FPDF_STRUCTELEMENT_ATTR_VALUE value, int index);
// An element may own several marked content IDs. These two calls list them all, while
// FPDF_StructElement_GetMarkedContentID gives a single one.
int FPDF_StructElement_GetMarkedContentIdCount(FPDF_STRUCTELEMENT struct_element);
int FPDF_StructElement_GetMarkedContentIdAtIndex(FPDF_STRUCTELEMENT struct_element, int index);
// Gives the marked content ID of the child at index, for a child that is a marked content
// reference rather than an element.
int FPDF_StructElement_GetChildMarkedContentID(FPDF_STRUCTELEMENT struct_element, int index);

} // extern "C"

#endif // PUBLIC_FPDF_STRUCTTREE_H_
