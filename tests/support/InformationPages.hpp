// Documents for the document-information tests: metadata, catalog entries
// and signature fields, written by hand so each test states what it reads.
#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct InformationLayout {
  // The entries of the information dictionary; empty leaves /Info out.
  std::string Info;
  // Further catalog entries, e.g. "/PageMode /UseOutlines".
  std::string Catalog;
  std::string Version = "1.7";
  int PageCount = 1;
};

// Blank letter-size pages with the given catalog and information entries.
std::string MakeInformationDocument(const InformationLayout& Layout);

// One page and a signature field for each entry of Signatures, each the
// entries of a /Sig value dictionary (/Contents, /SubFilter, /Reason, /M ...).
// The fields sit in the AcroForm, without widgets: nothing is drawn.
std::string MakeSignedDocument(const std::vector<std::string>& Signatures);

} // namespace TestSupport
