// What a command writes must never land on a document it reads: an image,
// a listing or an export written over its input loses the document without
// a word. Files are compared by identity (device and inode), so another
// name, a symbolic or hard link, or a page pattern that expands to the
// input's name is caught as well as the same name. The commands that rewrite
// a document (save, fill, edit, ...) may still write onto their input; that
// is their job.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Fpdf {

class InputDocuments {
public:
  // The documents as they are now; a file that does not exist is left out,
  // as opening it will say what is wrong. Standard output (Out, when it is
  // fpdf's own) must not be one of them either (fpdf text a.pdf >> a.pdf).
  InputDocuments(const std::vector<std::string>& Files, const std::ostream& Out);

  // Raises std::invalid_argument, a usage error, when Output is one of the
  // documents. Output that does not exist yet is none of them.
  void RefuseOutput(const std::string& Output) const;

private:
  struct Identity {
    dev_t Device;
    ino_t Inode;
    std::string File;
  };
  const Identity* Find(dev_t Device, ino_t Inode) const;

  std::vector<Identity> FFiles;
};

} // namespace Fpdf
