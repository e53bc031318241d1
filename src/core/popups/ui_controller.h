#pragma once

#include "engine/scene/component.h"

namespace qm {

class Animator;

// What becomes of a panel's node once it has been hidden.
QM_ENUM(OnHideAction, None, Disable, Destory);

// The main menu as the panels see it: something to put away while a panel covers it.
class MenuBackground {
public:
    // Empty outside the menu scene.
    static inline Ref<MenuBackground> Instance;

    virtual void SetBackgroundPanelActive(bool active) = 0;
    // Brings the menu back unless `unhideMainMenu`; then calls `done` in any case.
    virtual void ShowBackgroundPanel(bool unhideMainMenu, Action done) = 0;

protected:
    ~MenuBackground() = default;
};

// Shows and hides a panel or popup: through the "Show" and "Hide" states of the node's animator, or at once
// when there is none. While the panel is hiding, the node's Group takes no more taps.
class UIController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Show();
    virtual void Hide();
    // `done` runs once, when the transition has finished.
    void Show(Action done);
    void Hide(Action done);
    // To be awaited. They raise if the panel is destroyed on the way.
    Routine ShowAsync() { return PlayAsync(this, true); }
    Routine HideAsync() { return PlayAsync(this, false); }

    bool isShow() const;
    bool isPlaying() const { return inTransition && isValidController(); }
    bool isValidController() const;
    bool canTransitionToSelf() const;
    Ref<Animator> animator() const;

    // The ends of the two transitions.
    virtual void OnShow();
    virtual void OnHide();

    Signal<> onShow;
    Signal<> onWillHide;
    Signal<> onHide;

    // The menu stays visible behind this panel.
    bool UnhideMainMenu = false;
    // The menu shows this panel again when the back key closes a child of it.
    bool shouldShowAirplane = false;
    // The panel posts OnNewPopupShow and OnNewPopupHide itself, which puts it on the popup stack.
    bool closesOnBack = false;
    bool showOnAwake = true;
    OnHideAction onHideAction = OnHideAction::Disable;

private:
    static Routine PlayAsync(Ref<UIController> panel, bool show);

    bool IsAnimated() const;
    void SetIsShow(bool show);
    void SetStacked(bool stacked);
    void FinishHide();
    void OnStateFinish(std::string_view state);
    Routine AnnounceShown();
    Routine AnnounceHidden();

    Signal<> onShowDisposable;
    Signal<> onHideDisposable;
    RoutineHandle announcingShown;
    RoutineHandle announcingHidden;
    bool wantsShown = false;
    bool inTransition = false;
    bool isStacked = false;
};

}  // namespace qm
