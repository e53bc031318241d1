#pragma once

#include "engine/ui/control.h"

namespace qm {

// A control that raises `onClick` when it is tapped.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    // Raises `onClick` from code, whether or not the button can be used.
    void Click() { onClick.Emit(); }

    Signal<> onClick;

protected:
    void OnTap(const PointerEvent&) override { Click(); }
};

}  // namespace qm
