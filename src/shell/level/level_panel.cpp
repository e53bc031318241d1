/*
 * Shows a campaign level before battle and takes payment for it. UpdateViewWithLevel stores the
 * level's data and goes through SelectDiff, which redraws whatever depends on the difficulty. Play
 * asks the wallet for gold and then for energy, and only when both are there does Start launch the
 * battle, use up the items and spend the currencies. The chosen difficulty is written to the
 * preferences while the panel is still open, so OnDisable puts the earlier one back unless Start
 * has run.
 */
#include "shell/level/level_panel.h"

#include "battle/flow/game_controller.h"
#include "core/events/event_dispatcher.h"
#include "core/scenes/scene_controller.h"
#include "core/sound/play_default.h"
#include "core/util/display_format.h"
#include "core/widgets/game_item.h"
#include "data/campaign/first_gift.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/level_enviroment.h"
#include "data/stage/stage_data.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "hangar/wallet/player_wallet.h"
#include "hangar/widgets/spending.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "shell/level/item_first_win.h"
#include "shell/level/level_diff_button.h"
#include "shell/menu/top_panel.h"
#include "shell/menu/upgrade_badges.h"
#include "shell/tutorial/tutorial_manager.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr Color kAffordable{1, 0.7f, 0, 1};
constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

QM_REGISTER(LevelPanel);

// Searches from the end, so the highest passed mission decides and gaps below it do not matter.
// With three missions per difficulty, a last passed index of 1 gives 1 / 3 + 1 = 1, and index 4
// gives 2. The cap keeps the last difficulty from opening one beyond it, and no passed mission
// gives 0.
int HighestOpenDifficulty(const MissionFlags& missionPassed) {
    for (int i = Count(missionPassed) - 1; i >= 0; --i) {
        if (missionPassed[i] == 1) return std::min(i / kMissionsPerDifficulty + 1, kDifficultyCount - 1);
    }
    return 0;
}

void LevelPanel::Supply::Describe(Fields& fields) {
    fields.Require("item", item);
    fields.Require("cell", cell);
}

void LevelPanel::Describe(Fields& fields) {
    fields.Require("level", level);
    fields.Require("starNumberText", starNumberText);
    fields.Require("scenery", scenery);
    fields.Require("easyButton", easyButton);
    fields.Require("normalButton", normalButton);
    fields.Require("hardButton", hardButton);
    fields.Require("diffInfo", diffInfo);
    fields.Require("descriptionText", descriptionText);
    fields.Require("descriptionTextDark", descriptionTextDark);
    fields.Require("checkmarks", checkmarks);
    fields.Require("supplies", supplies);
    fields.Require("preItemDes", preItemDes);
    fields.Require("preItemPriceButton", preItemPriceButton);
    fields.Require("energyText", energyText);
    fields.Require("playButton", playButton);
    fields.Require("firstRewardItem", firstRewardItem);
    fields.Require("firstRewardTranform", firstRewardTranform);
    fields.Require("notifyUpgrade", notifyUpgrade);
    fields.Require("notifyNewEquip", notifyNewEquip);
    fields.Add("sceneController", sceneController);
    fields.Operation("SelectDiff", &LevelPanel::SelectDiff);
    fields.Operation("TogglePreItem", &LevelPanel::TogglePreItem);
    fields.Operation("Play", &LevelPanel::Play);
}

// The hangar and the shops open over the panel, and what is bought there shows here.
void LevelPanel::OnEnable() {
    RegisterListener(EventID::OnPlayerGoldChanged, this, [this] {
        // Start turns the button off before it spends, so a gold change that arrives after that
        // does not redraw the panel.
        if (!playButton->interactable()) return;
        ShowPreItems();
        CheckNotify();
    });
}

void LevelPanel::OnDisable() {
    RemoveListener(EventID::OnPlayerGoldChanged, this);
    // The exchange empties the saved value as it is read, so a second disable restores nothing.
    if (difficultyBefore) Saved::selectedLevelDifficulty.Set(*std::exchange(difficultyBefore, std::nullopt));
}

