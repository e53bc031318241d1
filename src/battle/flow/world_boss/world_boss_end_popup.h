#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

// Books a world-boss fight, and counts its score into the week's total.
class WorldBossEndPopup : public Component {
public:
    void Describe(Fields& fields) override;

    // Once, as the popup is shown.
    void UpdateView(double score);

private:
    Routine CountUp(double score, double totalBefore);

    Ref<Text> scoreText;
    Ref<Text> totalScoreText;
    Ref<Text> stoneText;
    Ref<Node> buttonPanel;
};

}  // namespace qm
