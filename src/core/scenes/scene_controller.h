#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/better_mono_behaviour.h"
#include "data/enums.h"

namespace qm {

class LoadingPopup;
class SceneLoad;
class UIController;

// The base of each scene's one controller: it leaves the scene behind a loading popup, keeps the stack of
// open popups, and handles the back key. A subclass that overrides a hook calls this one's too.
class SceneController : public BetterMonoBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // A controller loads one scene in its life; later calls are ignored.
    void LoadScene(std::string_view name, bool isShowLoading);
    void UnloadScene();
    // Goes to the menu, which opens that screen on arrival.
    virtual void QuickGoToScreen(QuickViewScreen screen, bool animated = false);
    // Hides every open popup.
    void BackPhysicalPopup();

    bool IsLeaving() const { return hasBegunLoad; }
    // Whether a popup or screen that the back key would close is showing.
    bool HasOpenPopup() const { return !OpenPopups().empty(); }
    // What opens by itself takes turns: it waits until no popup that the back key would close is showing and
    // all that began to wait before it have had their turn, which ends with the wait. Open at once on return.
    Routine WaitForTurn();

    // Set by screens while the back key must be ignored.
    bool disableBack = false;
    // While set, the loading popup stays up.
    bool pauseLoadScene = false;
    Ref<UIController> energyRecharge;

protected:
    void OnDestroyBeforeQuit() override;
    // The back key, when no popup is open.
    virtual void OnPhysicalBackClicked() {}
    virtual void OnNewPopupShow(Ref<Node> popup);
    virtual void OnNewPopupHide(Ref<Node> popup);

    bool loading = false;
    // Newest first.
    std::vector<Ref<Node>> popups;

private:
    Routine Loading(Ref<SceneLoad> load, Ref<LoadingPopup> loadingPopup);
    void HandleBackKey();
    std::vector<Ref<Node>> OpenPopups() const;

    Ref<LoadingPopup> loadingPopupPrefab;
    bool hasBegunLoad = false;
    // The turns still waiting, oldest first. A wait that is cut short gives its turn up.
    struct Turn;
    std::deque<int> turns;
    int turnsGiven = 0;
};

// Outlives scene loads, and lets an on-screen button stand in for the back key.
class EscapGame : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("test", &EscapGame::test); }
    void OnCreate() override;

    void test();
};

}  // namespace qm
