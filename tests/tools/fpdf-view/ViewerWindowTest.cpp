// The viewer in a real window on a private display: what the window shows,
// and input arriving as the window system sends it.
#include "ViewerDocuments.hpp"
#include "ViewerFixture.hpp"
#include "WindowBinding.hpp"

#include "support/FormPages.hpp"
#include "support/NavigationPages.hpp"
#include "support/TextPages.hpp"
#include "support/VirtualDisplay.hpp"
#include "support/WindowEvents.hpp"
#include <SDL2/SDL.h>

#include <Fmx/WindowHost.hpp>

#include <cstdlib>
#include <cstring>
#include <set>

using namespace FpdfView;
using TestSupport::Path16;

namespace {

// Each test gets a 900 by 640 viewer form shown in a real window. The helpers below turn a test's
// actions into SDL events sent with the window's ID, so the form receives them through the window
// host as the window system would deliver them.
class ViewerWindow : public ::testing::Test {
protected:
  // The display check comes first, so no form or window is made when it fails.
  void SetUp() override {
    VELMONT_REQUIRE_DISPLAY();
    Form = std::make_unique<TViewerForm>(nullptr);
    Form->SetClientWidth(900);
    Form->SetClientHeight(640);
    // The size is set before the host is built over the form, and events are settled before any
    // test begins.
    Host = std::make_unique<Fmx::TWindowHost>(*Form);
    ConnectWindow(*Form, *Host);
    Settle();
  }
  // The host was built on the form, so it is released first.
  void TearDown() override {
    Host.reset();
    Form.reset();
  }

  // The bytes go to doc.pdf in the test's folder, and File remembers that path so a later reopen
  // (as after Ctrl+S) reads the same file. A refusal reports the message bar's text.
  void Open(const std::string& Bytes) {
    File = Dir.Write("doc.pdf", Bytes);
    ASSERT_TRUE(Form->OpenFile(Path16(File))) << Fmx::ToUtf8(Form->GetMessageBar().GetText());
    Settle();
  }

