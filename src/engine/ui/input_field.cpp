/*
 * Turns taps and keystrokes into edits of one string, which a label shows. Insert and Erase work
 * out a new text and caret; Edit stores them through SetText, which cuts the text to the limit,
 * refreshes the label and tells listeners of a change. Whether the field is being edited is not
 * stored here: it is so while InputRouter's focus is this field. The caret counts characters but
 * `value` is UTF-8, so places are converted between the two.
 */
#include "engine/ui/input_field.h"

#include "engine/base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/ui/input_router.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(InputField);

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr Color kCaretColor = Color::Hex(0x5fe0ff);
constexpr float kSelectionAlpha = 0.3f;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsControlCharacter(char32_t c) {
    return c < ' ' || c == U'\x7f';
}

// A number, or the beginning of one.
bool IsNumber(std::u32string_view text, int mostPoints) {
    // Accepts asks after each typed character, so unfinished numbers such as "", "-" and, with one
    // point allowed, "." must pass.
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto points = std::ranges::count(text, U'.');
    return points <= mostPoints && std::ranges::count_if(text, IsDigit) + points == Count(text);
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("text", value);
    fields.Add("content", content);
    fields.Add("characterLimit", characterLimit);
    fields.Require("label", label);
    fields.Add("placeholder", placeholder);
    fields.Add("onValueChanged", onValueChanged);
    fields.Add("onEndEdit", onEndEdit);
    fields.Operation("SetText", &InputField::SetText);
}

void InputField::OnCreate() {
    Control::OnCreate();
    label->SetMarkup(false);
    ShowValue();
}

void InputField::OnDisable() {
    Control::OnDisable();
    InputRouter::ReleaseFocus(this);
}

void InputField::SetText(std::string_view text) {
    // The comparison is with what was stored, after the cut: at a limit of 3, setting "abcd" over
    // "abc" raises nothing.
    const std::string before = value;
    SetTextWithoutNotify(text);
    // Listeners get a copy, since one of them may set the text again.
    if (value != before) onValueChanged.Emit(std::string(value));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    value = FirstCharacters(text, characterLimit);
    caret = std::min(caret, CharacterCount(value));
    ShowValue();
}

void InputField::ShowValue() {
    label->SetText(value);
    if (placeholder) placeholder->SetEnabled(value.empty());
}

bool InputField::IsEditing() const {
    return InputRouter::Focus() == this;
}

void InputField::BeginEdit() {
    InputRouter::SetFocus(this);
    MoveCaret(kIntMax);
    // Comes after MoveCaret, which clears the selection.
    allSelected = !value.empty();
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    // The focus goes first, so a listener that calls EndEdit again finds nothing to end.
    InputRouter::ReleaseFocus(this);
    onEndEdit.Emit(std::string(value));
}

void InputField::OnTap(const PointerEvent& event) {
    if (!IsEditing()) return BeginEdit();
    const int offset =
        TextOffsetAt(label->rect().bounds(), value, label->Style(), label->node->ToLocal(event.position));
    // The offset is in bytes: behind a leading "é" it is 2, and the caret becomes 1.
    MoveCaret(CharacterCount(std::string_view(value).substr(0, offset)));
}

void InputField::OnKeystroke(const Input::Keystroke& stroke) {
    if (!interactable()) return EndEdit();
    if (!stroke.text.empty()) return Insert(stroke.text);
    switch (stroke.key) {
        case Key::Back:
        case Key::Enter: return EndEdit();
        case Key::Backspace: return Erase(caret - 1, caret);
        case Key::Delete: return Erase(caret, caret + 1);
        case Key::Left: return MoveCaret(allSelected ? 0 : caret - 1);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(kIntMax);
    }
}

bool InputField::Accepts(std::u32string_view text) const {
    // Without this, SetText would cut a full text at its end, and typing in the middle would push
    // out the last character.
    if (Count(text) > characterLimit) return false;
    switch (content) {
        case FieldContent::Integer: return IsNumber(text, 0);
        case FieldContent::Decimal: return IsNumber(text, 1);
        case FieldContent::Alphanumeric: return std::ranges::all_of(text, IsLetterOrDigit);
        default: return std::ranges::none_of(text, IsControlCharacter);
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string text = allSelected ? U"" : ToUtf32(value);
    const int start = allSelected ? 0 : caret;
    int place = start;
    // Characters are tried one by one against the whole text: "x3" typed at caret 1 of the integer
    // "12" drops the x and gives "132" with the caret at 2. If none is accepted, text and
    // selection stay as they were.
    for (const char32_t character : ToUtf32(typed)) {
        text.insert(place, 1, character);
        if (Accepts(text)) {
            ++place;
        } else {
            text.erase(place, 1);
        }
    }
    if (place != start) Edit(text, place);
}

void InputField::Erase(int from, int to) {
    if (allSelected) return Edit(U"", 0);
    // Backspace at the start passes -1 and does nothing; Delete at the end passes the length,
    // where erase removes nothing.
    if (from >= 0) Edit(ToUtf32(value).erase(from, to - from), from);
}

void InputField::Edit(std::u32string_view text, int newCaret) {
    SetText(ToUtf8(text));
    // Follows SetText because the caret is clamped to the length of the new text, or of one a
    // listener has put in its place.
    MoveCaret(newCaret);
}

void InputField::MoveCaret(int place) {
    caret = Clamp(place, 0, CharacterCount(value));
    allSelected = false;
    // Restarts the blink, so the caret shows for the first half second after a move.
    caretMovedAt = Time::RealNow();
}

void InputField::DrawOverChildren(DrawList& list, const DrawState& state) {
    if (!IsEditing()) return;
    const auto caretAfter = [&](int characters) {
        return TextCaret(label->rect().bounds(), value, label->Style(),
                         Count(FirstCharacters(value, characters)));
    };
    const Affine toScreen = state.view * label->node->WorldMatrix();
    Rect mark = caretAfter(caret);
    if (allSelected) {
        const Rect start = caretAfter(0);
        mark = {glm::min(start.min, mark.min), glm::max(start.max, mark.max)};
        list.Quad({}, toScreen, mark, state.tint * kCaretColor.WithAlpha(kSelectionAlpha));
    } else if (std::fmod(Time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        mark.max.x += kCaretWidth;
        list.Quad({}, toScreen, mark, state.tint * kCaretColor);
    }
}

}  // namespace qm
