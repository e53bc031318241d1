#pragma once

#include "engine/scene/component.h"

namespace qm {

class GoldEFAchi;

// A handful of coins that leap out and fly off, each time the component is enabled: the editor throws them
// when a test has flown its last wave.
class Test : public Component {
public:
    static constexpr int kCoins = 4;
    static constexpr int kSpread = 150;

    void Describe(Fields& fields) override;
    void OnEnable() override { Run(Burst()); }

private:
    Routine Burst();

    Ref<GoldEFAchi> pre;
    Ref<Node> parent;
};

}  // namespace qm
