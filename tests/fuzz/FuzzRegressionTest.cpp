// Every input a fuzz target once failed on, kept in fuzz/regressions, runs
// through the same entry functions in the ordinary build (and under the
// sanitizers in CI), so that what was fixed stays fixed.
#include "FuzzEntries.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> KeptInputs(const std::string& Target) {
  std::vector<fs::path> Files;
  const fs::path Folder = fs::path(VELMONT_FUZZ_REGRESSIONS) / Target;
  if (fs::is_directory(Folder))
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
      if (Entry.is_regular_file() && Entry.path().filename().string().front() != '.')
        Files.push_back(Entry.path());
  return Files;
}

std::string Bytes(const fs::path& File) {
  std::ifstream In(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

template <typename Entry> void RunKept(const std::string& Target, Entry Run) {
  const std::vector<fs::path> Files = KeptInputs(Target);
  ASSERT_FALSE(Files.empty()) << "no kept inputs in " << VELMONT_FUZZ_REGRESSIONS << "/" << Target;
  for (const fs::path& File : Files) {
    SCOPED_TRACE(File.filename().string());
    const std::string Input = Bytes(File);
    Run(reinterpret_cast<const uint8_t*>(Input.data()), Input.size());
  }
}

} // namespace

TEST(FuzzRegressions, KeptDocumentsAreReadWithoutFault) {
  RunKept("document", &VelmontFuzz::FuzzDocument);
}

TEST(FuzzRegressions, KeptFormsAndPngFilesAreReadWithoutFault) {
  RunKept("inputs", &VelmontFuzz::FuzzInputs);
}
