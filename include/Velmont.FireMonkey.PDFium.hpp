// The unit Velmont.FireMonkey.PDFium: one include for applications.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>
#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>
