// The viewer keeps its recent files under $XDG_STATE_HOME. The whole test
// program points it at a folder of its own (StateHome.cpp), so that no test
// touches the user's; a test that looks at the file points it at its own
// folder for its life.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace TestSupport {

// Sets an environment variable for its life.
class TEnvironmentValue {
public:
  TEnvironmentValue(std::string Name, const std::string& Value);
  ~TEnvironmentValue();
  TEnvironmentValue(const TEnvironmentValue&) = delete;
  TEnvironmentValue& operator=(const TEnvironmentValue&) = delete;

private:
  std::string FName;
  std::optional<std::string> FOld;
};

class TStateHome : public TEnvironmentValue {
public:
  explicit TStateHome(const std::filesystem::path& Folder)
      : TEnvironmentValue("XDG_STATE_HOME", Folder.string()) {}
};

} // namespace TestSupport
