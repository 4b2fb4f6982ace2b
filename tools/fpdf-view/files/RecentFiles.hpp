// The files opened lately and where each was left: its page, zoom and the
// place within the page, kept in one small text file in the user's state
// folder so that the next run reopens a file where the last one left it.
// Several viewers may run at once: each change reads the file afresh,
// changes one entry and writes it back safely.
#pragma once

#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/System.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace FpdfView {

struct TRecentFile {
  // Absolute.
  std::filesystem::path FileName;
  // 1-based.
  int32_t Page = 1;
  Velmont::FireMonkey::PDFium::TZoomMode ZoomMode = Velmont::FireMonkey::PDFium::zmFitWidth;
  // Percent; what zmCustom restores.
  double Zoom = 100;
  // The viewport's top-left corner within Page, as fractions of its width
  // and height (0 .. 1).
  double PageX = 0;
  double PageY = 0;
  bool operator==(const TRecentFile&) const = default;
};

// The file's text: a header line, then a line per file, most recent first.
// Paths are escaped (backslashes and control bytes as \xHH), so that no name
// breaks a line.
std::string FormatRecentFiles(const std::vector<TRecentFile>& Files);
// What a file's text holds; a wrong header gives nothing, a damaged line or
// a number out of range drops that line, and a path seen before is skipped.
// At most TRecentFiles::MaxFiles.
std::vector<TRecentFile> ParseRecentFiles(const std::string& Text);

class TRecentFiles {
public:
  static constexpr size_t MaxFiles = 20;
  // A larger file is no file of ours: it is not read.
  static constexpr int64_t MaxFileSize = 64 * 1024;
  static constexpr int32_t MaxPage = 1'000'000'000;

  // $XDG_STATE_HOME/fpdf-view (an absolute XDG_STATE_HOME only), else
  // ~/.local/state/fpdf-view; empty without a home folder.
  static std::filesystem::path DefaultFolder();

  // An empty Folder keeps nothing.
  explicit TRecentFiles(std::filesystem::path Folder);
  const std::filesystem::path& GetFolder() const { return FFolder; }
  std::filesystem::path GetFileName() const;

  // The files as stored, most recent first; none when the file is missing,
  // no regular file, larger than MaxFileSize or damaged.
  std::vector<TRecentFile> Load() const;
  std::optional<TRecentFile> Find(const std::filesystem::path& FileName) const;
  // Puts File first, in place of an older entry for it, keeps MaxFiles and
  // writes the list, creating the folder (mode 0700) when it is missing.
  // False when it could not be written; GetError says why.
  bool Remember(const TRecentFile& File);
  const Fmx::UnicodeString& GetError() const { return FError; }

private:
  std::filesystem::path FFolder;
  Fmx::UnicodeString FError;
};

} // namespace FpdfView
