/*
 * Shows the result of an endless run and pays it out. UpdateWinEnless fills the texts, credits the
 * collected currencies at once and keeps the score and the gold cell in fields. The OnView
 * operation then starts two routines side by side, one that counts the score up and one that
 * unfolds the lines. ViewAd can lead on to DoubleGold, which relies on the gold amount and cell
 * stored earlier.
 */
#include "battle/flow/endless/endless_end_popup.h"

#include "core/sound/play_default.h"
#include "core/util/display_format.h"
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr float kScoreSeconds = 0.5f;
constexpr float kLineInterval = 0.4f;
constexpr float kLineSeconds = 0.05f;

}  // namespace

QM_REGISTER(EndlessEndPopup);

void EndlessEndPopup::Describe(Fields& fields) {
    fields.Add("sequenceViewObjects", sequenceViewObjects);
    fields.Require("scoreText", scoreText);
    fields.Require("point", point);
    fields.Require("highestWave", highestWave);
    fields.Require("timeText", timeText);
    fields.Require("newHighscoreIndicator", newHighscoreIndicator);
    fields.Require("x2GoldButton", x2GoldButton);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("itemContainer", itemContainer);
    fields.Operation("ViewAd", &EndlessEndPopup::ViewAd);
    fields.Operation("OnView", [this] {
        Run(RunUpScore());
        Run(RevealLines());
    });
}

void EndlessEndPopup::UpdateWinEnless(const BattleResult& result, int wave, int points, float timeSurvive) {
    score = result.score;
    point->SetText(ToText(points));
    highestWave->SetText(ToText(wave));
    timeText->SetText(ToFullNumberString(std::floor(timeSurvive)));
    for (const Ref<Node>& line : sequenceViewObjects) line->SetLocalScale(Vec2(1, 0));
    // Compared before the record is overwritten, and strictly, so equalling the record does not
    // count. RunUpScore shows the indicator from this flag once the count has finished.
    isNewHighScore = score > PlayerPrefsManager::endlessScore();
    if (isNewHighScore) PlayerPrefsManager::endlessScore.Set(score);

    Gifts gifts;
    for (const auto& [type, amount] : result.currencyCollect) {
        gifts.push_back(MoneyGift::Make(type, amount));
        gifts.back()->Apply();
        const Ref<DailyGiftItem> cell = Instantiate(itemPrefab, itemContainer);
        cell->UpdateView(gifts.back());
        if (type != GameCurrencyType::Gold) continue;
        cell->itemImage->SetPicture(
            DataManager::Instance().currencySprites.at(GameCurrencyType::PurpleMedal));
        // Kept for DoubleGold. Without a gold entry the cell stays null, but goldBonus then stays
        // 0 as well, and the button that leads to DoubleGold is hidden.
        goldItem = cell;
        goldBonus = amount;
    }
    x2GoldButton->node->SetActive(goldBonus > 0);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::endless, "in_game", 0, gifts);
}

Routine EndlessEndPopup::RunUpScore() {
    co_await RunUpNumber(scoreText, 0, score, kScoreSeconds);
    newHighscoreIndicator->SetActive(isNewHighScore);
}

Routine EndlessEndPopup::RevealLines() {
    for (const Ref<Node>& line : sequenceViewObjects) {
        // Unscaled, like the wait below, because the scene controller sets the time scale to 0
        // after a death.
        Tween::Scale(line, 1, kLineSeconds).Unscaled();
        co_await RealSeconds(kLineInterval);
    }
}

void EndlessEndPopup::ViewAd() {
    // Blocks a second request while the offer is open. The release callback gives the button back
    // when no reward came, except when no video is available.
    x2GoldButton->SetInteractable(false);
    const auto release = [this](OLV_ERROR_TYPE error) {
        x2GoldButton->SetInteractable(error != OLV_ERROR_TYPE::VIDEO_NOT_AVAIABLE);
    };
    OfferVideo({.position = RewardedPositionType::X2GoldEndless,
                .rewarded = {this, &EndlessEndPopup::DoubleGold},
                .unpaid = {this, release}});
}

void EndlessEndPopup::DoubleGold() {
    // UpdateWinEnless has already credited the first share, so one more goldBonus doubles it: 120
    // collected makes 240 in all, and the cell counts from 120 to 240.
    MoneyGift::Make(GameCurrencyType::Gold, goldBonus)->Apply();
    x2GoldButton->node->SetActive(false);
    PlayEffect(SoundType::MultiCoin);
    Run(RunUpNumber(goldItem->mainText, goldBonus, 2.0 * goldBonus, kScoreSeconds));
}

}  // namespace qm
