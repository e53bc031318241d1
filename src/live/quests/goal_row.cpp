/*
 * Draws one row for a daily quest or for the current step of an achievement chain. Each UpdateView
 * packs its source into a Goal and passes it to Show, which fills the texts, reward cells and
 * progress. The weight picks the state: 0 shows the progress bar, kWeightClaimable the claim
 * button and kWeightClaimed the done mark. A quest row also remembers its quest, so that its extra
 * button can open a fitting menu screen.
 */
#include "live/quests/goal_row.h"

#include "core/popups/info_popup.h"
#include "core/widgets/my_button.h"
#include "data/live/achievement.h"
#include "data/live/daily_quest.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

constexpr int kEndlessLevel = 10;

// Decides both whether the go-to button is visible and where it leads. A counter without a case
// gets None, which hides the button.
QuickViewScreen ScreenFor(DailyQuestCounter type) {
    using enum DailyQuestCounter;
    switch (type) {
        case DailyKilledEnemy:
        case DailyKilledBoss:
        case DailyPassedEasyStage:
        case DailyPassedNormalStage:
        case DailyPassedHardStage:
        case DailyClearMap:
        case DailyUseSupportItem:
        case DailyGotEquipment:
        case DailyClearMapX:
        case DailyKilledEnemyInMapX: return QuickViewScreen::Map;
        case DailyFusionItem:
        case DailySpentGold:
        case DailyUpgradePlane: return QuickViewScreen::PlaneShop;
        case DailyPurchaseItem: return QuickViewScreen::GoldShop;
        case DailyUpgradePet: return QuickViewScreen::PetShop;
        case DailyPlayEndless: return QuickViewScreen::EndlessPrepare;
        default: return QuickViewScreen::None;
    }
}

}  // namespace

QM_REGISTER(DailyQuestItem);
QM_REGISTER(AchievementItem);

void GoalRow::Describe(Fields& fields) {
    fields.Require("titleText", titleText);
    fields.Require("descriptionText", descriptionText);
    fields.Require("emblem", emblem);
    fields.Require("emblems", emblems);
    fields.Require("rewards", rewards);
    fields.Require("slider", slider);
    fields.Require("sliderText", sliderText);
    fields.Require("getButton", getButton);
    fields.Require("doneButton", doneButton);
    fields.Require("lit", lit);
}

void GoalRow::Show(const Goal& goal) {
    titleText->SetText(ToUpper(goal.title));
    descriptionText->SetText(ToUpper(goal.description));
    // A counter without an emblem keeps the picture that the row already has.
    if (const Picture* picture = emblems.Find(goal.counter)) emblem->SetPicture(*picture);

    // Rows can be reused, so cells lit for an earlier goal are switched off first.
    for (const auto& [currency, cell] : rewards) cell->node->SetActive(false);
    for (const Ref<Giftable> gift : goal.gifts) {
        // A gift that is not money, or whose currency has no cell, is left out of the display.
        const Ref<MoneyGift> money = gift.As<MoneyGift>();
        const Ref<MyButton>* cell = money ? rewards.Find(money->reward.type) : nullptr;
        if (!cell) continue;
        (*cell)->node->SetActive(true);
        (*cell)->mainText->SetText(money->Total());
    }

    lit->SetActive(goal.weight == kWeightClaimable);
    getButton->node->SetActive(goal.weight == kWeightClaimable);
    // A claim disables the button when clicked; this makes it usable again on a reused row.
    getButton->SetInteractable(true);
    doneButton->SetActive(goal.weight == kWeightClaimed);
    slider->node->SetActive(goal.weight == 0);
    // The maximum goes first, so that 30 of 50 is not set against the previous goal's range.
    slider->SetMaxValue(static_cast<float>(goal.target));
    slider->SetValue(static_cast<float>(goal.shownValue));
    sliderText->SetText(Format("{0} / {1}", goal.shownValue, goal.target));
}

void DailyQuestItem::Describe(Fields& fields) {
    GoalRow::Describe(fields);
    fields.Require("gotoButton", gotoButton);
    fields.Operation("OnClickGoto", &DailyQuestItem::OnClickGoto);
}

void DailyQuestItem::UpdateView(Ref<DailyQuest> quest) {
    // Kept for OnClickGoto, which gets no argument.
    dailyQuestPri = quest;
    // Progress is capped at the target: 14 kills towards 10 read 10 / 10.
    Show({.counter = ToString(quest->type),
          .title = Localize(quest->title),
          .description = quest->description(),
          .gifts = quest->ScaledGifts(),
          .shownValue = std::min(quest->value(), quest->activationValue),
          .target = quest->activationValue,
          .weight = quest->weight()});
    gotoButton->SetActive(quest->weight() == 0 && ScreenFor(quest->type) != QuickViewScreen::None);
}

void DailyQuestItem::OnClickGoto() {
    const QuickViewScreen screen = ScreenFor(dailyQuestPri->type);
    // Level 9 gets the notice and stays on this screen; level 10 passes.
    if (screen == QuickViewScreen::EndlessPrepare && PlayerPrefsManager::playerMaxLevel() < kEndlessLevel) {
        InfoPopup::Open({.title = ToUpper(Localize("Quest/endless notice")),
                         .description = Localize("Quest/endless noti content")});
        return;
    }
    // Hiding comes before opening, since the other order could hide the screen just opened.
    MenuSceneController::instance->HideAllNavigationObject();
    MenuSceneController::instance->QuickGoToScreen(screen, /*animated=*/true);
}

// Texts, gifts and progress come from the current step, but the weight comes from the group, which
// therefore decides the row's state.
void AchievementItem::UpdateView(Ref<AchievementGroup> group) {
    const Ref<Achievement> step = group->currentAchievement();
    Show({.counter = step->Type,
          .title = step->titleAchievement(),
          .description = step->description(),
          .gifts = step->giftBox,
          .shownValue = step->value(),
          .target = step->activationValue,
          .weight = group->weight()});
}

}  // namespace qm
