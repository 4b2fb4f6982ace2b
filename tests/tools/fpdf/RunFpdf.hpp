// Running fpdf in-process, as the tests of its commands do.
#pragma once

#include "Fpdf.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

struct FpdfResult {
  // The exit status that Fpdf::Run returned.
  int Code;
  // Everything written to standard output and standard error, kept as two separate strings.
  std::string Out;
  std::string Err;
};

inline FpdfResult RunFpdf(std::vector<std::string> Arguments) {
  // Arguments is taken by value so that the program name can be put in front, as argv[0] of a real
  // process.
  Arguments.insert(Arguments.begin(), "fpdf");
  // The pointers in Argv point into Arguments, which outlives the call.
  std::vector<const char*> Argv;
  for (const std::string& Argument : Arguments)
    Argv.push_back(Argument.c_str());
  std::ostringstream Out, Err;
  int Code = Fpdf::Run(static_cast<int>(Argv.size()), Argv.data(), Out, Err);
  return {Code, Out.str(), Err.str()};
}

inline std::string ReadFile(const std::filesystem::path& Path) {
  // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
  std::ifstream In(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

} // namespace TestSupport
