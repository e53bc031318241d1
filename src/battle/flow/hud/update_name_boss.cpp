/*
 * Puts a boss's name into its text, then switches on the warning border where the scene has one
 * set.
 */
#include "battle/flow/hud/update_name_boss.h"

#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(UpdateNameBoss);

void UpdateNameBoss::Describe(Fields& fields) {
    fields.Require("bossName", bossName);
    fields.Add("warningBorder", warningBorder);
}

void UpdateNameBoss::UpdateBossName(std::string_view name) {
    bossName->SetText(name);
    if (warningBorder) warningBorder->SetActive(true);
}

}  // namespace qm
