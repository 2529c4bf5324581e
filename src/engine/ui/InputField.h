#pragma once
// A one-line text entry: a tap focuses it, typed text (Input::typedText) goes in at the
// end, Backspace removes the last character, Enter submits and ends editing, and a tap
// elsewhere ends editing too. What it holds is shown as plain text, never as markup, so a
// typed "<color=...>" shows as typed. Control characters never get in, and the character
// limit counts characters, not bytes, and also binds text set from code.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class ContentType : uint8_t { Standard, IntegerNumber, Alphanumeric };

    Ref<Text> textComponent;   // shows the text; made plain text by the field
    Ref<Graphic> placeholder;  // shown while the field is empty
    int characterLimit = 0;    // 0: none
    ContentType contentType = ContentType::Standard;
    Color caretColor = Color::Hex(0x2B2B3A);
    float caretWidth = 4;           // canvas units
    float caretBlinkPeriod = 1.0f;  // real seconds, half on and half off

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filters and limits like typing does; tells onValueChanged when it changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether any field is being typed into (so the window can open the keyboard).
    static bool AnyFocused();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    std::string Filtered(std::string_view typed, size_t roomLeft) const;
    void Show();
    Image* Caret(Text& shown);

    std::string text_;
    bool focused_ = false;
    Ref<Image> caret_;
};

}  // namespace engine
