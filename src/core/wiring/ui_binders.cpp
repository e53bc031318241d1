/*
 * Offers actions on images, buttons, toggles and dropdowns as named operations that content can
 * call. ToggleInstance instead writes its toggle into a shared ToggleSO, through which others
 * reach it. The free functions at the end raise a dropdown's change event, for DropdownFunctions
 * and for other code alike.
 */
#include "core/wiring/ui_binders.h"

#include "core/wiring/channels.h"
#include "core/wiring/extension_behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

// Fills an image by a value's share of a variable.
class ImageFunctions : public ExtensionBehaviour<Image> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Require("BaseFullVariable", BaseFullVariable);
        // A base of nothing is reached at once.
        fields.Operation("SetFillOnBaseFull", [this](float value) {
            // Read on each call, so a changed base counts from the next call on. A value of 30 on
            // a base of 120 fills 0.25.
            const float base = BaseFullVariable->Value();
            Wrapped().SetFillAmount(base == 0 ? 1 : value / base);
        });
    }

private:
    Ref<VariableFloat> BaseFullVariable;
};

// Clicks a button, usable or not.
class ButtonFunctions : public ExtensionBehaviour<Button> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Operation("Click", [this] { Wrapped().Click(); });
    }
};

// Registers its toggle with a handle.
class ToggleInstance : public ExtensionBehaviour<Toggle> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Require("Source", Source);
    }
    // The handle holds one toggle: if two instances share a Source, the one created last replaces
    // the other.
    void OnCreate() override { Source->Value = &Wrapped(); }

private:
    Ref<ToggleSO> Source;
};

// Steps a dropdown, or sets it from a variable.
class DropdownFunctions : public ExtensionBehaviour<Dropdown> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour::Describe(fields);
        fields.Operation("SetValueFrom",
                         [this](Ref<VariableIntComp> variable) { Wrapped().SetValue(variable->Value()); });
        // The saturating sum stops at the limits of int, so a huge delta cannot wrap round to the
        // other end.
        fields.Operation("ChangeValue",
                         [this](int delta) { Wrapped().SetValue(SaturatingAdd(Wrapped().value(), delta)); });
        fields.Operation("InvokeOnChangeCurrent", [this] { InvokeOnChangeCurrent(Wrapped()); });
    }
};

QM_REGISTER(ImageFunctions);
QM_REGISTER(ButtonFunctions);
QM_REGISTER(ToggleInstance);
QM_REGISTER(DropdownFunctions);
QM_REGISTER(ToggleSO);
QM_REGISTER(DropdownSO);

}  // namespace

void InvokeOnChangeCurrent(Dropdown& dropdown) {
    dropdown.onValueChanged.Emit(dropdown.value());
}

void SetForceEvent(Dropdown& dropdown, int index) {
    // The silent selection must come first, because the event carries the value read back from the
    // dropdown, not index.
    dropdown.SetValueWithoutNotify(index);
    InvokeOnChangeCurrent(dropdown);
}

}  // namespace qm
