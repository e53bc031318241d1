#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace qm {

class Text;

// Which characters can be typed.
QM_ENUM(FieldContent, Any, Integer, Decimal, Alphanumeric);

// One line of text for the player to edit. The first tap selects all of it, and a further tap places the
// caret.
class InputField : public Control, public KeyHandler {
public:
    InputField() { reacts = false; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void DrawOverChildren(DrawList& list, const DrawState& state) override;

    const std::string& text() const { return value; }
    // Raises `onValueChanged` if that is a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsEditing() const;
    void BeginEdit();
    // Raises `onEndEdit`. Enter, the back key and a touch elsewhere all do this.
    void EndEdit();
    void OnKeystroke(const Input::Keystroke& stroke) override;
    void OnTouchElsewhere() override { EndEdit(); }

    int characterLimit = 200;
    Ref<Text> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

protected:
    void OnTap(const PointerEvent& event) override;

private:
    bool Accepts(std::u32string_view text) const;
    void Insert(std::string_view typed);
    void Erase(int from, int to);
    void Edit(std::u32string_view text, int newCaret);
    void MoveCaret(int place);
    void ShowValue();

    std::string value;
    FieldContent content = FieldContent::Any;
    Ref<Text> label;
    int caret = 0;  // In characters.
    bool allSelected = false;
    double caretMovedAt = 0;
};

}  // namespace qm
