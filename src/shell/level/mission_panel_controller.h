#pragma once

#include <array>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class Text;
class Toggle;

// Lists the three missions of the stored level and difficulty, and ticks those that are passed.
class MissionPanelController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnHide() { SetRowsShown(false); }

private:
    void SetRowsShown(bool shown);

    std::array<Ref<Text>, kMissionsPerDifficulty> descriptions;
    std::array<Ref<Toggle>, kMissionsPerDifficulty> checkmarks;
};

}  // namespace qm
