/*
 * Keeps the recent-files list as a text file and reads it back with every number and path checked.
 * FormatRecentFiles writes one line per entry with ZoomModeName, AppendNumber and Escape.
 * ParseRecentFiles splits the text into lines and reads each through TakeField, Number,
 * ZoomModeNamed and Unescape, dropping any line that does not check out. TRecentFiles::Load reads
 * the file with ReadSmallFile on each call, and Remember loads, edits and rewrites the whole list,
 * so no list is kept in memory between calls.
 */
#include "files/RecentFiles.hpp"

#include "files/FolderListing.hpp"

#include <Fmx/SafeFiles.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FpdfView {

namespace fs = std::filesystem;
using namespace Velmont::FireMonkey::PDFium;

namespace {

const std::string Header = "fpdf-view recent files 1";
const char* const RecentName = "recent-files";
// The document view's zoom range.
constexpr double MinZoom = 1;
constexpr double MaxZoom = 6400;

const char* ZoomModeName(TZoomMode Mode) {
  switch (Mode) {
  case zmCustom:
    return "custom";
  case zmFitPage:
    return "fit-page";
  case zmFitWidth:
    break;
  }
  // Any mode other than custom and fit-page is written as "fit-width".
  return "fit-width";
}

std::optional<TZoomMode> ZoomModeNamed(std::string_view Name) {
  // Only the three names ZoomModeName gives are read back; any other field fails the line.
  for (TZoomMode Mode : {zmCustom, zmFitWidth, zmFitPage})
    if (Name == ZoomModeName(Mode))
      return Mode;
  return std::nullopt;
}

std::string Escape(const std::string& Text) {
  static const char Digits[] = "0123456789abcdef";
  std::string Result;
  for (const char Char : Text) {
    const auto Byte = static_cast<unsigned char>(Char);
    // Example: a newline becomes "\x0a" and a backslash "\x5c", so an escaped path holds no
    // newline and each backslash in the file starts an escape.
    if (Byte < 0x20 || Byte == 0x7F || Char == '\\') {
      Result += "\\x";
      Result += Digits[Byte >> 4];
      Result += Digits[Byte & 15];
    } else {
      Result += Char;
    }
  }
  return Result;
}

int HexDigit(char Char) {
  if (Char >= '0' && Char <= '9')
    return Char - '0';
  if (Char >= 'a' && Char <= 'f')
    return Char - 'a' + 10;
  if (Char >= 'A' && Char <= 'F')
    return Char - 'A' + 10;
  return -1;
}

// Nothing for a broken escape, a raw control byte or a NUL, which no path
// holds.
std::optional<std::string> Unescape(std::string_view Text) {
  std::string Result;
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    const auto Byte = static_cast<unsigned char>(Text[Index]);
    // A raw control byte means the line was not written by Escape.
    if (Byte < 0x20 || Byte == 0x7F)
      return std::nullopt;
    if (Text[Index] != '\\') {
      Result += Text[Index];
      continue;
    }
    // An escape needs three more bytes: "x" and two hex digits.
    if (Index + 3 >= Text.size() + 0 || Text[Index + 1] != 'x')
      return std::nullopt;
    const int High = HexDigit(Text[Index + 2]);
    const int Low = HexDigit(Text[Index + 3]);
    // "\x00" is refused, so no NUL reaches the path.
    if (High < 0 || Low < 0 || (High == 0 && Low == 0))
      return std::nullopt;
    Result += static_cast<char>(High * 16 + Low);
    Index += 3;
  }
  return Result;
}

template <typename T> std::optional<T> Number(std::string_view Text) {
  T Value{};
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // The whole field must be the number: "12" reads, while "12x" and an empty field do not.
  if (Error != std::errc() || End != Text.data() + Text.size())
    return std::nullopt;
  return Value;
}

template <typename T> void AppendNumber(std::string& Text, T Value) {
  char Buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same value, so a
  // written line parses to equal numbers.
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  Text.append(Buffer, Result.ptr);
}

// The next field up to a space; the rest stays in Text.
std::string_view TakeField(std::string_view& Text) {
  const size_t Space = Text.find(' ');
  const std::string_view Field = Text.substr(0, Space);
  // The last field takes the rest of the text; a missing field reads as empty and fails its
  // number.
  Text = Space == std::string_view::npos ? std::string_view() : Text.substr(Space + 1);
  return Field;
}

