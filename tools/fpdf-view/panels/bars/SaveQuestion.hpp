// The bar under the toolbar that asks what to do with unsaved changes
// before they would be lost: Save, Discard or Cancel. Enter answers with
// the focused button (Save at first), Escape cancels, Left, Right and Tab
// move between the buttons, and S, D and C answer directly.
#pragma once

#include <Fmx/StdCtrls.hpp>

#include <array>
#include <functional>

namespace FpdfView {

class TFilledPanel;

enum class TSaveAnswer : uint8_t { Save, Discard, Cancel };

using TSaveAnswerEvent = std::function<void(Fmx::TObject* Sender, TSaveAnswer Answer)>;

class TSaveQuestion : public Fmx::TObject {
public:
  // Builds the bar, hidden, at the top of Parent; Owner owns its controls.
  TSaveQuestion(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Shows the bar with Question and gives the Save button the focus.
  void Ask(const Fmx::UnicodeString& Question);
  // Hides the bar; the focus leaves its buttons.
  void Hide();
  bool GetVisible() const;
  const Fmx::UnicodeString& GetQuestion() const { return FText; }
  Fmx::TButton* GetButton(TSaveAnswer Answer) const { return FButtons[Index(Answer)]; }

  // The bar hides itself before it tells the answer.
  void SetOnAnswer(TSaveAnswerEvent Handler) { FOnAnswer = std::move(Handler); }

private:
  static size_t Index(TSaveAnswer Answer) { return static_cast<size_t>(Answer); }
  void Answer(TSaveAnswer Answer);
  void ButtonKey(TSaveAnswer Button, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift);

  TFilledPanel* FPanel = nullptr;
  Fmx::TLabel* FQuestion = nullptr;
  Fmx::UnicodeString FText;
  std::array<Fmx::TButton*, 3> FButtons{};
  TSaveAnswerEvent FOnAnswer;
};

} // namespace FpdfView
