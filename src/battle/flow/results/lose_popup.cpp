/*
 * Fills the popup for a lost battle: UpdateView hands the score to the base, adds a reward cell
 * for each collected currency, credits the gold and may move the tutorial back. The `OnView`
 * operation then counts up to the score that UpdateView stored, so UpdateView has to run first.
 */
#include "battle/flow/results/lose_popup.h"

#include "core/widgets/daily_gift_item.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "shell/menu/upgrade_badges.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

constexpr float kScoreSeconds = 0.5f;

}  // namespace

QM_REGISTER(LosePopup);

void LosePopup::Describe(Fields& fields) {
    ResultPopup::Describe(fields);
    fields.Require("notifyEquip", notifyEquip);
    fields.Require("goldText", goldText);
    fields.Operation("OnView", [this] { Run(RunUpScore(kScoreSeconds)); });
}

void LosePopup::UpdateView(const BattleResult& result) {
    using namespace PlayerPrefsManager;
    ShowStage(result.score);
    int gold = 0;
    for (const auto& [type, collected] : result.currencyCollect) {
        // The pre-item's percentage raises every currency here, not only gold: 200 collected at 25
        // percent is shown as 250.
        const int amount = ToInt(collected * (1 + appliedPreItemGold() / 100.0f));
        AddReward(MoneyGift::Make(type, amount));
        if (type == GameCurrencyType::Gold) gold = SaturatingAdd(gold, amount);
    }
    goldText->SetText(ToText(gold, "N0"));
    if (gold > 0) AddMoney(GameCurrencyType::Gold, gold);
    const int newDevices = NewDeviceCount();
    notifyEquip->SetActive(newDevices > 0);
    // The badge may have just been switched off, and a search that skipped inactive nodes would
    // not find its text.
    notifyEquip->GetInChildren<Text>(Search::IncludeInactive)->SetText(ToText(newDevices));
    ResumeTutorial();
}

void LosePopup::ResumeTutorial() {
    using namespace PlayerPrefsManager;
    if (!isTutorial() || !TutorialManager::instance) return;
    const int progress = tutorialProgress();
    // Only these two steps start the tutorial here at once; the tutorial battles below just store
    // the step.
    if (progress == TutorialStep::kFirstWin || progress == TutorialStep::kWonSecondLevel) {
        tutorialProgress.Set(TutorialStep::kAfterLoss);
        Log::Info("tutorialProgress {}", TutorialStep::kAfterLoss);
        TutorialManager::instance->BeginTutorial();
    } else if (progress == TutorialBattleStep(2) || progress == TutorialBattleStep(3) ||
               progress == TutorialBattleStep(4)) {
        tutorialProgress.Set(TutorialStep::kAfterLoss);
        Log::Info("tutorialProgress {}", TutorialStep::kAfterLoss);
    }
}

}  // namespace qm
