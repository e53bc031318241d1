/*
 * Drives the world-boss menu: it shows the saved skill levels, tickets, stones and time left,
 * sells skill levels, and starts the fight. Refresh redraws the texts and notices from the saved
 * values, and BuySkill and OnClickRewardPanel call it after changing them. PlayWorldBoss goes
 * through a chain of checks, each of which can end the attempt, before it takes a ticket and loads
 * the battle.
 */
#include "battle/flow/world_boss/world_boss_menu.h"

#include "battle/flow/world_boss/world_boss_reward_panel.h"
#include "core/popups/info_popup.h"
#include "core/popups/ui_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "core/widgets/my_button.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"
#include "live/ranks/rank_scene_controller.h"
#include "live/ranks/world_boss_week.h"
#include "platform/device.h"
#include "services/backend/network_sync.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr float kWarningSeconds = 3;

struct Skill {
    std::string_view item;
    ChallengeMenu::SkillName name;
    std::string_view description;
};
// The order matters: one index picks the row here, the saved level, `maxSkillIndex` and
// `skillCost`, so moving a row would sell one skill under another's name.
constexpr std::array<Skill, ChallengeMenu::kSkillCount> kSkills{{
    {"shield", {"shield", true}, "Main Menu/increase number second of shield"},
    {"health", {"health", true}, "Main Menu/increase of max hp"},
    {"damage", {"Main Menu/damage"}, "Main Menu/increase of max atk"},
}};

}  // namespace

QM_REGISTER(WorldBossMenu);

void WorldBossMenu::Describe(Fields& fields) {
    ChallengeMenu::Describe(fields);
    fields.Add("maxSkillIndex", maxSkillIndex);
    fields.Require("skillIndex", skillIndex);
    fields.Require("ticketText", ticketText);
    fields.Require("freeTicketText", freeTicketText);
    fields.Require("timeRemain", timeRemain);
    fields.Require("stoneText", stoneText);
    fields.Require("startButton", startButton);
    fields.Add("buyTicketPanel", buyTicketPanel);
    fields.Require("rewardPanel", rewardPanel);
    fields.Require("warningPopup", warningPopup);
    fields.Require("worldBossRankPanel", worldBossRankPanel);
    fields.Require("rankWorldBoss", rankWorldBoss);
    fields.Add("noticeReward", noticeReward);
    fields.Operation("BuySkill", &WorldBossMenu::BuySkill);
    fields.Operation("PlayWorldBoss", &WorldBossMenu::PlayWorldBoss);
    fields.Operation("BuyTicket", &WorldBossMenu::BuyTicket);
    fields.Operation("UpdateTicket", &WorldBossMenu::UpdateTicket);
    fields.Operation("OnclickRank", &WorldBossMenu::OnclickRank);
    fields.Operation("OnClickRewardPanel", &WorldBossMenu::OnClickRewardPanel);
    fields.Operation("ViewSkillInfor", [this](int skill) {
        const std::string description =
            Localize(kSkills.at(skill).description, {{"NUMBER", worldBossSkill().at(skill)}});
        ShowSkillInfo(skill, kSkills.at(skill).name, description);
    });
}

void WorldBossMenu::Refresh() {
    UpdateSkills();
    UpdateTicket();
    UpdateTimeWorldBossRemain();
    stoneText->SetText(ToText(stoneWorldBoss()));
    freeTicketText->SetText(Localize("Main Menu/free ticket") + " : " + TimeToDailyReset());
    // The notice shows until the reward panel has been opened or the reward taken, and whenever a
    // rank is still owed.
    const bool isUnseen = !checkNoticeReward() && !takeRewardWorldBoss();
    if (noticeReward) noticeReward->SetActive(isUnseen || WorldBossWeek::OwedRank().has_value());
}

void WorldBossMenu::UpdateSkills() {
    const std::vector<int> levels = worldBossSkill();
    for (int i = 0; i < kSkillCount; ++i) {
        skillIndex[i]->SetText(fmt::format("{}/{}", levels.at(i), maxSkillIndex[i]));
        // A skill at its limit loses its buy button; BuySkill tests the limit again by itself.
        buttonSkill[i]->node->SetActive(levels.at(i) < maxSkillIndex[i]);
    }
}

void WorldBossMenu::UpdateTicket() {
    ticketText->SetText(ToText(ticketWorldBoss()));
}

void WorldBossMenu::UpdateTimeWorldBossRemain() {
    const bool isRunning = WorldBossWeek::IsRunning();
    startButton->SetInteractable(isRunning);
    if (!isRunning) {
        timeRemain->SetText(Localize("coming_soon"));
        // Asked for on every refresh that finds no event running; the start button is off by then.
        return NetworkSync::Instance()->ResetWorldBossEachWeek();
    }
    timeRemain->SetText(Localize("Main Menu/time left") + " : " +
                        WeekLeft(LeaderboardManager::SecondsLeftWorldBoss()));
}

// Whole days of the time left, not of the calendar: 46 hours from one in the morning are a day and 22 hours,
// though the end lies only one date away.
std::string WorldBossMenu::WeekLeft(double seconds) {
    // 46 hours are 165600 seconds: one day of 86400, with 79200, or 22 hours, left for the clock
    // part.
    const int left = ToInt(seconds);
    return fmt::format("{}{} {}", left / kSecondsPerDay, Localize("Main Menu/days"),
                       ToFullTimeString(left % kSecondsPerDay));
}

void WorldBossMenu::BuySkill(int skill) {
    if (worldBossSkill().at(skill) >= maxSkillIndex.at(skill)) return;
    const auto buy = [this, skill] {
        // Read afresh when the purchase goes through, rather than kept from the press, so a level
        // stored in between is not overwritten.
        std::vector<int> levels = worldBossSkill();
        ++levels[skill];
        worldBossSkill.Set(levels);
        Spend(skillCost[skill], kSkills[skill].item, CategorizeName::world_boss_skill);
        Refresh();
    };
    IfAffordable(skillCost[skill], sceneController, {this, buy});
}

void WorldBossMenu::PlayWorldBoss() {
    // A press while the scene is already changing must not take a second ticket.
    if (sceneController->IsLeaving()) return;
    // Last week's reward comes first, so that this week's can never take its place.
    if (WorldBossWeek::OwedRank()) return OnClickRewardPanel();
    if (!Device::IsReachable()) {
        warningPopup->Show();
        After(RealSeconds(kWarningSeconds), [this] {
            // The player may have closed the warning within the three seconds.
            if (warningPopup->isShow()) warningPopup->Hide();
        });
        return;
    }
    if (ticketWorldBoss() <= 0) return BuyTicket();
    // Taken last, after every check that can end the attempt, so a refused start costs no ticket.
    ticketWorldBoss.Add(-1);
    sceneController->LoadScene(Constants::SCENE_WOLRD_BOSS, true);
    GameAnalyticsI::LogStartWorldBoss();
}

void WorldBossMenu::BuyTicket() {
    // The panel is optional; without it a plain text explains the tickets.
    if (buyTicketPanel) return buyTicketPanel->Show();
    InfoPopup::Open(
        {.title = Localize("WorldBoss/tickets"), .description = Localize("WorldBoss/tickets text")});
}

void WorldBossMenu::OnclickRank() {
    worldBossRankPanel->Show();
    rankWorldBoss->OnView();
}

void WorldBossMenu::OnClickRewardPanel() {
    // Set before Refresh, which reads it, so that the notice goes out at once unless a rank is
    // still owed.
    checkNoticeReward.Set(true);
    Refresh();
    rewardPanel->Get<UIController>()->Show();
    rewardPanel->UpdateView();
}

}  // namespace qm
