/*
 * Sets environment variables for a scope, restoring or removing them afterwards, and registers a
 * global test environment that points XDG_STATE_HOME at a temporary folder for the whole test
 * program.
 */
#include "StateHome.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace TestSupport {

TEnvironmentValue::TEnvironmentValue(std::string Name, const std::string& Value)
    : FName(std::move(Name)) {
  // The old value is copied before setenv can change what getenv pointed to.
  if (const char* Old = std::getenv(FName.c_str()))
    FOld = Old;
  setenv(FName.c_str(), Value.c_str(), 1);
}

TEnvironmentValue::~TEnvironmentValue() {
  if (FOld)
    setenv(FName.c_str(), FOld->c_str(), 1);
  else
    unsetenv(FName.c_str());
}

namespace {

class TStateHomeEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    FDir = std::make_unique<TempDir>();
    FHome = std::make_unique<TStateHome>(FDir->Path("state"));
  }
  void TearDown() override {
    // The variable is restored before its folder goes.
    FHome.reset();
    FDir.reset();
  }

private:
  std::unique_ptr<TempDir> FDir;
  std::unique_ptr<TStateHome> FHome;
};

// Before any test, and before any viewer the test program starts.
[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new TStateHomeEnvironment);

} // namespace

} // namespace TestSupport
