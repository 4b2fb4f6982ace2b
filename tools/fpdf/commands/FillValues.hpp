// What fpdf fill is asked to write: NAME=VALUE arguments and a --values file,
// read before the document is opened.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Fpdf {

// The longest value fill takes by default, in bytes of UTF-8. The engine
// lays a value out again on every change while it draws the field, in time
// that grows faster than the value (see README.md); no real form needs more.
constexpr size_t DefaultMaxValueLength = 64 * 1024;
// The largest --values file: 64 values at the limit, escapes and all, or a
// listing of thousands of fields. Parsed JSON takes about 16 times its text.
constexpr size_t ValuesFileSizePerValue = 64;
// A listing of fields --json nests six deep; this leaves room to spare and
// keeps a file of nothing but brackets from building a tree of millions.
constexpr int MaxValuesDepth = 16;

// One value the user gave for a field, as given.
struct FieldRequest {
  std::string Name;
  std::string Value;
  // Where it came from, for messages: "argument 'a=b'", "values.json".
  std::string Source;
  // From the shape fields --json writes: the entry is applied only when it
  // differs from the document, and a check box or radio button may be
  // switched by its "checked" member alone.
  bool Listed = false;
  std::optional<bool> Checked;
  std::string ExportValue;
  // A JSON true or false of the plain shape: for buttons only.
  bool Boolean = false;
};

// "NAME=VALUE", split at the first equals sign. A value over MaxValueLength
// bytes is refused before it is copied.
FieldRequest ParseAssignment(const std::string& Text, size_t MaxValueLength);

// A --values file: the object fields --json writes, or {"name": "value", ...}.
// The file's size (ValuesFileSizePerValue times MaxValueLength at most) and
// depth are checked before it is parsed; a key given twice in one object, a
// number JSON cannot hold or a value over MaxValueLength are refused.
std::vector<FieldRequest> ReadValuesFile(const std::string& Path, size_t MaxValueLength);
std::vector<FieldRequest> ParseValues(const std::string& Text, const std::string& Source,
                                      size_t MaxValueLength);

// The --max-value-length refusal, naming the field and the limit.
void CheckValueLength(const std::string& Name, size_t Length, size_t MaxValueLength,
                      const std::string& Source);

} // namespace Fpdf
