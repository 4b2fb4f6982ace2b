#include "FillValues.hpp"

#include "Document.hpp"
#include "Output.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Fpdf {

namespace {

using JsonValue = nlohmann::json;

// A value the engine would otherwise take with U+FFFD in place of the broken
// bytes, and so write something else than was asked.
void RequireUtf8(const std::string& Text, const std::string& What) {
  if (Fmx::ToUtf8(Fmx::FromUtf8(Text)) != Text)
    throw std::invalid_argument(What + " is not valid UTF-8");
}

const JsonValue& Member(const JsonValue& Object, const char* Key, const std::string& Where) {
  auto At = Object.find(Key);
  if (At == Object.end())
    throw std::invalid_argument(Where + " has no \"" + Key + "\"");
  return *At;
}

std::string StringMember(const JsonValue& Object, const char* Key, const std::string& Where) {
  const JsonValue& Value = Member(Object, Key, Where);
  if (!Value.is_string())
    throw std::invalid_argument(Where + ": \"" + Key + "\" must be a string");
  return Value.get<std::string>();
}

// The entries of the listing's "pages"; the listing's other members (page,
// index, type, rectangle, ...) describe the document and are not read.
std::vector<FieldRequest> ListedRequests(const JsonValue& Pages, const std::string& Source) {
  if (!Pages.is_array())
    throw std::invalid_argument(Source + ": \"pages\" must be an array");
  std::vector<FieldRequest> Requests;
  for (size_t Page = 0; Page < Pages.size(); ++Page) {
    std::string PageWhere = Source + ": pages[" + std::to_string(Page) + "]";
    if (!Pages[Page].is_object())
      throw std::invalid_argument(PageWhere + " must be an object");
    const JsonValue& Fields = Member(Pages[Page], "fields", PageWhere);
    if (!Fields.is_array())
      throw std::invalid_argument(PageWhere + ": \"fields\" must be an array");
    for (size_t Field = 0; Field < Fields.size(); ++Field) {
      std::string Where = PageWhere + ".fields[" + std::to_string(Field) + "]";
      const JsonValue& Entry = Fields[Field];
      if (!Entry.is_object())
        throw std::invalid_argument(Where + " must be an object");
      FieldRequest Request;
      Request.Name = StringMember(Entry, "name", Where);
      Request.Value = StringMember(Entry, "value", Where);
      Request.Source = Source;
      Request.Listed = true;
      auto Checked = Entry.find("checked");
      if (Checked != Entry.end() && Checked->is_boolean()) {
        Request.Checked = Checked->get<bool>();
        auto Export = Entry.find("exportValue");
        if (Export != Entry.end() && Export->is_string())
          Request.ExportValue = Export->get<std::string>();
      }
      RequireUtf8(Request.Name, Where + ": the name");
      RequireUtf8(Request.Value, Where + ": the value");
      Requests.push_back(std::move(Request));
    }
  }
  return Requests;
}

} // namespace

FieldRequest ParseAssignment(const std::string& Text) {
  size_t Equals = Text.find('=');
  if (Equals == std::string::npos || Equals == 0)
    throw std::invalid_argument("incorrect field value '" + Text + "', expected NAME=VALUE");
  FieldRequest Request;
  Request.Name = Text.substr(0, Equals);
  Request.Value = Text.substr(Equals + 1);
  Request.Source = "argument '" + Text + "'";
  RequireUtf8(Request.Name, Request.Source + ": the name");
  RequireUtf8(Request.Value, Request.Source + ": the value");
  return Request;
}

std::vector<FieldRequest> ParseValues(const std::string& Text, const std::string& Source) {
  JsonValue Document;
  try {
    Document = JsonValue::parse(Text);
  } catch (const JsonValue::parse_error& Error) {
    throw std::invalid_argument(Source + ": not JSON: " + Error.what());
  }
  if (!Document.is_object())
    throw std::invalid_argument(Source + ": expected a JSON object of field names and values, "
                                         "or the output of fields --json");
  auto Pages = Document.find("pages");
  if (Pages != Document.end() && Pages->is_array())
    return ListedRequests(*Pages, Source);
  std::vector<FieldRequest> Requests;
  for (auto Entry = Document.begin(); Entry != Document.end(); ++Entry) {
    FieldRequest Request;
    Request.Name = Entry.key();
    Request.Source = Source;
    if (Entry->is_string()) {
      Request.Value = Entry->get<std::string>();
    } else if (Entry->is_boolean()) {
      Request.Value = Entry->get<bool>() ? "on" : "off";
      Request.Boolean = true;
    } else {
      throw std::invalid_argument(Source + ": the value of \"" + Request.Name +
                                  "\" must be a string (true or false for a check box)");
    }
    RequireUtf8(Request.Name, Source + ": a name");
    RequireUtf8(Request.Value, Source + ": the value of \"" + Request.Name + "\"");
    Requests.push_back(std::move(Request));
  }
  return Requests;
}

std::vector<FieldRequest> ReadValuesFile(const std::string& Path) {
  RequireRegularFile(Path);
  std::ifstream In(Path, std::ios::binary);
  if (!In)
    throw std::runtime_error("cannot read " + Path);
  std::string Text{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  if (In.bad())
    throw std::runtime_error("cannot read " + Path);
  return ParseValues(Text, Path);
}

} // namespace Fpdf