std::optional<TRecentFile> ParseLine(std::string_view Line) {
  // Fields in order are page, zoom mode, zoom, x and y, then the path as the whole rest of the
  // line, spaces included, e.g. "3 fit-width 100 0 0.25 /docs/a b.pdf".
  const auto Page = Number<int32_t>(TakeField(Line));
  const auto Mode = ZoomModeNamed(TakeField(Line));
  // NaN fails both range comparisons, hence the isfinite test below; the x and y tests are written
  // as a negated pair of comparisons for the same reason.
  const auto Zoom = Number<double>(TakeField(Line));
  const auto X = Number<double>(TakeField(Line));
  const auto Y = Number<double>(TakeField(Line));
  const auto Path = Unescape(Line);
  // from_chars reads "nan" and "inf"; neither is a place.
  if (!Page || !Mode || !Zoom || !X || !Y || !Path || *Page < 1 || *Page > TRecentFiles::MaxPage ||
      !std::isfinite(*Zoom) || *Zoom < MinZoom || *Zoom > MaxZoom || !(*X >= 0 && *X <= 1) ||
      !(*Y >= 0 && *Y <= 1) || Path->empty() || (*Path)[0] != '/')
    return std::nullopt;
  return TRecentFile{*Path, *Page, *Mode, *Zoom, *X, *Y};
}

// Creates each missing folder of Folder with mode 0700, as the state
// folder's are meant to be.
bool MakeFolders(const fs::path& Folder, std::string& Reason) {
  fs::path Made;
  // For "/a/b" the parts are "/", "a" and "b", so mkdir runs on "/", "/a" and "/a/b"; folders that
  // already exist keep their own mode.
  for (const fs::path& Part : Folder) {
    Made /= Part;
    // A file of that name also gives EEXIST, which the is_directory test below catches.
    if (::mkdir(Made.c_str(), 0700) == 0 || errno == EEXIST)
      continue;
    Reason = std::strerror(errno);
    return false;
  }
  std::error_code Error;
  if (!fs::is_directory(Folder, Error)) {
    Reason = "not a folder";
    return false;
  }
  return true;
}

// The file's bytes, or nothing when it is no regular file, cannot be read
// or is larger than MaxFileSize. Non-blocking, so that a FIFO put in its
// place cannot hang the viewer.
std::optional<std::string> ReadSmallFile(const fs::path& FileName) {
  // O_CLOEXEC keeps the handle from child processes, and O_NOCTTY keeps a terminal from becoming
  // the controlling one.
  const int Handle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (Handle < 0)
    return std::nullopt;
  std::optional<std::string> Result;
  struct stat Status {};
  // A FIFO or a device fails S_ISREG and is never read.
  if (::fstat(Handle, &Status) == 0 && S_ISREG(Status.st_mode) &&
      Status.st_size <= TRecentFiles::MaxFileSize) {
    // One byte more than the limit: a read that fills it shows the file grew past MaxFileSize.
    std::string Bytes(TRecentFiles::MaxFileSize + 1, '\0');
    size_t Got = 0;
    bool Failed = false;
    // Ends on end of file, on an error or when the buffer is full; EINTR retries the read.
    while (Got < Bytes.size()) {
      const ssize_t Count = ::read(Handle, Bytes.data() + Got, Bytes.size() - Got);
      if (Count < 0 && errno == EINTR)
        continue;
      if (Count < 0)
        Failed = true;
      if (Count <= 0)
        break;
      Got += static_cast<size_t>(Count);
    }
    // It may have grown since fstat.
    if (!Failed && Got <= static_cast<size_t>(TRecentFiles::MaxFileSize)) {
      Bytes.resize(Got);
      Result = std::move(Bytes);
    }
  }
  ::close(Handle);
  return Result;
}

} // namespace

std::string FormatRecentFiles(const std::vector<TRecentFile>& Files) {
  std::string Text = Header + "\n";
  for (const TRecentFile& File : Files) {
    AppendNumber(Text, File.Page);
    Text += ' ';
    Text += ZoomModeName(File.ZoomMode);
    Text += ' ';
    AppendNumber(Text, File.Zoom);
    Text += ' ';
    AppendNumber(Text, File.PageX);
    Text += ' ';
    AppendNumber(Text, File.PageY);
    Text += ' ';
    Text += Escape(File.FileName.native());
    Text += '\n';
  }
  return Text;
}

