/*
 * Checks the engine's lifetime: the first document opened starts it, closing documents leaves it
 * running, and UnloadLibrary and LoadLibrary can each be called again with no effect the second
 * time.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

using namespace Velmont::FireMonkey::PDFium;

TEST(Library, FirstOpeningStartsTheEngineOnceAndClosingNeverStopsIt) {
  // Starting unloaded means only the first LoadDocument can start the engine.
  UnloadLibrary();
  ASSERT_FALSE(LoadedLibrary());
  std::string Document = TestSupport::MakeNumberedDocument(1);
  {
    TFPdf First(nullptr), Second(nullptr);
    First.LoadDocument(TestSupport::ToBytes(Document), true);
    EXPECT_TRUE(LoadedLibrary());
    Second.LoadDocument(TestSupport::ToBytes(Document), true);
    First.SetActive(false);
    Second.SetActive(false);
    EXPECT_TRUE(LoadedLibrary());
  }
  EXPECT_TRUE(LoadedLibrary());
}

TEST(Library, UnloadTwiceDoesNothingTheSecondTimeAndLoadStartsAgain) {
  LoadLibrary();
  UnloadLibrary();
  EXPECT_FALSE(LoadedLibrary());
  UnloadLibrary();
  EXPECT_FALSE(LoadedLibrary());
  LoadLibrary();
  EXPECT_TRUE(LoadedLibrary());
  LoadLibrary();
  EXPECT_TRUE(LoadedLibrary());

  // The restarted engine works.
  TFPdf Pdf(nullptr);
  Pdf.LoadDocument(TestSupport::ToBytes(TestSupport::MakeNumberedDocument(2)), true);
  EXPECT_EQ(Pdf.GetPageCount(), 2);
}
