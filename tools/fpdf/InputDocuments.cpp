/*
 * Guards against writing onto a document being read, comparing device and inode numbers rather
 * than names. The constructor records each input file's identity and then checks standard output
 * at once. RefuseOutput later checks each named output the same way. Both look identities up
 * through Find.
 */
#include "InputDocuments.hpp"

#include "StandardOutput.hpp"

#include <stdexcept>

#include <sys/stat.h>

namespace Fpdf {

InputDocuments::InputDocuments(const std::vector<std::string>& Files, const std::ostream& Out) {
  for (const std::string& File : Files) {
    struct stat Info {};
    // stat, not lstat: a link is the file it leads to.
    if (::stat(File.c_str(), &Info) == 0)
      FFiles.push_back({Info.st_dev, Info.st_ino, File});
  }
  struct stat Info {};
  const int Descriptor = DescriptorOf(Out);
  // When Out has no descriptor, or fstat fails on it, there is nothing to compare, so standard
  // output passes unchecked.
  if (Descriptor < 0 || ::fstat(Descriptor, &Info) != 0)
    return;
  if (const Identity* Input = Find(Info.st_dev, Info.st_ino))
    throw std::invalid_argument("standard output is the input document " + Input->File +
                                ", which it would overwrite; redirect it elsewhere");
}

void InputDocuments::RefuseOutput(const std::string& Output) const {
  struct stat Info {};
  // A path that cannot be stat'ed, such as an output not yet created, passes.
  if (::stat(Output.c_str(), &Info) != 0)
    return;
  if (const Identity* Input = Find(Info.st_dev, Info.st_ino))
    throw std::invalid_argument("the output " + Output + " is the input document " + Input->File +
                                ", which it would overwrite; choose another output");
}

const InputDocuments::Identity* InputDocuments::Find(dev_t Device, ino_t Inode) const {
  for (const Identity& Each : FFiles)
    if (Each.Device == Device && Each.Inode == Inode)
      return &Each;
  return nullptr;
}

} // namespace Fpdf
