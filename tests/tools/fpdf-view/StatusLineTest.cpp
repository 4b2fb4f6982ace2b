// The status line: the invitation without a document, then the position,
// what the mouse is over and the last note, in that order.
#include "panels/bars/StatusLine.hpp"

#include "PanelFixture.hpp"

using namespace FpdfView;

class ViewerStatusLine : public TestSupport::TPanelFixture {
protected:
  TStatusLine Line{&Form, &Form};
};

TEST_F(ViewerStatusLine, PutsThePositionTheHoverAndTheNoteTogether) {
  struct TCase {
    bool HasPosition;
    std::u16string Hover, Note, Text;
  };
  const std::vector<TCase> Cases = {
      {false, u"", u"", u"No document: drop a PDF file here"},
      {false, u"text", u"Cannot open", u"Cannot open"},
      {true, u"", u"", u"Page 3 of 12   125%"},
      {true, u"Link to page 2", u"", u"Page 3 of 12   125%   Link to page 2"},
      {true, u"", u"match 1 of 3", u"Page 3 of 12   125%   match 1 of 3"},
      {true, u"text", u"Saved", u"Page 3 of 12   125%   text   Saved"}};
  for (const TCase& Case : Cases) {
    if (Case.HasPosition)
      Line.SetPosition(3, 12, 1.25f);
    else
      Line.ClearPosition();
    Line.SetHover(Case.Hover);
    Line.SetNote(Case.Note);
    EXPECT_EQ(Line.GetText(), Case.Text);
    EXPECT_EQ(Line.GetLabel()->GetText(), u"  " + Case.Text);
  }
}