  // Pending events are handled first, then a paint if one is due, so screenshots and checks see
  // the latest state.
  void Settle() {
    TestSupport::SettleEvents(20, 30);
    Host->PaintIfNeeded();
  }
  void Send(SDL_Event Event) { TestSupport::SendEvent(Event); }
  SDL_Event Blank(uint32_t Type) const { return TestSupport::BlankEvent(Type); }
  // The motion comes first so the pointer is over the target when the button goes down. Down and
  // up each count one click, at the point truncated to whole pixels; for example, 120.9 becomes
  // 120.
  void Click(Fmx::TPointF At) {
    const int X = static_cast<int>(At.X), Y = static_cast<int>(At.Y);
    SDL_Event Move = Blank(SDL_MOUSEMOTION);
    Move.motion.windowID = Host->GetWindowID();
    Move.motion.x = X;
    Move.motion.y = Y;
    Send(Move);
    for (bool Down : {true, false}) {
      SDL_Event Event = Blank(Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
      Event.button.windowID = Host->GetWindowID();
      Event.button.button = SDL_BUTTON_LEFT;
      Event.button.state = Down ? SDL_PRESSED : SDL_RELEASED;
      Event.button.clicks = 1;
      Event.button.x = X;
      Event.button.y = Y;
      Send(Event);
    }
  }
  // Sends a press and then a release, with the modifiers set on both events.
  void Key(SDL_Keycode Code, uint16_t Modifiers = KMOD_NONE) {
    for (bool Down : {true, false}) {
      SDL_Event Event = Blank(Down ? SDL_KEYDOWN : SDL_KEYUP);
      Event.key.windowID = Host->GetWindowID();
      Event.key.state = Down ? SDL_PRESSED : SDL_RELEASED;
      Event.key.keysym.sym = Code;
      Event.key.keysym.mod = Modifiers;
      Send(Event);
    }
  }
  // At most one byte less than the event's buffer is copied, so its last byte stays as Blank left
  // it; longer text is cut short.
  void Text(const char* Utf8) {
    SDL_Event Event = Blank(SDL_TEXTINPUT);
    Event.text.windowID = Host->GetWindowID();
    std::strncpy(Event.text.text, Utf8, sizeof Event.text.text - 1);
    Send(Event);
  }
  // Both the precise and the whole-notch values are set: Y = -1 gives -1 for both, while 0.5 gives
  // a whole value of 0.
  void Wheel(float Y, uint16_t Modifiers = KMOD_NONE) {
    // The window reads the modifiers from the keyboard state; Ctrl is
    // pressed for real around the wheel.
    if (Modifiers)
      SDL_SetModState(static_cast<SDL_Keymod>(Modifiers));
    SDL_Event Event = Blank(SDL_MOUSEWHEEL);
    Event.wheel.windowID = Host->GetWindowID();
    Event.wheel.preciseY = Y;
    Event.wheel.y = static_cast<int>(Y);
    Event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Send(Event);
    if (Modifiers)
      SDL_SetModState(KMOD_NONE);
  }

  // Looks up the page's view by number and returns it without a null check, so the page must
  // exist.
  Velmont::FireMonkey::PDFium::TFPdfView& View(int Page) {
    return *Form->GetPages().GetPageView(Page);
  }
  // From now on, the pages the window draws go to PaintedPages too.
  void RecordPaintedPages() {
    // The handler already set is kept and called after recording, so pages are still drawn as
    // before.
    const auto Handler = Form->GetPages().GetOnPaintPage();
    Form->GetPages().SetOnPaintPage([this, Handler](Fmx::TObject* Sender,
                                                    Velmont::FireMonkey::PDFium::TFPdfView* Shown,
                                                    int32_t Page, Fmx::TCanvas* Canvas) {
      // A set keeps each page once and in order, so rbegin gives the highest page painted.
      PaintedPages.insert(Page);
      if (Handler)
        Handler(Sender, Shown, Page, Canvas);
    });
  }

  TestSupport::TempDir Dir;
  std::filesystem::path File;
  std::unique_ptr<TViewerForm> Form;
  std::unique_ptr<Fmx::TWindowHost> Host;
  std::set<int> PaintedPages;
};

} // namespace

// With the outline shown, the window's screenshot must match the form painted off-screen, both in
// size and pixel for pixel.
TEST_F(ViewerWindow, TheWindowShowsWhatThePainterPaints) {
  Open(TestSupport::MakeShowcaseDocument());
  Form->SetOutlineVisible(true);
  Settle();
  auto Shot = Host->Screenshot();
  auto Painted = Fmx::PaintForm(*Form);
  ASSERT_TRUE(Shot && Painted);
  ASSERT_EQ(Shot->GetWidth(), Painted->GetWidth());
  ASSERT_EQ(Shot->GetHeight(), Painted->GetHeight());
  EXPECT_TRUE(TestSupport::PixelsOf(*Shot) == TestSupport::PixelsOf(*Painted));
}

TEST_F(ViewerWindow, WheelScrollsAndCtrlWheelZoomsRenderingTheVisiblePages) {
  Open(TestSupport::MakeNumberedDocument(8));
  Form->GetPages().SetZoom(75);
  Settle();
  // The pointer is moved over page 1 first, so the wheel events reach the pages and not some other
  // control.
  const Fmx::TPointF Middle = View(1).LocalToAbsolute({300, 200});
  SDL_Event Move = Blank(SDL_MOUSEMOTION);
  Move.motion.windowID = Host->GetWindowID();
  Move.motion.x = static_cast<int>(Middle.X);
  Move.motion.y = static_cast<int>(Middle.Y);
  Send(Move);
  RecordPaintedPages();
  // Twenty notches downward must scroll more than 700 units. The highest page painted must be 3 or
  // lower, so pages that never came into view were not drawn.
  for (int Notch = 0; Notch < 20; ++Notch)
    Wheel(-1);
  Settle();
  EXPECT_GT(Form->GetScrollBox()->GetViewportPosition().Y, 700);
  ASSERT_FALSE(PaintedPages.empty());
  EXPECT_LE(*PaintedPages.rbegin(), 3);

  PaintedPages.clear();
  // Two notches with Ctrl held must raise the zoom above 75 × 1.1 = 82.5 and repaint some page. At
  // 90 %, for example, a 612-point page is floor(612 × 90 / 75) = 734 wide.
  Wheel(2, KMOD_CTRL);
  Settle();
  EXPECT_GT(Form->GetPages().GetZoom(), 75 * 1.1);
  EXPECT_FALSE(PaintedPages.empty());
  // At 75 % a point is a logical unit.
  EXPECT_EQ(View(Form->GetPages().GetPageNumber()).GetWidth(),
            std::floor(612 * Form->GetPages().GetZoom() / 75));
}

TEST_F(ViewerWindow, ATypedFieldValueIsSavedWithCtrlS) {
  Open(TestSupport::MakeFormDocument());
  Form->GetPages().SetZoom(75);
  Settle();
  int32_t X = 0, Y = 0;
  // The field lies at page point (296, 710). Typing after the click appends to its value "abc".
  // The saved file is then reopened on its own, apart from the form, to read the stored value.
  ASSERT_TRUE(View(1).PageToDevice(296, 710, X, Y));
  Click(View(1).LocalToAbsolute({static_cast<float>(X), static_cast<float>(Y)}));
  Text("42");
  Key(SDLK_s, KMOD_CTRL);
  Settle();
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Saved to"), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetStatusLine().GetText() + u" / " + Form->GetMessageBar().GetText());
  Velmont::FireMonkey::PDFium::TFPdf Saved(nullptr);
  Saved.SetFileName(Path16(File));
  Saved.SetActive(true);
  Saved.SetPageNumber(1);
  EXPECT_EQ(Saved.GetFormField(0), u"abc42");
}

TEST_F(ViewerWindow, SearchHighlightsAndLinksNavigate) {
  Open(TestSupport::MakeShowcaseDocument());
  Form->GetPages().SetZoom(75);
  // Ctrl+F must focus the search box before the text is typed; Return then runs the search, which
  // finds a single match on page 2.
  Key(SDLK_f, KMOD_CTRL);
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetSearchBox());
  Text("instant");
  Key(SDLK_RETURN);
  Settle();
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 1 of 1"), std::u16string::npos);
  const TMatch* Match = Form->GetSearch().GetCurrent();
  ASSERT_NE(Match, nullptr);
  ASSERT_GT(View(2).RectangleCount(Match->Start, Match->Count), 0);
  const Fmx::TRect Rect = View(2).GetRectangle(0);
  const Fmx::TPointF TopLeft =
      View(2).LocalToAbsolute({static_cast<float>(Rect.Left), static_cast<float>(Rect.Top)});
  auto Shot = Host->Screenshot();
  // The highlight's first rectangle is read from the screenshot. A pixel counts as orange when red
  // ≥ 230, green is 150–200 and blue ≤ 125, and more than a third of the rectangle's pixels must
  // pass.
  int Orange = 0;
  for (int Y = 0; Y < Rect.Height(); ++Y)
    for (int X = 0; X < Rect.Width(); ++X) {
      const Fmx::TAlphaColor Pixel = TestSupport::PixelOf(*Shot, static_cast<int>(TopLeft.X) + X,
                                                          static_cast<int>(TopLeft.Y) + Y);
      using namespace TestSupport;
      if (Red(Pixel) >= 230 && Green(Pixel) >= 150 && Green(Pixel) <= 200 && Blue(Pixel) <= 125)
        ++Orange;
    }
  EXPECT_GT(Orange, Rect.Width() * Rect.Height() / 3);

