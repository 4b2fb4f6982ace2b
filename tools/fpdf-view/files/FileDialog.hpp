// The open dialog: a box over the pages, drawn with the framework's
// controls, that lists recent files and a folder's folders and PDF files.
// The path of the folder shown heads it; a path typed in the box below is
// opened or gone into with Enter. Keys: Up, Down, Page Up, Page Down, Home
// and End select; Enter opens; Backspace (outside the box) goes to the
// parent folder; Tab moves between the box and the list; typing in the list
// starts a path in the box; Escape closes. The mouse: a click selects, a
// double click opens, the wheel scrolls. The listing and the selection are
// TFileChooser's.
#pragma once

#include "files/FileChooser.hpp"

#include <Fmx/StdCtrls.hpp>

#include <functional>

namespace FpdfView {

class TFilledPanel;
class TFileList;

using TFileOpenEvent =
    std::function<void(Fmx::TObject* Sender, const Fmx::UnicodeString& FileName)>;

class TFileDialog : public Fmx::TObject {
public:
  // Builds the dialog, hidden, over what Parent's client-aligned controls
  // show; Owner owns its controls. Make it after them, so that it lies on
  // top.
  TFileDialog(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Lists Folder, with the files of Recent that still exist above it, and
  // takes the focus.
  void Show(const std::filesystem::path& Folder, const std::vector<std::filesystem::path>& Recent);
  void Hide();
  bool GetVisible() const;
  // The list takes the focus.
  void FocusList();
  // A control of the dialog.
  bool Contains(const Fmx::TControl* Control) const;
  // A key that reached the form while nothing had the focus; true when the
  // dialog used it.
  bool HandleKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);

  // Under the path box, in red: why a folder could not be read, why a file
  // did not open.
  Fmx::UnicodeString GetMessage() const;
  void SetMessage(const Fmx::UnicodeString& Text);

  TFileChooser& GetChooser() { return FChooser; }
  Fmx::TControl* GetPanel() const;
  Fmx::TControl* GetBox() const;
  Fmx::TLabel* GetFolderLabel() const { return FFolderLabel; }
  Fmx::TEdit* GetPathBox() const { return FPathBox; }
  Fmx::TControl* GetList() const;
  Fmx::TButton* GetOpenButton() const { return FOpenButton; }
  // Row's rectangle in the list's coordinates; empty when it is scrolled
  // out of view.
  Fmx::TRectF GetRowRect(int Row) const;

  // A file was chosen. The dialog stays until hidden.
  void SetOnOpen(TFileOpenEvent Handler) { FOnOpen = std::move(Handler); }

  static constexpr float RowHeight = 22;

private:
  void LayOut();
  // After the chooser changed: the folder, the message and the list.
  void Refresh();
  bool ListKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);
  bool PathBoxKey(uint16_t Key);
  // Up, Down, Page Up and Page Down move the list's selection, from the list
  // or from the path box.
  bool MoveSelectionByKey(uint16_t Key);
  void Open(const std::filesystem::path& File);
  void OpenSelected();
  void EnterTyped();
  void ListMouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float Y);

  TFileChooser FChooser;
  TFilledPanel* FShade = nullptr;
  TFilledPanel* FBox = nullptr;
  Fmx::TLabel* FTitle = nullptr;
  Fmx::TLabel* FFolderLabel = nullptr;
  Fmx::TEdit* FPathBox = nullptr;
  Fmx::TButton* FOpenButton = nullptr;
  Fmx::TButton* FCancelButton = nullptr;
  Fmx::TLabel* FMessage = nullptr;
  TFileList* FList = nullptr;
  TFileOpenEvent FOnOpen;
};

} // namespace FpdfView
