/*
 * Records a finished boss fight and then animates it. UpdateView counts the fight, adds the
 * stones, reports the score and stores the new total; CountUp only shows numbers, first the
 * fight's score, then the total.
 */
#include "battle/flow/world_boss/world_boss_end_popup.h"

#include "battle/flow/results/result_popup.h"
#include "core/util/display_format.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "live/ranks/leaderboard_manager.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr int kStonesPerFight = 2;
constexpr float kCountSeconds = 2;

}  // namespace

QM_REGISTER(WorldBossEndPopup);

void WorldBossEndPopup::Describe(Fields& fields) {
    fields.Require("scoreText", scoreText);
    fields.Require("totalScoreText", totalScoreText);
    fields.Require("stoneText", stoneText);
    fields.Require("buttonPanel", buttonPanel);
}

void WorldBossEndPopup::UpdateView(double score) {
    using namespace PlayerPrefsManager;
    WorldBossWinCount.Add(1);
    stoneWorldBoss.Add(kStonesPerFight);
    stoneText->SetText("+" + ToText(kStonesPerFight));
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::world_boss, "in_game", 0,
                                {MoneyGift::Make(GameCurrencyType::Stone, kStonesPerFight)});
    LeaderboardManager::Instance()->ReportScoreNewVersion(LeaderboardType::WorldBoss, score);
    // Kept from before the update, since CountUp starts the total there: 500 before and a score of
    // 120 run from 500 to 620.
    const double totalBefore = worldBossScore();
    // Stored before the count starts, so closing the popup during it loses nothing.
    worldBossScore.Set(totalBefore + score);
    Run(CountUp(score, totalBefore));
}

Routine WorldBossEndPopup::CountUp(double score, double totalBefore) {
    totalScoreText->SetText(ToFullNumberString(totalBefore));
    co_await RunUpNumber(scoreText, 0, score, kCountSeconds);
    co_await RunUpNumber(totalScoreText, totalBefore, totalBefore + score, kCountSeconds);
    // The buttons are switched on after both counts, about four seconds in.
    buttonPanel->SetActive(true);
}

}  // namespace qm
