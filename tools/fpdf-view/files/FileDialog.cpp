/*
 * Shows the file chooser as an overlay: a translucent shade over the parent's whole area and,
 * centred on it, a box. The box holds a title, the current folder, a path box with Open and
 * Cancel, a message line, and a TFileList that paints the chooser's rows. Keys from the list and
 * the path box, and clicks on the list, reach the TFileChooser through ListKey, PathBoxKey and
 * ListMouseDown. After each change Refresh copies the chooser's folder and message into the
 * labels. A file chosen either way goes through Open to FOnOpen as text; HandleKey does nothing
 * while the overlay is hidden.
 */
#include "files/FileDialog.hpp"

#include "controls/FilledPanel.hpp"

#include <Fmx/Forms.hpp>

#include <algorithm>
#include <cmath>

namespace FpdfView {

namespace fs = std::filesystem;

namespace {

constexpr Fmx::TAlphaColor ShadeColor = 0x80202020;
constexpr Fmx::TAlphaColor BoxColor = 0xFFFFFFFF;
constexpr Fmx::TAlphaColor ListColor = 0xFFF9FAFB;
constexpr Fmx::TAlphaColor TextColor = 0xFF1F2937;
constexpr Fmx::TAlphaColor DimColor = 0xFF6B7280;
constexpr Fmx::TAlphaColor SelectedColor = 0xFF2563EB;
constexpr Fmx::TAlphaColor SelectedUnfocusedColor = 0xFFDBEAFE;
constexpr Fmx::TAlphaColor ErrorTextColor = 0xFFB42318;
constexpr float FontSize = 13;
constexpr float Margin = 16;
// Rows a wheel notch scrolls.
constexpr int WheelRows = 3;

// Control characters below space, and DEL, start no path.
bool IsCharacter(char16_t KeyChar) { return KeyChar >= 0x20 && KeyChar != 0x7F; }

} // namespace

// The rows of the chooser, only those in view drawn, so that a folder of
// thousands of files costs no more than a short one.
class TFileList : public Fmx::TControl {
public:
  TFileList(Fmx::TComponent* Owner, TFileChooser& Chooser)
      : Fmx::TControl(Owner), FChooser(Chooser) {
    // Focusable so that its key handler gets keys, and hit-testable so presses select rows.
    SetCanFocus(true);
    SetHitTest(true);
  }

  void MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) override {
    // The base class gets the first turn; a wheel it already handled, or a sideways scroll, leaves
    // the list alone.
    Fmx::TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled || Shift.Contains(Fmx::ssHorizontal))
      return;
    Handled = true;
    // Up is positive; touchpads send fractions of a notch, which add up.
    FWheelRest += WheelDelta;
    // Example: two touchpad steps of 60 reach 120, one notch up, which scrolls 3 rows up. A step
    // of -150 scrolls 3 rows down and keeps -30 for the next.
    const int Notches = FWheelRest / 120;
    FWheelRest -= Notches * 120;
    if (Notches != 0) {
      FChooser.ScrollBy(-Notches * WheelRows);
      Repaint();
    }
  }
  // Repainted on gaining and losing focus, since the selected row is drawn strong only while the
  // list has the focus.
  void DoEnter() override {
    Fmx::TControl::DoEnter();
    Repaint();
  }
  void DoExit() override {
    Fmx::TControl::DoExit();
    Repaint();
  }

protected:
  void Paint() override {
    Fmx::TCanvas* Canvas = GetCanvas();
    if (!Canvas)
      return;
    FillRectangle(*Canvas, GetLocalRect(), ListColor);
    const auto& Rows = FChooser.GetRows();
    const int Top = FChooser.GetTopRow();
    const int Last = std::min(FChooser.GetRowCount(), Top + FChooser.GetVisibleRows());
    for (int Index = Top; Index < Last; ++Index)
      PaintRow(*Canvas, Rows[static_cast<size_t>(Index)], Index,
               static_cast<float>(Index - Top) * TFileDialog::RowHeight);
  }

