/*
 * Turns a folder into the dialog's sorted list of entries, and typed text into tidy absolute
 * paths. ListFolder tidies the folder with TidyPath, adds a parent entry unless it is the root,
 * and sorts folders and PDF files apart with NameBefore before joining them. ExpandTypedPath also
 * ends in TidyPath, so each path it hands on is absolute and lexically normal. Text and paths meet
 * through PathText, which decodes the path's bytes as UTF-8.
 */
#include "files/FolderListing.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace FpdfView {

namespace fs = std::filesystem;

namespace {

// Bytes as unsigned, as std::string compares them.
unsigned char FoldCase(char Char) {
  const auto Byte = static_cast<unsigned char>(Char);
  // Only ASCII letters fold: 'B' (66) becomes 'b' (98), and bytes of other scripts stay as they
  // are.
  return Byte >= 'A' && Byte <= 'Z' ? static_cast<unsigned char>(Byte + 32) : Byte;
}

// By name regardless of ASCII case, then byte by byte, so that the order is
// total and the same on every run. The entries of a folder share its path,
// so whole paths compare as their names do, without a copy of either.
bool NameBefore(const TFileEntry& Left, const TFileEntry& Right) {
  const std::string& A = Left.Path.native();
  const std::string& B = Right.Path.native();
  // Example: "b.pdf" sorts before "C.pdf", since 'b' < 'c' once folded, though the raw 'C' (67) is
  // below 'b' (98).
  for (size_t Index = 0; Index < A.size() && Index < B.size(); ++Index)
    if (FoldCase(A[Index]) != FoldCase(B[Index]))
      return FoldCase(A[Index]) < FoldCase(B[Index]);
  // Equal up to the length of the shorter one: the shorter comes first, so "a.pdf" sorts before
  // "a.pdf.bak".
  if (A.size() != B.size())
    return A.size() < B.size();
  // Same length and equal when folded, like "A.pdf" and "a.pdf": the raw bytes decide, so "A.pdf"
  // comes first.
  return A < B;
}

Fmx::UnicodeString Reason(const std::error_code& Error) { return Fmx::FromUtf8(Error.message()); }

} // namespace

bool IsPdfName(const fs::path& Name) {
  const std::string Extension = Name.extension().native();
  // Exactly a dot and three letters: ".PDF" and ".Pdf" pass and ".pdfx" does not; a name that is
  // just ".pdf" has no extension at all.
  if (Extension.size() != 4)
    return false;
  return Extension[0] == '.' && FoldCase(Extension[1]) == 'p' && FoldCase(Extension[2]) == 'd' &&
         FoldCase(Extension[3]) == 'f';
}

fs::path TidyPath(const fs::path& Path) {
  std::error_code Error;
  fs::path Absolute = fs::absolute(Path, Error);
  // When the path cannot be made absolute, it is tidied as given.
  if (Error)
    Absolute = Path;
  fs::path Tidy = Absolute.lexically_normal();
  // "/a/b/" is the folder "/a/b".
  if (!Tidy.has_filename() && Tidy.has_relative_path())
    Tidy = Tidy.parent_path();
  return Tidy;
}

fs::path HomeFolder() {
  if (const char* Home = std::getenv("HOME"); Home && Home[0] == '/')
    return Home;
  // The 16384 bytes hold the entry's strings; when they do not fit, getpwuid_r fails and the
  // result is empty.
  std::string Buffer(16384, '\0');
  passwd Entry{};
  passwd* Found = nullptr;
  if (getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found &&
      Found->pw_dir && Found->pw_dir[0] == '/')
    return Found->pw_dir;
  return {};
}

fs::path ExpandTypedPath(const Fmx::UnicodeString& Text, const fs::path& Folder) {
  const std::string Typed = Fmx::ToUtf8(Text);
  if (Typed.empty())
    return TidyPath(Folder);
  // "~user" is not expanded: it is read as a name under Folder.
  if (Typed == "~" || Typed.rfind("~/", 0) == 0) {
    const fs::path Home = HomeFolder();
    if (!Home.empty())
      return TidyPath(Home / Typed.substr(std::min<size_t>(2, Typed.size())));
  }
  const fs::path Path(Typed);
  return TidyPath(Path.is_absolute() ? Path : Folder / Path);
}

TFolderListing ListFolder(const fs::path& Folder) {
  TFolderListing Result;
  Result.Folder = TidyPath(Folder);
  // The root has no relative path, so "/" lists no ".." entry.
  if (Result.Folder.has_relative_path())
    Result.Entries.push_back({TFileEntryKind::Parent, u"..", Result.Folder.parent_path()});

  std::vector<TFileEntry> Folders;
  std::vector<TFileEntry> Files;
  std::error_code Error;
  fs::directory_iterator Next(Result.Folder, Error);
  const fs::directory_iterator End;
  // An error opening or advancing the iterator ends the walk; the entries found before it are
  // still listed, behind Result.Error.
  while (!Error && Next != End) {
    const fs::path& Path = Next->path();
    const fs::path Name = Path.filename();
    if (!Name.empty() && Name.native()[0] != '.') {
      // Follows symbolic links; a dangling one has no status and is left out.
      std::error_code StatusError;
      const fs::file_status Status = Next->status(StatusError);
      // Sockets, devices and files that are not named as PDFs fail both tests and are left out.
      if (!StatusError && fs::is_directory(Status))
        Folders.push_back({TFileEntryKind::Folder, PathText(Name), Path});
      else if (!StatusError && fs::is_regular_file(Status) && IsPdfName(Name))
        Files.push_back({TFileEntryKind::PdfFile, PathText(Name), Path});
    }
    Next.increment(Error);
  }
  if (Error)
    Result.Error = u"Cannot read " + PathText(Result.Folder) + u": " + Reason(Error);
  std::sort(Folders.begin(), Folders.end(), NameBefore);
  std::sort(Files.begin(), Files.end(), NameBefore);
  Result.Entries.insert(Result.Entries.end(), Folders.begin(), Folders.end());
  Result.Entries.insert(Result.Entries.end(), Files.begin(), Files.end());
  return Result;
}

Fmx::UnicodeString PathText(const fs::path& Path) { return Fmx::FromUtf8(Path.native()); }

bool IsNameOpenable(const fs::path& Path) { return Fmx::ToUtf8(PathText(Path)) == Path.native(); }

} // namespace FpdfView
