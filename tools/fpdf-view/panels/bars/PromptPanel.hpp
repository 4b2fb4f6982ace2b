// The panel under the toolbar that asks for one line of text: a password,
// or the file to save as. Enter hands the text over, Escape dismisses it.
#pragma once

#include <Fmx/StdCtrls.hpp>

#include <functional>

namespace FpdfView {

class TFilledPanel;

enum class TPromptKind : uint8_t { None, Password, SaveAs };

using TPromptEvent =
    std::function<void(Fmx::TObject* Sender, TPromptKind Kind, const Fmx::UnicodeString& Text)>;

class TPromptPanel : public Fmx::TObject {
public:
  // Builds the panel, hidden, at the top of Parent; Owner owns its controls.
  TPromptPanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Shows the panel with Caption before the box, Message after it, and Text
  // in the box, selected, with the focus. A password is not shown as typed.
  void Show(TPromptKind Kind, const Fmx::UnicodeString& Caption, const Fmx::UnicodeString& Message,
            const Fmx::UnicodeString& Text = u"");
  void Hide();
  TPromptKind GetKind() const { return FKind; }
  Fmx::UnicodeString GetMessage() const;
  void SetMessage(const Fmx::UnicodeString& Text);
  Fmx::TEdit* GetBox() const { return FBox; }

  // Enter in the box; the panel stays until hidden.
  void SetOnEntered(TPromptEvent Handler) { FOnEntered = std::move(Handler); }

private:
  TFilledPanel* FPanel = nullptr;
  Fmx::TLabel* FCaption = nullptr;
  Fmx::TEdit* FBox = nullptr;
  Fmx::TLabel* FMessage = nullptr;
  TPromptKind FKind = TPromptKind::None;
  TPromptEvent FOnEntered;
};

} // namespace FpdfView
