/*
 * Turns NAME=VALUE arguments and a --values JSON file into FieldRequest records before any
 * document is opened. ReadValuesFile reads the file up to a size bound and passes the text to
 * ParseValues. ParseValues checks nesting depth on the raw text, parses it while refusing repeated
 * keys, then reads either the listing shape (an object whose "pages" is an array) or the plain
 * name-to-value object. Each value's length is checked against MaxValueLength before it is copied
 * or moved out of the parsed tree, and names and values that do not survive a UTF-8 round trip are
 * refused.
 */
#include "FillValues.hpp"

#include "Document.hpp"
#include "Output.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Fpdf {

namespace {

using JsonValue = nlohmann::json;

// How much of the input an error quotes.
constexpr size_t ExcerptLength = 40;

// A value the engine would otherwise take with U+FFFD in place of the broken
// bytes, and so write something else than was asked.
void RequireUtf8(const std::string& Text, const std::string& What) {
  // The round trip through the framework's string type changes bytes that are not valid UTF-8, so
  // any difference marks a broken name or value; an empty string passes.
  if (Fmx::ToUtf8(Fmx::FromUtf8(Text)) != Text)
    throw std::invalid_argument(What + " is not valid UTF-8");
}

const JsonValue& Member(const JsonValue& Object, const char* Key, const std::string& Where) {
  auto At = Object.find(Key);
  if (At == Object.end())
    throw std::invalid_argument(Where + " has no \"" + Key + "\"");
  return *At;
}

// The returned reference points into Object's tree and stays valid only while that tree lives and
// the member is not replaced.
const std::string& StringMember(const JsonValue& Object, const char* Key,
                                const std::string& Where) {
  const JsonValue& Value = Member(Object, Key, Where);
  if (!Value.is_string())
    throw std::invalid_argument(Where + ": \"" + Key + "\" must be a string");
  return Value.get_ref<const std::string&>();
}

// The entries of the listing's "pages"; the listing's other members (page,
// index, type, rectangle, ...) describe the document and are not read.
std::vector<FieldRequest> ListedRequests(JsonValue& Pages, const std::string& Source,
                                         size_t MaxValueLength) {
  if (!Pages.is_array())
    throw std::invalid_argument(Source + ": \"pages\" must be an array");
  std::vector<FieldRequest> Requests;
  for (size_t Page = 0; Page < Pages.size(); ++Page) {
    std::string PageWhere = Source + ": pages[" + std::to_string(Page) + "]";
    if (!Pages[Page].is_object())
      throw std::invalid_argument(PageWhere + " must be an object");
    // On a non-const object, operator[] inserts a null member when "fields" is absent. That is why
    // a missing member is told apart by is_null below, and why Pages is taken non-const.
    JsonValue& Fields = Pages[Page]["fields"];
    if (!Fields.is_array())
      throw std::invalid_argument(
          PageWhere + (Fields.is_null() ? " has no \"fields\"" : ": \"fields\" must be an array"));
    for (size_t Field = 0; Field < Fields.size(); ++Field) {
      std::string Where = PageWhere + ".fields[" + std::to_string(Field) + "]";
      JsonValue& Entry = Fields[Field];
      if (!Entry.is_object())
        throw std::invalid_argument(Where + " must be an object");
      FieldRequest Request;
      Request.Name = StringMember(Entry, "name", Where);
      // This call only checks that "value" exists and is a string; its length is then measured in
      // place, so an oversized value is refused before any copy.
      StringMember(Entry, "value", Where);
      CheckValueLength(Request.Name, Entry["value"].get_ref<const std::string&>().size(),
                       MaxValueLength, Source);
      // The value's one copy is the request's own.
      Request.Value = std::move(Entry["value"].get_ref<std::string&>());
      Request.Source = Source;
      Request.Listed = true;
      // A "checked" that is not a boolean is ignored, and "exportValue" is read only alongside a
      // boolean "checked", so otherwise ExportValue stays empty.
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

// Arrays and objects nested deeper than MaxValuesDepth, told before the
// parser builds them: brackets inside strings do not count.
void CheckDepth(const std::string& Text, const std::string& Source) {
  // Depth counts opening brackets minus closing ones, and unbalanced text is left for the parser
  // to refuse. For example, {"a":"[[["} reaches only depth 1, as its other brackets sit inside a
  // string.
  int Depth = 0;
  bool InString = false;
  for (size_t At = 0; At < Text.size(); ++At) {
    const char C = Text[At];
    if (InString) {
      // A backslash skips the next byte, so an escaped quote does not end the string.
      if (C == '\\')
        ++At;
      else if (C == '"')
        InString = false;
    } else if (C == '"') {
      InString = true;
    } else if (C == '[' || C == '{') {
      if (++Depth > MaxValuesDepth)
        throw std::invalid_argument(Source + ": nested deeper than " +
                                    std::to_string(MaxValuesDepth) + " levels at byte " +
                                    std::to_string(At + 1) + "; a list of values needs far less");
    } else if (C == ']' || C == '}') {
      --Depth;
    }
  }
}

// nlohmann's message without its tag, and the input it quotes cut short: an
// unterminated string quotes the rest of the file.
std::string JsonProblem(const std::string& What) {
  std::string Text = What;
  // nlohmann's messages begin with a bracketed "[json.exception." tag; everything up to and
  // including the "] " after it is dropped.
  if (Text.rfind("[json.exception.", 0) == 0)
    if (size_t Tag = Text.find("] "); Tag != std::string::npos)
      Text.erase(0, Tag + 2);
  // Each pattern ends with an opening quote. Resizing to At + Quoting.size() - 1 keeps, for
  // example, "; last read: " with its space, drops that quote and any text after it, and Quote
  // wraps the shortened excerpt again. Only the first pattern found is rewritten.
  for (const std::string Quoting : {"; last read: '", " parsing '"}) {
    size_t At = Text.find(Quoting);
    if (At == std::string::npos)
      continue;
    std::string Quoted = Text.substr(At + Quoting.size());
    if (!Quoted.empty() && Quoted.back() == '\'')
      Quoted.pop_back();
    Text.resize(At + Quoting.size() - 1);
    Text += Quote(Excerpt(Quoted, ExcerptLength));
    break;
  }
  return Text;
}

// The JSON document; a key given twice in one object is refused, as the
// parser would keep only the last one and drop a value without a word.
JsonValue Parse(const std::string& Text, const std::string& Source) {
  std::vector<std::set<std::string>> Keys;
  // Keys holds one set per object still open, innermost last, so a key is checked only against the
  // keys of its own object. Returning true keeps every parsed value.
  auto Watch = [&](int, JsonValue::parse_event_t Event, JsonValue& Parsed) {
    if (Event == JsonValue::parse_event_t::object_start) {
      Keys.emplace_back();
    } else if (Event == JsonValue::parse_event_t::object_end) {
      Keys.pop_back();
    } else if (Event == JsonValue::parse_event_t::key &&
               !Keys.back().insert(Parsed.get_ref<const std::string&>()).second) {
      // This std::invalid_argument is not a JsonValue::exception, so it passes the catch clauses
      // below unchanged.
      throw std::invalid_argument(Source + ": " + Quote(Parsed.get_ref<const std::string&>()) +
                                  " is given twice in one object");
    }
    return true;
  };
  try {
    return JsonValue::parse(Text, Watch);
  } catch (const JsonValue::out_of_range& Error) {
    // A number beyond a double, such as 1e999.
    throw std::invalid_argument(Source +
                                ": not JSON that fpdf can read: " + JsonProblem(Error.what()));
  } catch (const JsonValue::exception& Error) {
    throw std::invalid_argument(Source + ": not JSON: " + JsonProblem(Error.what()));
  }
}

} // namespace

void CheckValueLength(const std::string& Name, size_t Length, size_t MaxValueLength,
                      const std::string& Source) {
  // A value of exactly MaxValueLength bytes passes.
  if (Length > MaxValueLength)
    throw std::invalid_argument("the value of field " + Quote(Name) + " (" + Source + ") is " +
                                std::to_string(Length) + " bytes, over the limit of " +
                                std::to_string(MaxValueLength) +
                                " bytes; --max-value-length raises it");
}

FieldRequest ParseAssignment(const std::string& Text, size_t MaxValueLength) {
  size_t Equals = Text.find('=');
  // Equals == 0 refuses an empty name; an empty value, as in "a=", is allowed.
  if (Equals == std::string::npos || Equals == 0)
    throw std::invalid_argument("incorrect field value " + Quote(Excerpt(Text, ExcerptLength)) +
                                ", expected NAME=VALUE");
  FieldRequest Request;
  Request.Name = Text.substr(0, Equals);
  Request.Source = "argument " + Quote(Excerpt(Text, ExcerptLength));
  // The length comes from positions before any copy: for "a=b=c", Equals is 1 and the length is 5
  // - 1 - 1 = 3, the value "b=c".
  CheckValueLength(Request.Name, Text.size() - Equals - 1, MaxValueLength, Request.Source);
  Request.Value = Text.substr(Equals + 1);
  RequireUtf8(Request.Name, Request.Source + ": the name");
  RequireUtf8(Request.Value, Request.Source + ": the value");
  return Request;
}

std::vector<FieldRequest> ParseValues(const std::string& Text, const std::string& Source,
                                      size_t MaxValueLength) {
  CheckDepth(Text, Source);
  JsonValue Document = Parse(Text, Source);
  if (!Document.is_object())
    throw std::invalid_argument(Source + ": expected a JSON object of field names and values, "
                                         "or the output of fields --json");
  // A "pages" member that is not an array falls through to the plain shape, where its non-string
  // value is refused as a field's value.
  auto Pages = Document.find("pages");
  if (Pages != Document.end() && Pages->is_array())
    return ListedRequests(*Pages, Source, MaxValueLength);
  std::vector<FieldRequest> Requests;
  for (auto Entry = Document.begin(); Entry != Document.end(); ++Entry) {
    FieldRequest Request;
    Request.Name = Entry.key();
    Request.Source = Source;
    RequireUtf8(Request.Name, Source + ": a name");
    if (Entry->is_string()) {
      CheckValueLength(Request.Name, Entry->get_ref<const std::string&>().size(), MaxValueLength,
                       Source);
      Request.Value = std::move(Entry->get_ref<std::string&>());
    } else if (Entry->is_boolean()) {
      // Boolean marks the value so that fill can refuse it for a field that is not a button.
      Request.Value = Entry->get<bool>() ? "on" : "off";
      Request.Boolean = true;
    } else {
      throw std::invalid_argument(Source + ": the value of " + Quote(Request.Name) +
                                  " must be a string (true or false for a check box)");
    }
    RequireUtf8(Request.Value, Source + ": the value of " + Quote(Request.Name));
    Requests.push_back(std::move(Request));
  }
  return Requests;
}

std::vector<FieldRequest> ReadValuesFile(const std::string& Path, size_t MaxValueLength) {
  RequireRegularFile(Path);
  // Raising the value limit makes room for such values in the file too.
  const size_t MaxSize = MaxValueLength > SIZE_MAX / ValuesFileSizePerValue
                             ? SIZE_MAX
                             : MaxValueLength * ValuesFileSizePerValue;
  // With the default limit of 64 KiB, the file may hold 64 times that, 4 MiB. The comparison above
  // gives SIZE_MAX instead of letting the product overflow.
  std::ifstream In(Path, std::ios::binary);
  if (!In)
    throw std::runtime_error("cannot read " + Path + ": " + std::strerror(errno));
  std::string Text;
  // Read up to one byte past the limit: the size the system reports may
  // change under us, what is read does not.
  char Block[64 * 1024];
  // read fails on a short final block but still sets gcount, so the loop appends that tail and
  // stops only when a read yields nothing. The size is checked after each block, so at most
  // MaxSize plus one block is held before refusal.
  while (In.read(Block, sizeof Block) || In.gcount() > 0) {
    Text.append(Block, static_cast<size_t>(In.gcount()));
    if (Text.size() > MaxSize)
      throw std::invalid_argument(
          Path + " is over " + std::to_string(MaxSize) + " bytes, the limit for a --values file (" +
          std::to_string(ValuesFileSizePerValue) + " times --max-value-length)");
  }
  // bad() marks a read error, as opposed to the end of the file, which ends the loop normally.
  if (In.bad())
    throw std::runtime_error("cannot read " + Path);
  return ParseValues(Text, Path, MaxValueLength);
}

} // namespace Fpdf
