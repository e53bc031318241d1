/*
 * Runs the shared part of the challenge menus. Enabling one prices its skill buttons and starts a
 * loop that calls the derived menu's Refresh. Opening a skill's description switches the effects
 * off and OnhideSkillInfo switches them on again, so each way of closing the panel has to reach
 * that operation.
 */
#include "battle/flow/challenge_menu.h"

#include "core/popups/ui_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "core/widgets/my_button.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"
#include "platform/clock.h"

namespace qm {

void ChallengeMenu::Describe(Fields& fields) {
    fields.Require("sceneController", sceneController);
    fields.Add("skillCost", skillCost);
    fields.Require("buttonSkill", buttonSkill);
    fields.Require("iconSkill", iconSkill);
    fields.Require("panelInfoSkill", panelInfoSkill);
    fields.Require("skillName", skillName);
    fields.Require("skillIcon", skillIcon);
    fields.Require("skillDes", skillDes);
    fields.Add("fxMain", fxMain);
    fields.Operation("OnhideSkillInfo", &ChallengeMenu::OnhideSkillInfo);
}

void ChallengeMenu::OnEnable() {
    for (int i = 0; i < kSkillCount; ++i) ShowPrice(*buttonSkill[i], skillCost[i]);
    Run(KeepFresh());
}

// Refreshes before the first wait, so the menu is filled as soon as it is enabled. The loop has no
// end of its own, and it counts real seconds, so the countdowns go on while game time is stopped.
Routine ChallengeMenu::KeepFresh() {
    for (;;) {
        Refresh();
        co_await RealSeconds(1);
    }
}

void ChallengeMenu::ShowSkillInfo(int skill, const SkillName& name, const std::string& description) {
    skillName->SetText(name.upperCase ? ToUpper(Localize(name.term)) : Localize(name.term));
    skillIcon->SetPicture(iconSkill.at(skill)->picture());
    skillDes->SetText(description);
    for (const Ref<Node> effect : fxMain) effect->SetActive(false);
    panelInfoSkill->Show();
}

void ChallengeMenu::OnhideSkillInfo() {
    for (const Ref<Node> effect : fxMain) effect->SetActive(true);
}

std::string ChallengeMenu::TimeToDailyReset() {
    return ToFullTimeString(DeltaSecondToNextDay(Clock::LocalNow()));
}

}  // namespace qm
