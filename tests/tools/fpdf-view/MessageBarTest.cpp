// The message bar: shown with the latest message, hidden when cleared, and
// taking room from what is below it only while shown.
#include "panels/bars/MessageBar.hpp"

#include "PanelFixture.hpp"

#include <Fmx/Layouts.hpp>

using namespace FpdfView;

class ViewerMessageBar : public TestSupport::TPanelFixture {
protected:
  TMessageBar Bar{&Form, &Form};
};

TEST_F(ViewerMessageBar, ShowsTheLatestMessageUntilCleared) {
  auto* Below = new Fmx::TLayout(&Form);
  Below->SetParent(&Form);
  Below->SetAlign(Fmx::TAlignLayout::Client);
  EXPECT_FALSE(Bar.GetVisible());
  EXPECT_EQ(Below->GetPosition().Y, 0);

  Bar.Show(u"Cannot open a.pdf");
  Bar.Show(u"Cannot open b.pdf");
  EXPECT_TRUE(Bar.GetVisible());
  EXPECT_EQ(Bar.GetText(), u"Cannot open b.pdf");
  EXPECT_GT(Below->GetPosition().Y, 0);

  Bar.Clear();
  EXPECT_FALSE(Bar.GetVisible());
  EXPECT_EQ(Bar.GetText(), u"");
  EXPECT_EQ(Below->GetPosition().Y, 0);
}
