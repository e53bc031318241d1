/*
 * Runs a scene's way out, its popup stack and its back key. Popups enter and leave the stack
 * through the OnNewPopupShow and OnNewPopupHide events, and the back key closes the newest one
 * still active. LoadScene holds the new scene back until the loading popup has had its time.
 * WaitForTurn uses the same stack to let things that open by themselves go one after another.
 */
#include "core/scenes/scene_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/popup_quick_notification.h"
#include "core/popups/ui_controller.h"
#include "core/scenes/loading_popup.h"
#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

void Close(Ref<Node> popup) {
    // Hiding through the panel plays its transition and raises its signals; a bare node can only
    // be switched off.
    if (const Ref<UIController> panel = popup->Get<UIController>()) {
        panel->Hide();
    } else {
        popup->SetActive(false);
    }
}

}  // namespace

QM_REGISTER(SceneController);
QM_REGISTER(EscapGame);

void SceneController::Describe(Fields& fields) {
    fields.Add("loadingPopupPrefab", loadingPopupPrefab);
    fields.Add("energyRecharge", energyRecharge);
    fields.Add("pauseLoadScene", pauseLoadScene);
    fields.Operation("LoadScene", [this](const std::string& name) { LoadScene(name, true); });
    fields.Operation("QuickGoToScreen", [this](QuickViewScreen screen) { QuickGoToScreen(screen); });
    fields.Operation("BackPhysicalPopup", &SceneController::BackPhysicalPopup);
}

void SceneController::OnCreate() {
    if (!loadingPopupPrefab) loadingPopupPrefab = Resources::Require<LoadingPopup>("popups/LoadingPopup");
    RegisterListener(EventID::OnNewPopupShow, this, &SceneController::OnNewPopupShow);
    RegisterListener(EventID::OnNewPopupHide, this, &SceneController::OnNewPopupHide);
}

void SceneController::OnDestroyBeforeQuit() {
    RemoveListener(EventID::OnNewPopupShow, this);
    RemoveListener(EventID::OnNewPopupHide, this);
}

void SceneController::OnUpdate() {
    if (PlayerPrefsManager::isEscape()) HandleBackKey();
}

void SceneController::LoadScene(std::string_view name, bool isShowLoading) {
    if (std::exchange(hasBegunLoad, true)) return;
    const Ref<SceneLoad> load = Scenes::Load(name);
    if (!isShowLoading) return;
    // Keeps the loaded scene from taking over until Loading allows it. Without a loading popup the
    // load is left to activate by itself.
    load->allowActivation = false;
    Run(Loading(load, Instantiate(loadingPopupPrefab)));
}

Routine SceneController::Loading(Ref<SceneLoad> load, Ref<LoadingPopup> loadingPopup) {
    loading = true;
    co_await Until([&] {
        // Scaled so that the bar reads 1 when the load is ready to activate.
        loadingPopup->UpdateProgress(load->progress / SceneLoad::kReady);
        return load->progress >= SceneLoad::kReady && !pauseLoadScene && loadingPopup->loadingDone();
    });
    loading = false;
    load->allowActivation = true;
}

void SceneController::UnloadScene() {
    Scenes::Unload(Scenes::ActiveName());
}

void SceneController::QuickGoToScreen(QuickViewScreen screen, bool /*animated*/) {
    if (screen == QuickViewScreen::None) return;
    // Stored before the load starts, since the menu reads it only after this scene has gone.
    PlayerPrefsManager::quickViewScreen.Set(screen);
    LoadScene(Constants::SCENE_MENU, true);
}

void SceneController::OnNewPopupShow(Ref<Node> popup) {
    // Popups destroyed without a hide event read as null, and are dropped here.
    std::erase(popups, nullptr);
    if (popup) popups.insert(popups.begin(), popup);
}

void SceneController::OnNewPopupHide(Ref<Node> popup) {
    if (const auto found = std::ranges::find(popups, popup); found != popups.end()) popups.erase(found);
}

std::vector<Ref<Node>> SceneController::OpenPopups() const {
    std::vector<Ref<Node>> open = popups;
    // Inactive popups are only left out of the copy. They stay in `popups`, and count again if
    // they are reactivated.
    std::erase_if(open, [](Ref<Node> popup) { return !popup || !popup->IsActive(); });
    return open;
}

// A place in the queue, held by the waiting routine. Its destructor gives the place up both when
// the wait ends and when the routine is cut short.
struct SceneController::Turn {
    Ref<SceneController> scene;
    int number;

    ~Turn() {
        // Erased by number, because a wait that is cut short may be in the middle: if 1 leaves 0,
        // 1, 2, then 2 follows 0.
        if (scene) std::erase(scene->turns, number);
    }
    // Once the scene's controller is gone the wait ends at once, rather than reading its queue.
    bool Due() const { return !scene || (scene->turns.front() == number && !scene->HasOpenPopup()); }
};

Routine SceneController::WaitForTurn() {
    const Turn turn{Ref(this), turnsGiven++};
    turns.push_back(turn.number);
    co_await Until([&] { return turn.Due(); });
}

void SceneController::HandleBackKey() {
    // Tested first, so during the tutorial the key brings up the notice and closes nothing.
    if (PlayerPrefsManager::isTutorial()) {
        PopupQuickNotification::Open(Localize("Tutorial/should_pass_tut"));
        return;
    }
    Log::Info("in back");
    if (loading || disableBack) {
        Log::Info("disable back: loading {} disable back: {}", ToText(loading), ToText(disableBack));
        return;
    }
    const std::vector<Ref<Node>> open = OpenPopups();
    if (open.empty()) return OnPhysicalBackClicked();
    Log::Info("=====name c: {}", open.front()->name);
    Close(open.front());
}

void SceneController::BackPhysicalPopup() {
    if (loading || disableBack) return;
    // OpenPopups returns a copy, so hide events raised by Close can change `popups` without
    // disturbing this loop.
    for (const Ref<Node> popup : OpenPopups()) Close(popup);
}

void EscapGame::OnCreate() {
    Scenes::KeepAcrossLoads(node);
}

void EscapGame::test() {
    // Queues a key press instead of calling a controller, so this object needs no link to the
    // current scene's one.
    Input::QueueKey(Key::Back);
}

}  // namespace qm
