// What the file dialog lists: the entries of one folder (its parent first,
// then its folders, then its PDF files, each sorted by name) and the paths a
// user types, read relative to the folder shown. Nothing here knows of
// controls, so that it is tested alone.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace FpdfView {

enum class TFileEntryKind : uint8_t { Parent, Folder, PdfFile };

struct TFileEntry {
  TFileEntryKind Kind = TFileEntryKind::PdfFile;
  // What the list shows: the name, ".." for the parent.
  Fmx::UnicodeString Name;
  std::filesystem::path Path;
};

struct TFolderListing {
  // Absolute and without "." or ".." in it.
  std::filesystem::path Folder;
  std::vector<TFileEntry> Entries;
  // Why the folder, or part of it, could not be read; empty when it could.
  Fmx::UnicodeString Error;
};

// A ".pdf" name, in any case.
bool IsPdfName(const std::filesystem::path& Name);
// A path made absolute against the current directory and tidied lexically,
// as a shell's cd sees it (symbolic links are not resolved).
std::filesystem::path TidyPath(const std::filesystem::path& Path);
// The user's home folder: $HOME, else the password database's; empty when
// neither says.
std::filesystem::path HomeFolder();
// Text typed in the path box as a path: "~" and "~/..." start at the home
// folder, a relative path starts at Folder.
std::filesystem::path ExpandTypedPath(const Fmx::UnicodeString& Text,
                                      const std::filesystem::path& Folder);
// Names starting with a dot are hidden, as file managers hide them; a typed
// path still reaches them. Entries the system cannot describe are left out;
// a folder that cannot be listed keeps its parent entry and says why.
TFolderListing ListFolder(const std::filesystem::path& Folder);
// A path as text; bytes that are not UTF-8 show as U+FFFD.
Fmx::UnicodeString PathText(const std::filesystem::path& Path);
// Whether Path survives the trip through UTF-16 the viewer's file names
// take.
bool IsNameOpenable(const std::filesystem::path& Path);

} // namespace FpdfView
