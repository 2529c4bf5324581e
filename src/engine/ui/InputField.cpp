/*
 * Keeps a string that can be edited at its end and mirrors it into a text component, a placeholder
 * and a blinking caret. Text from code and from the keyboard goes through the same filter before
 * it joins the string. Focus starts by a click, a selection or a direct call, and each way of
 * ending it meets in one method, which then reports the end of editing. While focused, the
 * per-frame update applies the keys first, then tells listeners, then redraws.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Covers the ranges below U+0020 and U+007F to U+009F plus the line and paragraph separators, so a
// pasted newline or tab cannot break the single line.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

// The caret lives under the text it follows, made when first needed, since the text may
// be set after the field wakes.
Image* InputField::Caret(Text& shown) {
    // The caret is reused while it still hangs under the current text. Once textComponent points
    // elsewhere, the old caret object is destroyed and a new one is made there.
    Image* caret = caret_.Get();
    if (caret && caret->transform().parent() == &shown.transform()) return caret;
    if (caret) World::Current()->Destroy(&caret->gameObject());
    GameObject* caretObject = CreateUiObject("Caret", &shown.transform());
    caret = caretObject->AddComponent<Image>();
    caret->raycastTarget = false;
    caret->SetEnabled(false);
    caret_ = caret;
    return caret;
}

// Room is counted in code points, and a rejected character uses none: "a1b2" with room for 1 in an
// IntegerNumber field gives "1".
std::string InputField::Filtered(std::string_view typed, size_t roomLeft) const {
    std::string out;
    for (char32_t c : Utf8::Decode(typed)) {
        if (roomLeft == 0) break;
        if (IsControl(c) || c == Utf8::kReplacement) continue;
        if (contentType == ContentType::IntegerNumber && !(c >= U'0' && c <= U'9') &&
            !(c == U'-' && out.empty()))
            continue;
        if (contentType == ContentType::Alphanumeric &&
            !((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')))
            continue;
        Utf8::Append(out, c);
        --roomLeft;
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    const size_t room = characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX;
    text_ = Filtered(value, room);
    Show();
}

void InputField::SetText(const std::string& value) {
    // The comparison is made after filtering, so in an IntegerNumber field holding "12", setting
    // "12x" notifies nobody.
    const std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before) onValueChanged.Invoke(text_);
}

bool InputField::AnyFocused() {
    World* world = World::Current();
    if (!world) return false;
    for (InputField* field : world->FindObjectsOfType<InputField>())
        if (field->focused_) return true;
    return false;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
    // Set here as well as in OnSelect, so the field gains focus even when there is no event
    // system.
    focused_ = true;
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection is dropped: if that calls OnDeselect, the nested call returns
    // at the check above and onEndEdit fires once.
    focused_ = false;
    // The selection is cleared only while it is still this field, otherwise an object that was
    // just selected would lose it.
    if (EventSystem* events = EventSystem::current();
        events && events->currentSelectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
    Show();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_ && !IsInteractable()) DeactivateInputField();
    if (focused_) {
        const std::string before = text_;
        // Backspace comes before the typed text, so the room it frees can be used in the same
        // frame. With both, "ab" becomes "ac" and onValueChanged fires once.
        if (Input::GetKeyDown(Key::Backspace)) Utf8::PopBack(text_);
        const std::string& typed = Input::typedText();
        if (!typed.empty()) {
            const size_t length = Utf8::Length(text_);
            // Text may already exceed a limit that was lowered later: 8 characters against a limit
            // of 5 gives -3, which without the max would turn into a huge size_t.
            const size_t room = characterLimit > 0
                                    ? static_cast<size_t>(std::max<int>(0, characterLimit - int(length)))
                                    : SIZE_MAX;
            text_ += Filtered(typed, room);
        }
        if (text_ != before) onValueChanged.Invoke(text_);
        // Checked after typed text is added, so onSubmit includes this frame's characters. Enter
        // fires onSubmit and then onEndEdit; Escape fires only onEndEdit and keeps the text.
        if (Input::GetKeyDown(Key::Enter)) {
            onSubmit.Invoke(text_);
            DeactivateInputField();
        } else if (Input::GetKeyDown(Key::Escape)) {
            DeactivateInputField();
        }
    }
    Show();
}

void InputField::Show() {
    Text* shown = textComponent.Get();
    if (shown) {
        shown->supportRichText = false;  // what players type is never markup
        shown->text = text_;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
    if (!shown) {
        if (Image* orphan = caret_.Get()) orphan->SetEnabled(false);
        return;
    }
    Image* caret = Caret(*shown);
    // With a period of 1, time 3.3 leaves 0.3 and shows the caret, while 3.7 leaves 0.7 and hides
    // it.
    const bool blinkOn = std::fmod(Time::unscaledTime(), caretBlinkPeriod) < caretBlinkPeriod * 0.5;
    caret->SetEnabled(focused_ && blinkOn);
    if (!focused_) return;
    const CaretStop stop = shown->CaretAt(Utf8::Length(text_));
    caret->color = caretColor;
    RectTransform& rt = caret->rectTransform();
    // The caret's anchors sit at its text's pivot, so local positions carry over.
    rt.SetAnchors(shown->rectTransform().pivot(), shown->rectTransform().pivot());
    // The pivot is at the bottom centre, so the caret is centred on the stop and grows upward from
    // it.
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({caretWidth, stop.height});
    rt.SetAnchoredPosition(stop.bottom);
}

}  // namespace engine