std::vector<TRecentFile> ParseRecentFiles(const std::string& Text) {
  std::vector<TRecentFile> Files;
  std::string_view Rest(Text);
  const size_t HeaderEnd = Rest.find('\n');
  // A missing or different header, including another format number, gives no files.
  if (HeaderEnd == std::string_view::npos || Rest.substr(0, HeaderEnd) != Header)
    return Files;
  Rest.remove_prefix(HeaderEnd + 1);
  std::set<std::string> Seen;
  // The limit counts accepted lines, so damaged lines and repeats do not use it up.
  while (!Rest.empty() && Files.size() < TRecentFiles::MaxFiles) {
    const size_t End = Rest.find('\n');
    // A last line without its newline was cut short: not trusted.
    if (End == std::string_view::npos)
      break;
    const std::optional<TRecentFile> File = ParseLine(Rest.substr(0, End));
    Rest.remove_prefix(End + 1);
    // The first line for a path wins, which is its most recent entry.
    if (File && Seen.insert(File->FileName.native()).second)
      Files.push_back(*File);
  }
  return Files;
}

fs::path TRecentFiles::DefaultFolder() {
  // A relative XDG_STATE_HOME is ignored.
  if (const char* State = std::getenv("XDG_STATE_HOME"); State && State[0] == '/')
    return fs::path(State) / "fpdf-view";
  const fs::path Home = HomeFolder();
  if (Home.empty())
    return {};
  return Home / ".local" / "state" / "fpdf-view";
}

TRecentFiles::TRecentFiles(fs::path Folder) : FFolder(std::move(Folder)) {}

fs::path TRecentFiles::GetFileName() const {
  return FFolder.empty() ? fs::path() : FFolder / RecentName;
}

std::vector<TRecentFile> TRecentFiles::Load() const {
  if (FFolder.empty())
    return {};
  // Read afresh on each call, so writes by another viewer show up; a missing or unreadable file
  // gives no files.
  const std::optional<std::string> Text = ReadSmallFile(GetFileName());
  return Text ? ParseRecentFiles(*Text) : std::vector<TRecentFile>();
}

std::optional<TRecentFile> TRecentFiles::Find(const fs::path& FileName) const {
  // Each call loads and parses the whole file.
  for (const TRecentFile& File : Load())
    if (File.FileName == FileName)
      return File;
  return std::nullopt;
}

bool TRecentFiles::Remember(const TRecentFile& File) {
  // Each call starts with no error, so GetError speaks only of the last Remember.
  FError.clear();
  if (FFolder.empty()) {
    FError = u"no folder for the recent files (no home folder)";
    return false;
  }
  // What ParseRecentFiles would drop is not written.
  const std::string Line = FormatRecentFiles({File});
  // Example: a relative path, page 0 or zoom 0.5 would be dropped on the next load, so they fail
  // here and nothing is written.
  if (ParseRecentFiles(Line).empty()) {
    FError = u"not a place to remember: " + PathText(File.FileName);
    return false;
  }
  std::vector<TRecentFile> Files = Load();
  // The old entry for this file goes, wherever it was, before the new one is put first.
  std::erase_if(Files, [&](const TRecentFile& Old) { return Old.FileName == File.FileName; });
  Files.insert(Files.begin(), File);
  // With 20 stored and the new file not among them, 21 entries become 20 and the oldest drops.
  if (Files.size() > MaxFiles)
    Files.resize(MaxFiles);
  std::string Reason;
  // The folder is made only now, after the entry has checked out.
  if (!MakeFolders(FFolder, Reason)) {
    FError = u"Cannot create " + PathText(FFolder) + u": " + Fmx::FromUtf8(Reason);
    return false;
  }
  const std::string Text = FormatRecentFiles(Files);
  try {
    // The text goes through TSafeFileStream and is committed; any Fmx::Exception raised on the way
    // becomes GetError's text.
    Fmx::TSafeFileStream Stream(PathText(GetFileName()));
    Stream.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size()));
    Stream.Commit();
  } catch (const Fmx::Exception& Error) {
    FError = Error.Message();
    return false;
  }
  return true;
}

} // namespace FpdfView