  Key(SDLK_ESCAPE);
  Key(SDLK_HOME);
  ASSERT_EQ(Form->GetPages().GetPageNumber(), 1);
  // Clicking the link at page point (150, 492) on page 1 must go to page 2.
  int32_t LinkX = 0, LinkY = 0;
  ASSERT_TRUE(View(1).PageToDevice(150, 492, LinkX, LinkY));
  Click(View(1).LocalToAbsolute({static_cast<float>(LinkX), static_cast<float>(LinkY)}));
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
}

TEST_F(ViewerWindow, TheLayoutFollowsTheWindowSize) {
  Open(TestSupport::MakeNumberedDocument(2));
  // After the resize, the form must take the new client width and stay at fit-width. The page's
  // width is the scroll box's width less a page gap on each side, within one unit. The screenshot
  // is in device pixels; at a scale of 2, for example, it is 1400 wide.
  Host->SetClientSize(700, 500);
  Settle();
  EXPECT_EQ(Form->GetClientWidth(), 700);
  EXPECT_EQ(Form->GetPages().GetZoomMode(), Velmont::FireMonkey::PDFium::zmFitWidth);
  EXPECT_NEAR(View(1).GetWidth(),
              Form->GetScrollBox()->GetWidth() - 2 * Form->GetPages().GetPageGap(), 1.0f);
  auto Shot = Host->Screenshot();
  EXPECT_EQ(Shot->GetWidth(), static_cast<int>(700 * Host->GetScale()));
}