void LevelPanel::UpdateViewWithLevel(const PlayerLevelData& record, Ref<StageData> stage, int number,
                                     Action play) {
    // Clears the item choice of the previous visit, so that no item is carried over and paid for
    // unseen.
    Reset();
    // Has to come before SelectDiff, which overwrites the preference. A second call while the
    // panel is open keeps the first value, which would otherwise be replaced by the panel's own
    // choice.
    if (!difficultyBefore) difficultyBefore = Saved::selectedLevelDifficulty();
    playBlock = std::move(play);
    playerLevelData = record;
    levelData = stage;
    selectedIndex = number - 1;
    level->SetText(fmt::format("{} {}", ToUpper(Localize("stage")), number));
    starNumberText->SetText(fmt::format("x {}", record.star));
    // Opens on the hardest difficulty the player has unlocked. The record must already be stored,
    // because CurrentDiff reads it.
    SelectDiff(CurrentDiff());
    playButton->SetInteractable(true);
    CheckNotify();
}

void LevelPanel::Reset() {
    preItems = {};
    ShowPreItems();
    preItemDes->node->SetActive(false);
}

void LevelPanel::SelectDiff(int difficulty) {
    diffInfo->SetActive(false);
    // A locked difficulty only brings up the notice; the current choice and the stored preference
    // stay as they were.
    if (difficulty > CurrentDiff()) return diffInfo->SetActive(true);

    diff = difficulty;
    Saved::selectedLevelDifficulty.Set(diff);
    const std::array buttons{easyButton, normalButton, hardButton};
    for (int i = 0; i < Count(buttons); ++i) {
        buttons[i]->SetSelected(i == diff);
        // Buttons above the highest open difficulty are locked: if that is 1, buttons 0 and 1 are
        // open and button 2 is not.
        buttons[i]->SetDisable(i > CurrentDiff());
    }
    scenery->SetPicture(
        DataManager::Instance().GetLevelEnvironment(levelData->diffs.at(diff).background)->background);
    ShowMissions();
    UpdateFirstRewardItem();
}

void LevelPanel::ShowMissions() {
    const auto flags = playerLevelData.GetSelectedLevelPassedData(diff);
    for (int i = 0; i < kMissionsPerDifficulty; ++i) {
        const std::string description = levelData->diffs.at(diff).mission.at(i).Description();
        const bool isPassed = flags[i] == 1;
        descriptionText[i]->SetText(description);
        descriptionText[i]->node->SetActive(isPassed);
        descriptionTextDark[i]->SetText(description);
        descriptionTextDark[i]->node->SetActive(!isPassed);
        checkmarks[i]->SetOn(isPassed);
    }
}

// Redraws the energy cost as well, since both it and the first-clear gifts depend on the chosen
// difficulty.
void LevelPanel::UpdateFirstRewardItem() {
    energyText->SetText(std::to_string(EnergyCost()));

    const DataManager& data = DataManager::Instance();
    const FirstGift gift = Saved::GetFirstGifts(selectedIndex, diff);
    const bool isOpen = playerLevelData.IsFirstTime(diff);
    const auto addCell = [this] { return Instantiate(firstRewardItem, firstRewardTranform); };
    const auto addMoney = [&](Ref<MoneyGift> money, GameCurrencyType look) {
        // A gift that the level does not have adds no cell.
        if (money) addCell()->setData(data.currencySprites.at(look), money->reward.value, isOpen, false);
    };
    // Without this, each change of difficulty would add its cells to those of the last one.
    firstRewardTranform->DestroyChildren();
    addMoney(gift.coinGift, GameCurrencyType::MultiGold);
    addMoney(gift.gemGift, GameCurrencyType::MultiDiamond);
    // The amount of 1 is never seen, because the cell hides the amount of a box.
    if (gift.boxGift)
        addCell()->setData(data.RewardBoxSprites.at(gift.boxGift->reward.type), 1, isOpen, true);
    if (gift.cardGift) addCell()->UpdateCardPlane(gift.cardGift, isOpen);
}

void LevelPanel::CheckNotify() {
    notifyUpgrade->SetActive(CheckPlaneUpgradeFX::CheckPlaneCanUpgrade(Saved::selectedAirplane()));
    notifyNewEquip->SetActive(NewDeviceCount() > 0);
    // The search includes inactive nodes because the badge may just have been switched off above,
    // and its text is set either way.
    notifyNewEquip->GetInChildren<Text>(Search::IncludeInactive)->SetText(std::to_string(NewDeviceCount()));
}

