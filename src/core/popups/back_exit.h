#pragma once

#include "engine/scene/component.h"

namespace qm {

class Button;

// Lets the back key press a button of a panel that it does not close, such as the way out of a battle's
// results, where a player who presses back expects to leave rather than nothing to happen.
class BackExit : public Component {
public:
    void Describe(Fields& fields) override;

    // Presses the button once the panel has come to rest and while the button can be used; answers whether
    // it did.
    bool Take() const;

private:
    Ref<Button> exit;
};

}  // namespace qm