TEST_F(ViewerWindow, ADroppedFileOpensAndABrokenOneLeavesTheDocument) {
  const std::filesystem::path Good = Dir.Write("good.pdf", TestSupport::MakeNumberedDocument(3));
  const std::filesystem::path Bad = Dir.Write("bad.pdf", "not a PDF");
  // The file name is duplicated with SDL_strdup, the way a drop event carries its name.
  auto Drop = [&](const std::filesystem::path& Path) {
    SDL_Event Event = Blank(SDL_DROPFILE);
    Event.drop.windowID = Host->GetWindowID();
    Event.drop.file = SDL_strdup(Path.c_str());
    Send(Event);
  };
  Drop(Good);
  EXPECT_EQ(Form->GetSession().GetFileName(), Path16(Good));
  EXPECT_EQ(Form->GetPages().GetPageCount(), 3);
  EXPECT_EQ(Form->GetCaption(), u"good.pdf - fpdf-view");
  // A broken file leaves the good document open and shows the bad path in the message bar; after
  // settling, the page count is still 3.
  Drop(Bad);
  EXPECT_EQ(Form->GetSession().GetFileName(), Path16(Good));
  EXPECT_NE(Form->GetMessageBar().GetText().find(Path16(Bad)), std::u16string::npos);
  Settle();
  EXPECT_EQ(Form->GetPages().GetPageCount(), 3);
}

// Writes the picture of the README when VELMONT_WRITE_SCREENSHOT names a file.
TEST_F(ViewerWindow, WritesTheReadmeScreenshot) {
  // The test is skipped unless the variable names a non-empty path.
  const char* Path = std::getenv("VELMONT_WRITE_SCREENSHOT");
  if (!Path || !*Path)
    GTEST_SKIP() << "set VELMONT_WRITE_SCREENSHOT=<path> to write the README screenshot";
  // The size is set before the document opens. Events are settled until the search ends, then the
  // view returns to page 1 for the picture.
  Host->SetClientSize(1000, 700);
  Open(TestSupport::MakeShowcaseDocument());
  Form->SetOutlineVisible(true);
  Form->GetPages().SetZoom(82.5);
  Form->Search(u"search");
  while (Form->GetSearch().IsRunning())
    Settle();
  Form->GetPages().GoToPage(1);
  Settle();
  auto Shot = Host->Screenshot();
  ASSERT_TRUE(Shot);
  Shot->SaveToFile(Fmx::FromUtf8(Path));
  EXPECT_TRUE(std::filesystem::exists(Path));
}
