/*
 * Keeps one process-wide map from class name to component factory, with names compared ignoring
 * ASCII case, so that the form reader can create components from the class names in form text.
 * Registering a name again replaces its factory.
 */
#include <Fmx/StoredForms.hpp>

#include "fmx/stored/FormText.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace Fmx {

namespace {

using Detail::Lower;

struct TCaseInsensitiveLess {
  bool operator()(const std::string& A, const std::string& B) const {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](char X, char Y) { return Lower(X) < Lower(Y); });
  }
};

// A function-local static is built on its first call, so the map exists before any caller uses it,
// whatever order static initialisation runs in.
std::map<std::string, TComponentFactory, TCaseInsensitiveLess>& Registry() {
  static std::map<std::string, TComponentFactory, TCaseInsensitiveLess> Classes;
  return Classes;
}

} // namespace

bool RegisterClass(const std::string& ClassName, TComponentFactory Factory) {
  Registry()[ClassName] = std::move(Factory);
  return true;
}

void UnRegisterClass(const std::string& ClassName) { Registry().erase(ClassName); }

const TComponentFactory* FindClass(const std::string& ClassName) {
  auto It = Registry().find(ClassName);
  // Points into the map and stays valid until that name is unregistered.
  return It == Registry().end() ? nullptr : &It->second;
}

} // namespace Fmx