private:
  void PaintRow(Fmx::TCanvas& Canvas, const TChooserRow& Row, int Index, float Y) {
    const Fmx::TRectF Rect{0, Y, GetWidth(), Y + TFileDialog::RowHeight};
    const bool Selected = Index == FChooser.GetSelected();
    // A selection in an unfocused list is drawn pale, with the normal text colours.
    const bool Strong = Selected && GetIsFocused();
    if (Selected)
      FillRectangle(Canvas, Rect, Strong ? SelectedColor : SelectedUnfocusedColor);
    const Fmx::TAlphaColor Color = Strong ? BoxColor : TextColor;
    const Fmx::TAlphaColor Dim = Strong ? BoxColor : DimColor;
    Fmx::UnicodeString Text = Row.Text;
    float Indent = 8;
    switch (Row.Kind) {
    case TChooserRowKind::Heading:
      // Headings are drawn dim and a point smaller across the whole row, never as selected, since
      // Select refuses them.
      Fmx::FillText(Canvas, {4, Y, Rect.Right - 4, Rect.Bottom}, Text, FontSize - 1, DimColor,
                    Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center, 1);
      return;
    case TChooserRowKind::Parent:
      Text = u"..  (parent folder)";
      break;
    case TChooserRowKind::Folder:
      Text += u"/";
      break;
    case TChooserRowKind::Recent:
    case TChooserRowKind::PdfFile:
      Indent = 8;
      break;
    }
    // With a detail, the name gets the left 45% and the folder the rest: at a width of 600 the
    // name ends at 270 and the folder runs from 278 to 592.
    const float Split = Row.Detail.empty() ? Rect.Right - 8 : Rect.Right * 0.45f;
    Fmx::FillText(Canvas, {Indent, Y, Split, Rect.Bottom}, Text, FontSize, Color,
                  Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center, 1);
    if (!Row.Detail.empty())
      Fmx::FillText(Canvas, {Split + 8, Y, Rect.Right - 8, Rect.Bottom}, Row.Detail, FontSize - 1,
                    Dim, Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center, 1);
  }

  TFileChooser& FChooser;
  int FWheelRest = 0;
};

TFileDialog::TFileDialog(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  // The shade covers what the pages cover and follows its size.
  FShade = new TFilledPanel(Owner, ShadeColor);
  FShade->SetParent(Parent);
  FShade->SetAlign(Fmx::TAlignLayout::Client);
  FShade->SetVisible(false);
  FShade->SetOnResize([this](Fmx::TObject*) { LayOut(); });
  // A press beside the box dismisses it.
  FShade->SetOnMouseDown(
      [this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float, float) { Hide(); });

  FBox = new TFilledPanel(Owner, BoxColor);
  FBox->SetParent(FShade);
  // A press on the box itself puts the focus back on the list.
  FBox->SetOnMouseDown(
      [this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float, float) { FocusList(); });

  FTitle = new Fmx::TLabel(Owner);
  FTitle->SetParent(FBox);
  FTitle->SetText(u"Open a PDF file");
  FTitle->SetFontSize(15);
  FFolderLabel = new Fmx::TLabel(Owner);
  FFolderLabel->SetParent(FBox);
  FFolderLabel->SetFontColor(DimColor);

  FPathBox = new Fmx::TEdit(Owner);
  FPathBox->SetParent(FBox);
  FPathBox->SetTextPrompt(u"Type a file or folder; ~ is your home folder");
  FPathBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState) {
    // A key the dialog handled is zeroed so that the edit does not act on it as well.
    if (PathBoxKey(Key)) {
      Key = 0;
      KeyChar = 0;
    }
  });
  FOpenButton = new Fmx::TButton(Owner);
  FOpenButton->SetParent(FBox);
  FOpenButton->SetText(u"Open");
  FOpenButton->SetOnClick([this](Fmx::TObject*) { EnterTyped(); });
  FCancelButton = new Fmx::TButton(Owner);
  FCancelButton->SetParent(FBox);
  FCancelButton->SetText(u"Cancel");
  FCancelButton->SetOnClick([this](Fmx::TObject*) { Hide(); });

  FMessage = new Fmx::TLabel(Owner);
  FMessage->SetParent(FBox);
  FMessage->SetFontColor(ErrorTextColor);

  FList = new TFileList(Owner, FChooser);
  FList->SetParent(FBox);
  FList->SetOnKeyDown(
      [this](Fmx::TObject*, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
        if (ListKey(Key, KeyChar, Shift)) {
          Key = 0;
          KeyChar = 0;
        }
      });
  FList->SetOnMouseDown([this](Fmx::TObject*, Fmx::TMouseButton Button, Fmx::TShiftState Shift,
                               float, float Y) { ListMouseDown(Button, Shift, Y); });
  LayOut();
}

