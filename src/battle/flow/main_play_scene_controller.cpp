/*
 * Runs what the game modes have in common around a battle. OnCreate ties this scene to the game
 * controller and clears the last battle's counters, and OnStart sets the player controller going.
 * A derived mode readies its scenery with PrepareStage or PreparePractice, then calls StartStage
 * to begin the battle. While it runs, losing the app's focus or pressing back leads to the mode's
 * own PauseGame, and the shops can open over the battle without leaving its scene.
 */
#include "battle/flow/main_play_scene_controller.h"

#include "battle/flow/game_controller.h"
#include "battle/player/player_controller.h"
#include "core/pools/pooled_object.h"
#include "core/popups/back_exit.h"
#include "core/popups/ui_controller.h"
#include "core/sound/play_default.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/stage/level_enviroment.h"
#include "economy/shop/all_item_shop_controller.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "live/ranks/leaderboard_manager.h"

namespace qm {
namespace {

constexpr int kComboFlashEvery = 10;

void PlayEither(SoundType one, SoundType other) {
    PlayMusic(Random::Int(0, 2) == 0 ? one : other);
}

void Open(UIController& panel, bool animated) {
    if (animated) return panel.Show();
    // Show is passed over here, so onShow has to be emitted by hand or its listeners would miss
    // the opening.
    panel.node->SetActive(true);
    panel.onShow.Emit();
}

}  // namespace

QM_REGISTER(MainPlaySceneController);

std::optional<Praise> PraiseFor(int combo) {
    switch (combo) {
        case 10: return Praise{"GOOD", SoundType::GoodSound};
        case 20: return Praise{"GREAT", SoundType::GreatSound};
        case 30: return Praise{"WONDERFUL", SoundType::WonderfulSound};
        case 50: return Praise{"FANTASTIC", SoundType::FantasticSound};
    }
    // From 100 on, each multiple of 50 is praised: 100, 150, 200. Below that, 40 and 60 get
    // nothing, as only the four cases above count.
    if (combo >= 100 && combo % 50 == 0) return Praise{"AWESOME", SoundType::AwesomeSound};
    return std::nullopt;
}

void MainPlaySceneController::Describe(Fields& fields) {
    SceneController::Describe(fields);
    fields.Require("gameController", gameController);
    fields.Add("praiseText", praiseText);
    fields.Add("comboAnim", comboAnim);
    fields.Add("comboText", comboText);
    fields.Add("allItemShopCanvas", allItemShopCanvas);
    fields.Operation("PauseGame", [this] { PauseGame(); });
}

void MainPlaySceneController::OnCreate() {
    SceneController::OnCreate();
    PlayBattleMusic();
    gameController->sceneController = this;
    PlayerPrefsManager::videoAdsRespawn.Set(0);
    // A battle that was quit, or one of another mode, must not count towards this one's reports.
    GameData::Current().ResetParam();
    GameData::Current().decreaseHealthPlayer = 0;
}

void MainPlaySceneController::OnStart() {
    gameController->playerController->StartGame();
}

void MainPlaySceneController::OnDestroyBeforeQuit() {
    SceneController::OnDestroyBeforeQuit();
    // A mode may be left while paused, with the scale still 0, and the next scene would then start
    // frozen.
    Time::SetScale(1);
    PlayEither(SoundType::MenuMusic1, SoundType::MenuMusic2);
}

void MainPlaySceneController::OnAppPause(bool paused) {
    if (PlayerPrefsManager::isTutorial()) return;
    // Coming back only reloads the world boss's remaining seconds; it does not set a paused battle
    // going again.
    if (!paused) return LeaderboardManager::Instance()->LoadRemainSeconsWorldBoss();
    if (!gameController->gameEnded()) PauseGame();
}

void MainPlaySceneController::OnPhysicalBackClicked() {
    // While the battle runs, back acts as if the app had lost focus, so it too does nothing in the
    // tutorial. Afterwards the first exit whose Take returns true ends the search.
    if (!gameController->gameEnded()) return OnAppPause(true);
    if (IsCovered()) return;
    for (const Ref<BackExit> exit : node->GetAllInChildren<BackExit>()) {
        if (exit->Take()) return;
    }
}

void MainPlaySceneController::QuickGoToScreen(QuickViewScreen screen, bool animated) {
    const bool isShop = screen == QuickViewScreen::GoldShop || screen == QuickViewScreen::DiamondShop;
    // Without the canvas set, a shop request goes on to the base class like any other screen.
    if (isShop && allItemShopCanvas) {
        Open(*allItemShopCanvas, animated);
        allItemShopCanvas->node->GetInChildren<AllItemShopController>(Search::IncludeInactive)
            ->SelectTab(AllItemShopController::kGoldTab);
    } else if (screen == QuickViewScreen::EnergyShop && energyRecharge) {
        Open(*energyRecharge, animated);
    } else {
        SceneController::QuickGoToScreen(screen, animated);
    }
}

bool MainPlaySceneController::IsCovered() const {
    const auto isOpen = [](Ref<Node> popup) { return popup && popup->IsActive(); };
    return IsLeaving() || std::ranges::any_of(popups, isOpen) ||
           (allItemShopCanvas && isOpen(allItemShopCanvas->node));
}

void MainPlaySceneController::UpdateCombo() {
    const int combo = gameController->combo();
    if (comboText) comboText->SetText("x" + std::to_string(combo));
    if (comboAnim) {
        comboAnim->node->SetActive(combo > 0);
        // The flash comes at every tenth step of the combo, so 40 flashes without a word of
        // praise.
        if (combo > 0 && combo % kComboFlashEvery == 0) comboAnim->SetTrigger(Constants::kAnimParamActivate);
    }
    if (const std::optional<Praise> praise = PraiseFor(combo); praise && praiseText) {
        praiseText->node->GetInChildren<Text>(Search::IncludeInactive)->SetText(praise->word);
        PlayEffect(praise->sound);
        praiseText->Show();
    }
}

std::vector<Ref<Node>> MainPlaySceneController::LaterSights() const {
    return {node->Find("Hud")};
}

void MainPlaySceneController::PrepareStage(const StageDiff& diff) {
    gameController->ShowEnvironment(*DataManager::Instance().GetLevelEnvironment(diff.background));
}

void MainPlaySceneController::PreparePractice(const StageDiff& diff, int planeIndex, int planeLevel) {
    // The player controller's index and level must be in place before OnStart sets it going, so
    // modes call this from OnCreate.
    PlayerPrefsManager::appliedPreItemSupport.Set(0);
    gameController->playerController->playerIndex = planeIndex;
    gameController->playerController->playerLevel = planeLevel;
    gameController->canCount = false;
    PrepareStage(diff);
}

Routine MainPlaySceneController::FlyOut() {
    Object waiter;  // The callback lapses with this routine.
    bool isGone = false;
    // Turns the callback of HidePlayer into something a routine can wait for: the flag is checked
    // until it is set.
    gameController->playerController->HidePlayer({&waiter, [&] { isGone = true; }});
    co_await Until([&] { return isGone; });
}

void MainPlaySceneController::StartStage(const StageDiff& diff) {
    gameController->StartGame(diff, *DataManager::Instance().GetLevelEnvironment(diff.background));
}

void MainPlaySceneController::PlayBattleMusic() {
    PlayEither(SoundType::MainplayMusic1, SoundType::MainplayMusic2);
}

void MainPlaySceneController::ReturnToPools(std::initializer_list<std::string_view> tags) {
    // The objects are gathered first, so that returning them cannot disturb the walk over the
    // tagged nodes.
    std::vector<Ref<PooledObject>> pooled;
    for (const std::string_view tag : tags) {
        for (const Node* tagged : Scenes::WithTag(tag)) {
            if (const Ref<PooledObject> object = tagged->Get<PooledObject>()) pooled.push_back(object);
        }
    }
    for (const Ref<PooledObject>& object : pooled) object->ReturnToPool();
}

}  // namespace qm
