// Where an outline item or a link leads, as outline and links show it.
#pragma once

#include "Output.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Fpdf {

// The record reads an item without an action as acUnsupported, so whether
// there is one comes from the engine.
struct Target {
  std::optional<Velmont::FireMonkey::PDFium::TPdfAction> Action;
  // The page of this document that the item shows; 0 when none.
  int32_t Page = 0;
  // The action's page: in this document for a go-to, in the other file for a
  // remote go-to; 0 when none.
  int32_t ActionPage = 0;
  std::string Path;
};

// The engine passes a destination's page index through unchecked, so a
// broken file can name a page the document does not have: that is no page.
int32_t PageOfDocument(int32_t PageNumber, int32_t PageCount);

// Without an action the item's own destination is its target. With one, the
// action decides: the engine also answers the page of a remote or embedded
// go-to as the item's page, but that page belongs to another document.
Target TargetOf(bool HasAction, Velmont::FireMonkey::PDFium::TPdfAction Action, int32_t PageNumber,
                int32_t ActionPageNumber, int32_t PageCount, std::string Path = {});

// A page number, or null for none.
Json PageJson(int32_t Page);

// "page 2", "goto page 2", "remote-goto other.pdf page 3", "uri https://...",
// "launch notes.txt", "unsupported action", "no target".
std::string Describe(const Target& Item);

// Adds "page", "action" and "actionPage" to Object.
void AddTargetJson(Json& Object, const Target& Item);

} // namespace Fpdf