Fmx::TControl* TFileDialog::GetPanel() const { return FShade; }
Fmx::TControl* TFileDialog::GetBox() const { return FBox; }
Fmx::TControl* TFileDialog::GetList() const { return FList; }
bool TFileDialog::GetVisible() const { return FShade->GetVisible(); }

void TFileDialog::LayOut() {
  // Example: a 1000×700 shade gives a 760×560 box at (120, 70); a shade under 800 wide gets a box
  // 40 narrower than itself.
  const float Width = std::max(std::min(760.0f, FShade->GetWidth() - 40), 0.0f);
  const float Height = std::max(std::min(560.0f, FShade->GetHeight() - 40), 0.0f);
  FBox->SetBounds(std::round((FShade->GetWidth() - Width) / 2),
                  std::round((FShade->GetHeight() - Height) / 2), Width, Height);
  const float Inner = std::max(Width - 2 * Margin, 0.0f);
  FTitle->SetBounds(Margin, 10, Inner, 24);
  FFolderLabel->SetBounds(Margin, 36, Inner, 20);
  // The path box leaves 184 on the right for the two 84-wide buttons and their 8-wide gaps, and
  // keeps a width of at least 40.
  FPathBox->SetBounds(Margin, 60, std::max(Inner - 184, 40.0f), 26);
  FOpenButton->SetBounds(Width - Margin - 176, 60, 84, 26);
  FCancelButton->SetBounds(Width - Margin - 84, 60, 84, 26);
  FMessage->SetBounds(Margin, 90, Inner, 20);
  const float ListHeight = std::max(Height - 114 - Margin, 0.0f);
  FList->SetBounds(Margin, 114, Inner, ListHeight);
  // The list shows as many whole rows as fit, which is 430 high for a 560-high box; SetVisibleRows
  // raises 0 to 1.
  FChooser.SetVisibleRows(static_cast<int>(ListHeight / RowHeight));
  FShade->Repaint();
}

void TFileDialog::Show(const fs::path& Folder, const std::vector<fs::path>& Recent) {
  // Last among its parent's children: painted over, and hit before, the
  // rest.
  Fmx::TFmxObject* Parent = FShade->GetParent();
  FShade->SetParent(nullptr);
  FShade->SetParent(Parent);
  // Start resets the top row; LayOut then sets the visible row count, which scrolls to the
  // selection for the new listing.
  FChooser.Start(Folder, Recent);
  FPathBox->SetText(u"");
  FShade->SetVisible(true);
  LayOut();
  Refresh();
  FocusList();
}

void TFileDialog::Hide() {
  if (!GetVisible())
    return;
  Fmx::TCommonCustomForm* Form = FShade->GetForm();
  // The form's focus is cleared only when it was inside the dialog, so keys stop going to a hidden
  // control, while a focus elsewhere is left alone.
  const bool Focused = Form && Contains(Form->GetFocused());
  FShade->SetVisible(false);
  if (Focused)
    Form->SetFocused(nullptr);
  FPathBox->SetText(u"");
}

void TFileDialog::FocusList() {
  FList->SetFocus();
  FList->Repaint();
}

bool TFileDialog::Contains(const Fmx::TControl* Control) const {
  for (const Fmx::TFmxObject* Object = Control; Object; Object = Object->GetParent())
    if (Object == FShade)
      return true;
  return false;
}

Fmx::UnicodeString TFileDialog::GetMessage() const { return FMessage->GetText(); }

void TFileDialog::SetMessage(const Fmx::UnicodeString& Text) { FMessage->SetText(Text); }

Fmx::TRectF TFileDialog::GetRowRect(int Row) const {
  const int Shown = Row - FChooser.GetTopRow();
  // An empty rectangle for a row that does not exist or is scrolled out of view; any other row's
  // rectangle is in the list's own coordinates.
  if (Row < 0 || Row >= FChooser.GetRowCount() || Shown < 0 || Shown >= FChooser.GetVisibleRows())
    return {};
  const float Top = static_cast<float>(Shown) * RowHeight;
  return {0, Top, FList->GetWidth(), Top + RowHeight};
}

void TFileDialog::Refresh() {
  FFolderLabel->SetText(PathText(FChooser.GetFolder()));
  FMessage->SetText(FChooser.GetMessage());
  FShade->Repaint();
}

