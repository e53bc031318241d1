#pragma once

#include "battle/flow/results/result_popup.h"

namespace qm {

// Shows what a lost campaign battle has brought in, and pays its gold. Other currencies are only shown.
class LosePopup : public ResultPopup {
public:
    void Describe(Fields& fields) override;

    // Once, before the popup is shown.
    void UpdateView(const BattleResult& result);

private:
    Ref<Node> notifyEquip;
};

}  // namespace qm
