/*
 * Table-driven check of Fpdf::IsoDate, which turns a PDF date string into ISO 8601 text or refuses
 * it with nullopt.
 */
#include "PdfDates.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

TEST(FpdfPdfDates, CompleteTheShortenedFormsAndRefuseTheRest) {
  // A missing month or day becomes 01 and a missing time 00:00:00. The D: prefix and the closing
  // apostrophe may be left out. An impossible day, a one-digit offset hour, trailing text and Z
  // with a nonzero offset are refused.
  const std::pair<const char*, std::optional<std::string>> Cases[] = {
      {"D:20240102030405+01'00'", "2024-01-02T03:04:05+01:00"},
      {"D:20240102030405-05'30'", "2024-01-02T03:04:05-05:30"},
      {"D:20240102030405-00'00'", "2024-01-02T03:04:05-00:00"},
      {"D:20240102030405Z00'00'", "2024-01-02T03:04:05Z"},
      {"D:20240102030405Z", "2024-01-02T03:04:05Z"},
      {"D:20240102030405+01'00", "2024-01-02T03:04:05+01:00"},
      {"D:20240102030405+01", "2024-01-02T03:04:05+01:00"},
      {"20240102030405+01'00'", "2024-01-02T03:04:05+01:00"},
      {"D:20240102030405", "2024-01-02T03:04:05"},
      {"D:2024", "2024-01-01T00:00:00"},
      {"D:202402", "2024-02-01T00:00:00"},
      {"", std::nullopt},
      {"D:", std::nullopt},
      {"D:202", std::nullopt},
      {"D:20240230000000Z", std::nullopt},
      {"D:20240102030405+1'00'", std::nullopt},
      {"D:20240102030405+01'00'x", std::nullopt},
      {"D:20240102030405Z05'00'", std::nullopt},
      {"yesterday", std::nullopt},
  };
  // Streaming Text names the failing case.
  for (const auto& [Text, Iso] : Cases)
    EXPECT_EQ(Fpdf::IsoDate(Text), Iso) << Text;
}
