// What fpdf fill is asked to write: NAME=VALUE arguments and a --values file,
// read before the document is opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Fpdf {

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

// "NAME=VALUE", split at the first equals sign.
FieldRequest ParseAssignment(const std::string& Text);

// A --values file: the object fields --json writes, or {"name": "value", ...}.
std::vector<FieldRequest> ReadValuesFile(const std::string& Path);
std::vector<FieldRequest> ParseValues(const std::string& Text, const std::string& Source);

} // namespace Fpdf