bool TFileDialog::HandleKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  if (!GetVisible())
    return false;
  // For keys that reached the form elsewhere while the dialog shows: the list takes the focus and
  // acts on the key as if it had been pressed there.
  FocusList();
  return ListKey(Key, KeyChar, Shift);
}

bool TFileDialog::MoveSelectionByKey(uint16_t Key) {
  switch (Key) {
  case Fmx::vkUp:
    FChooser.MoveSelection(-1);
    break;
  case Fmx::vkDown:
    FChooser.MoveSelection(1);
    break;
  case Fmx::vkPrior:
    FChooser.PageUp();
    break;
  case Fmx::vkNext:
    FChooser.PageDown();
    break;
  default:
    return false;
  }
  FList->Repaint();
  return true;
}

bool TFileDialog::ListKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  if (MoveSelectionByKey(Key))
    return true;
  switch (Key) {
  case Fmx::vkHome:
    FChooser.SelectFirst();
    break;
  case Fmx::vkEnd:
    FChooser.SelectLast();
    break;
  case Fmx::vkReturn:
    OpenSelected();
    return true;
  case Fmx::vkBack:
    // Backspace is consumed even at the root, where nothing happens.
    if (FChooser.GoToParent())
      Refresh();
    return true;
  case Fmx::vkEscape:
    Hide();
    return true;
  case Fmx::vkTab:
    FPathBox->SetFocus();
    return true;
  default:
    // Typing starts a path in the box.
    if (Key == 0 && IsCharacter(KeyChar) && !Shift.Contains(Fmx::ssCtrl) &&
        !Shift.Contains(Fmx::ssAlt)) {
      // Key 0 marks a character-only event. The character replaces what the box held, and the box
      // keeps the focus for the rest of the path.
      FPathBox->SetFocus();
      FPathBox->SetText(Fmx::UnicodeString(1, KeyChar));
      return true;
    }
    return false;
  }
  FList->Repaint();
  return true;
}

bool TFileDialog::PathBoxKey(uint16_t Key) {
  switch (Key) {
  case Fmx::vkReturn:
    EnterTyped();
    return true;
  case Fmx::vkEscape:
    Hide();
    return true;
  case Fmx::vkTab:
    FocusList();
    return true;
  default:
    // The list's selection moves while the box keeps the focus.
    return MoveSelectionByKey(Key);
  }
}

void TFileDialog::ListMouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float Y) {
  // A non-finite or negative Y selects nothing.
  if (Button != Fmx::mbLeft || !std::isfinite(Y) || Y < 0)
    return;
  // Computed in int64, so a huge Y cannot overflow before it is compared with the visible row
  // count.
  const auto Offset = static_cast<int64_t>(Y / RowHeight);
  if (Offset >= FChooser.GetVisibleRows())
    return;
  const int Row = FChooser.GetTopRow() + static_cast<int>(Offset);
  if (!FChooser.Select(Row))
    return;
  FList->Repaint();
  // A double press opens the row just selected, through the same path as Enter on the list.
  if (Shift.Contains(Fmx::ssDouble))
    OpenSelected();
}

void TFileDialog::OpenSelected() {
  const fs::path File = FChooser.Activate();
  // The box is cleared and Refresh runs before Open, since Activate may have gone into another
  // folder.
  FPathBox->SetText(u"");
  Refresh();
  if (!File.empty())
    Open(File);
}

void TFileDialog::EnterTyped() {
  const Fmx::UnicodeString Typed = FPathBox->GetText();
  // The folder before tells whether Enter went into a folder, which clears the box. A path to
  // nothing leaves the text for correcting, with the message saying why.
  const fs::path Before = FChooser.GetFolder();
  const fs::path File = FChooser.Enter(Typed);
  Refresh();
  if (!File.empty()) {
    Open(File);
  } else if (FChooser.GetFolder() != Before || Typed.empty()) {
    // Gone into a folder: the box is free for the next path.
    FPathBox->SetText(u"");
    FocusList();
  }
}

void TFileDialog::Open(const fs::path& File) {
  // The viewer's file names are UTF-16; this one would not come back the
  // same, and another file (or none) would open.
  if (!IsNameOpenable(File)) {
    SetMessage(u"Cannot open " + PathText(File) + u": its name is not valid UTF-8");
    return;
  }
  // Open never hides the dialog itself.
  if (FOnOpen)
    FOnOpen(this, PathText(File));
}

} // namespace FpdfView
