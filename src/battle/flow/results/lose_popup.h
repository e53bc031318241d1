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
    // Sends a tutorial that lost a battle back to the step that starts one again.
    void ResumeTutorial();
    Ref<Node> notifyEquip;
    Ref<Text> goldText;  // The gold credited.
};

}  // namespace qm
