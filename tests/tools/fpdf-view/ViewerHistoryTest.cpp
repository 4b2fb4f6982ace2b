// Finding one's way back: a file reopens where it was left (its page, zoom
// and place), the recent files in the open dialog, and the mouse's back and
// forward buttons over the jumps links and the outline make.
#include "StateHome.hpp"
#include "ViewerFixture.hpp"

#include "support/NavigationPages.hpp"

#include <fstream>
#include <string>

using namespace FpdfView;
using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
namespace fs = std::filesystem;

namespace {

class ViewerHistory : public TestSupport::TViewerFixture {
protected:
  // A form that keeps its recent files in this test's own folder.
  ViewerHistory() { Form = std::make_unique<TViewerForm>(nullptr); }

  fs::path RecentFile() const { return Dir.Path("state/fpdf-view/recent-files"); }
  void Reopen(const fs::path& FileName) { ASSERT_TRUE(Form->OpenFile(Path16(FileName))); }

  TestSupport::TStateHome State{Dir.Path("state")};
};

TEST_F(ViewerHistory, AFileReopensAtThePageZoomAndPlaceItWasLeftAt) {
  Open(TestSupport::MakeNumberedDocument(10), "ten.pdf");
  Pages().SetZoom(150);
  Pages().GoToPage(6);
  ScrollBy(30, 100);
  const Fmx::TPointF Left = Pages().GetViewportPosition();
  ASSERT_GT(Left.X, 0);
  ASSERT_EQ(Pages().GetPageNumber(), 6);
  Form->CloseDocument();
  ASSERT_TRUE(fs::exists(RecentFile()));

  Reopen(File);
  EXPECT_EQ(Pages().GetZoomMode(), zmCustom);
  EXPECT_DOUBLE_EQ(Pages().GetZoom(), 150);
  EXPECT_EQ(Pages().GetPageNumber(), 6);
  EXPECT_NEAR(Pages().GetViewportPosition().X, Left.X, 1);
  EXPECT_NEAR(Pages().GetViewportPosition().Y, Left.Y, 1);
  // Scrolled there, not a jump: there is nothing to go back to.
  EXPECT_FALSE(Pages().GetCanGoBack());
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"6");
}

TEST_F(ViewerHistory, FilesAreRememberedWhenReplacedAndWhenTheWindowCloses) {
  Open(TestSupport::MakeNumberedDocument(4), "four.pdf");
  const fs::path Four = File;
  Pages().SetZoomMode(zmFitPage);
  Pages().GoToPage(3);
  Open(TestSupport::MakeNumberedDocument(2), "two.pdf");
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  Pages().SetZoomMode(zmFitWidth);
  Pages().GoToPage(2);
  // The window goes; a new one finds both.
  Form = std::make_unique<TViewerForm>(nullptr);
  Reopen(Four);
  EXPECT_EQ(Pages().GetZoomMode(), zmFitPage);
  EXPECT_EQ(Pages().GetPageNumber(), 3);
  Reopen(File);
  EXPECT_EQ(Pages().GetZoomMode(), zmFitWidth);
  EXPECT_EQ(Pages().GetPageNumber(), 2);

  // The open dialog offers them, the last closed first, and leaves out
  // those gone from the disk.
  Press(u'O', {Fmx::ssCtrl});
  const auto& Rows = Form->GetFileDialog().GetChooser().GetRows();
  ASSERT_GE(Rows.size(), 4u);
  EXPECT_EQ(Rows[0].Text, u"Recent files");
  EXPECT_EQ(Rows[1].Kind, TChooserRowKind::Recent);
  EXPECT_EQ(Rows[1].Path, Four);
  EXPECT_EQ(Rows[2].Path, File);
  EXPECT_EQ(Form->GetFileDialog().GetChooser().GetSelected(), 1);
  Press(Fmx::vkEscape);
  fs::remove(Four);
  Press(u'O', {Fmx::ssCtrl});
  EXPECT_EQ(Rows[1].Path, File);
  EXPECT_EQ(Rows[2].Kind, TChooserRowKind::Heading);
}

TEST_F(ViewerHistory, AnEntryBeyondTheDocumentOrADamagedListOpensSafely) {
  File = Dir.Write("three.pdf", TestSupport::MakeNumberedDocument(3));
  fs::create_directories(RecentFile().parent_path());
  // The file lost pages since; the zoom is the largest there is.
  std::ofstream(RecentFile()) << "fpdf-view recent files 1\n99 custom 400 0 1 " << File.string()
                              << "\n";
  Reopen(File);
  EXPECT_EQ(Pages().GetPageNumber(), 3);
  EXPECT_DOUBLE_EQ(Pages().GetZoom(), 400);

  std::ofstream(RecentFile()) << "fpdf-view recent files 1\n1 custom nan 0 0 " << File.string()
                              << "\nrubbish\n";
  Form->CloseDocument();
  // What was there is replaced by what is true now.
  Reopen(File);
  EXPECT_EQ(Pages().GetPageNumber(), 3);
  EXPECT_DOUBLE_EQ(Pages().GetZoom(), 400);
  Form->CloseDocument();
  std::ofstream(RecentFile()) << "\xFF\xFE rubbish";
  // Nothing to restore: the first page, at the zoom in effect.
  Reopen(File);
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  EXPECT_DOUBLE_EQ(Pages().GetZoom(), 400);
}

TEST_F(ViewerHistory, TheMouseSideButtonsWalkBackAndForwardOverLinksAndTheOutline) {
  Open(TestSupport::MakeNavigationDocument());
  ShowPointsAsUnits();
  const auto Link = View(1).GetLinkAnnotation(0);
  Click(CentreOf(1, View(1).PageToDevice(Link.Rectangle)));
  ASSERT_EQ(Pages().GetPageNumber(), 2);
  const Fmx::TPointF Anywhere{300, 300};
  Form->MouseDown(Fmx::mbX1, {}, Anywhere.X, Anywhere.Y);
  Form->MouseUp(Fmx::mbX1, {}, Anywhere.X, Anywhere.Y);
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  Form->MouseDown(Fmx::mbX2, {}, Anywhere.X, Anywhere.Y);
  Form->MouseUp(Fmx::mbX2, {}, Anywhere.X, Anywhere.Y);
  EXPECT_EQ(Pages().GetPageNumber(), 2);
  // They press nothing under the mouse.
  EXPECT_EQ(Form->GetCaptured(), nullptr);
  EXPECT_FALSE(Form->GetSelection().HasSelection());

  Form->MouseDown(Fmx::mbX1, {}, Anywhere.X, Anywhere.Y);
  ASSERT_EQ(Pages().GetPageNumber(), 1);
  Form->SetOutlineVisible(true);
  const FpdfView::TOutlinePanel& Outline = Form->GetOutline();
  const Fmx::TRectF Row = Outline.GetRowRect(Outline.GetTree().FindRow(u"Section 1.1"));
  ASSERT_FALSE(Row.IsEmpty());
  Click({Row.Left + 100, (Row.Top + Row.Bottom) / 2});
  ASSERT_EQ(Pages().GetPageNumber(), 2);
  Form->MouseDown(Fmx::mbX1, {}, Anywhere.X, Anywhere.Y);
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  Press(Fmx::vkRight, {Fmx::ssAlt});
  EXPECT_EQ(Pages().GetPageNumber(), 2);
}

} // namespace