// The description appears whether the tap turned the item on or off.
void LevelPanel::TogglePreItem(Ref<PreItem> item) {
    preItems.Toggle(item);
    ShowPreItems();
    preItemDes->SetText(item->Description());
    preItemDes->node->SetActive(true);
}

void LevelPanel::ShowPreItems() {
    for (const auto& [item, cell] : supplies) {
        const bool isOn = preItems.IsOn(item->type);
        const bool isOwned = PreItemChoice::Owned(item->type) > 0;
        cell->SetSelected(isOn);
        cell->UpdateNumberItem(isOn && isOwned ? -1 : 0);
        cell->itemNumber->node->SetActive(isOwned);
        cell->mainText->SetText(ToFullNumberString(item->price.value));
        // The price tag is shown only for a counted item that the player has none of.
        cell->mainText->node->Parent()->SetActive(!isOwned && PreItemChoice::IsCounted(item->type));
    }
    preItemPriceButton->SetText(ToFullNumberString(preItemPrice()));
    // Gold equal to the price still counts as enough: 500 gold against a price of 500 shows the
    // affordable colour.
    preItemPriceButton->SetColor(Saved::gold() < preItemPrice() ? kTooDear : kAffordable);
}

int LevelPanel::EnergyCost() const {
    return HasUnlimitedEnergy() ? 0 : DataManager::Instance().energyCostNormal.at(diff);
}

// Chains two wallet requests: gold for the items first, then energy, and Start runs only if both
// are answered with true. Nothing is spent here; a refusal at either step leaves the panel open
// with its choices intact.
void LevelPanel::Play() {
    if (!sceneController) sceneController = Scenes::Find<SceneController>();
    const Callback<bool> start{this, [this](bool hasEnergy) {
                                   if (hasEnergy) Start();
                               }};
    // Takes a copy of the start callback, because this one may be answered after Play has
    // returned.
    const Callback<bool> askForEnergy{this, [this, start](bool hasGold) {
                                          if (!hasGold) return;
                                          PlayerWallet::RequestBalance(GameCurrencyType::Energy, EnergyCost(),
                                                                       sceneController, start);
                                      }};
    PlayerWallet::RequestBalance(GameCurrencyType::Gold, preItemPrice(), sceneController, askForEnergy);
    // The wallet answers at once when the player can pay; Start takes the button away.
    if (playButton->interactable()) TutorialManager::RefuseStep(playButton);
}

void LevelPanel::Start() {
    playButton->SetInteractable(false);
    // Dropping the saved value makes the chosen difficulty permanent; OnDisable would otherwise
    // undo it for the battle that is starting.
    difficultyBefore.reset();
    Saved::selectedLevel.Set(selectedIndex);
    Saved::viewedLevel.Set(selectedIndex);
    PlayEffect(SoundType::ButtonPlay);
    playBlock();

    const int gold = preItemPrice();  // Before the owned items are used up.
    preItems.Apply();
    ReportStart();
    // The spending is labelled with the stage number counted from 1, so index 4 is reported as
    // "5". Unlimited energy makes the amount 0.
    Spend({GameCurrencyType::Energy, EnergyCost()}, std::to_string(selectedIndex + 1),
          CategorizeName::play_campaign);
    // Skipped when no chosen item has to be bought, so no empty purchase is recorded.
    if (gold > 0) Spend({GameCurrencyType::Gold, gold}, "pre_item", CategorizeName::buy_pre_item);
}

void LevelPanel::ReportStart() const {
    const int stage = selectedIndex + 1;
    const int plane = Saved::selectedAirplane();
    const int planeLevel = Saved::playerPlaneDataList().at(plane).currentLevel;
    // Reads the stored record afresh instead of the copy the panel was opened with.
    const PlayerLevelData record = Saved::LevelRecord(selectedIndex);
    if (record.IsFirstTime(diff)) GameAnalyticsI::LogReplayStage(stage, diff, record.diffLoseCounts.at(diff));
    GameAnalyticsI::LogStartStage(stage, diff, plane, planeLevel);
    // Instance may be null, so it is tested before the battle is asked whether it has ended.
    if (const Ref<GameController> battle = GameController::Instance; battle && !battle->gameEnded()) {
        GameAnalyticsI::LogSkipStage(stage, diff, plane, planeLevel, battle->currentWave);
    }
}

}  // namespace qm
