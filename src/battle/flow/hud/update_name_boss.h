#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Text;

// Puts the boss's name on the warning banner.
class UpdateNameBoss : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateBossName(std::string_view name);

private:
    Ref<Text> bossName;
    Ref<Node> warningBorder;
};

}  // namespace qm
