/*
 * Turns the engine's answers about an outline item or link into a Target, then into a one-line
 * description or JSON fields. Any page of this document outside 1 to PageCount becomes 0, which
 * shows as "no target", "(no page)" or null.
 */
#include "Targets.hpp"

#include <string>
#include <utility>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

const char* ActionName(TPdfAction Action) {
  switch (Action) {
  case acGoto:
    return "goto";
  case acGotoRemote:
    return "remote-goto";
  case acUri:
    return "uri";
  case acLaunch:
    return "launch";
  default:
    return "unsupported";
  }
}

} // namespace

// With PageCount 5, page 7 gives 0, and so do 0 and any negative number. Page 3 stays 3.
int32_t PageOfDocument(int32_t PageNumber, int32_t PageCount) {
  return PageNumber >= 1 && PageNumber <= PageCount ? PageNumber : 0;
}

Target TargetOf(bool HasAction, TPdfAction Action, int32_t PageNumber, int32_t ActionPageNumber,
                int32_t PageCount, std::string Path) {
  Target Result;
  // Without an action, Action stays empty and Path is dropped, so Describe prints only the page.
  if (!HasAction) {
    Result.Page = PageOfDocument(PageNumber, PageCount);
    return Result;
  }
  Result.Action = Action;
  // Only a go-to points into this document, so only its page is checked and copied into Page. A
  // remote go-to keeps its number unchecked as the other file's page, and leaves Page at 0.
  if (Action == acGoto)
    Result.Page = Result.ActionPage = PageOfDocument(ActionPageNumber, PageCount);
  else if (Action == acGotoRemote)
    Result.ActionPage = ActionPageNumber;
  Result.Path = std::move(Path);
  return Result;
}

Json PageJson(int32_t Page) { return Page > 0 ? Json(Page) : Json(nullptr); }

std::string Describe(const Target& Item) {
  if (!Item.Action)
    return Item.Page > 0 ? "page " + std::to_string(Item.Page) : "no target";
  // An unsupported action is described without its path or page.
  if (*Item.Action == acUnsupported)
    return "unsupported action";
  std::string Text = ActionName(*Item.Action);
  if (!Item.Path.empty())
    Text += ' ' + OneLine(Item.Path);
  if (*Item.Action == acGoto || *Item.Action == acGotoRemote)
    Text += Item.ActionPage > 0 ? " page " + std::to_string(Item.ActionPage) : " (no page)";
  return Text;
}

void AddTargetJson(Json& Object, const Target& Item) {
  Object["page"] = PageJson(Item.Page);
  // Any action that ActionName does not list is written as "unsupported".
  Object["action"] = Item.Action ? Json(ActionName(*Item.Action)) : Json(nullptr);
  Object["actionPage"] = PageJson(Item.ActionPage);
}

} // namespace Fpdf
