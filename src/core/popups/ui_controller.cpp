/*
 * Drives a panel through showing and hiding, and announces the end of each. Show and Hide lead to
 * SetIsShow, which starts the animator or, without one, goes straight to OnShow or OnHide. These
 * start short routines that raise the public signals and the one-time callbacks. `wantsShown`
 * holds the latest request, so an end that arrives late is checked against it before it takes
 * effect.
 */
#include "core/popups/ui_controller.h"

#include "core/events/event_dispatcher.h"
#include "engine/animation/animator.h"
#include "engine/ui/group.h"

namespace qm {
namespace {

constexpr std::string_view kIsShow = "Is Show";
constexpr std::string_view kPlay = "Play";
constexpr std::string_view kCanTransitionToSelf = "Can Transition To Self";
constexpr float kShownDelay = 0.02f;

}  // namespace

QM_REGISTER(UIController);

void UIController::Describe(Fields& fields) {
    fields.Add("UnhideMainMenu", UnhideMainMenu);
    fields.Add("shouldShowAirplane", shouldShowAirplane);
    fields.Add("closesOnBack", closesOnBack);
    fields.Add("showOnAwake", showOnAwake);
    fields.Add("onHideAction", onHideAction);
    fields.Add("onShow", onShow);
    fields.Add("onWillHide", onWillHide);
    fields.Add("onHide", onHide);
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Hide", [this] { Hide(); });
}

void UIController::OnCreate() {
    if (animator()) animator()->onStateFinish.Connect(this, &UIController::OnStateFinish);
}

void UIController::OnEnable() {
    if (showOnAwake) Show();
}

// A panel disabled halfway gets its transition flag cleared here, so it does not count as playing
// when it comes back. It also leaves the popup stack, however it was disabled.
void UIController::OnDisable() {
    inTransition = false;
    SetStacked(false);
}

Ref<Animator> UIController::animator() const {
    return Get<Animator>();
}

bool UIController::IsAnimated() const {
    const Ref<Animator> machine = animator();
    return machine && machine->IsEnabled() && machine->hasController();
}

bool UIController::isValidController() const {
    return IsAnimated() && animator()->IsLive();
}

bool UIController::isShow() const {
    if (!IsAnimated()) return node->IsActiveSelf();
    // The animator's flag is set when a transition starts, so this is true while the panel is
    // still appearing and false as soon as it begins to hide.
    return isValidController() && animator()->GetBool(kIsShow);
}

bool UIController::canTransitionToSelf() const {
    return !isValidController() || animator()->GetBool(kCanTransitionToSelf);
}

void UIController::SetIsShow(bool show) {
    wantsShown = show;
    // A panel joins the stack as soon as it begins to show, but leaves it only when hidden or
    // disabled, so the back key still finds it during the transition.
    if (show) SetStacked(closesOnBack);
    if (const Ref<Group> group = Get<Group>()) group->SetInteractable(show);
    if (!IsAnimated()) return show ? OnShow() : OnHide();
    inTransition = true;
    animator()->SetBool(kIsShow, show);
    animator()->SetTrigger(kPlay);
}

void UIController::SetStacked(bool stacked) {
    // Posts only on a change, so hiding a panel and then having its node disabled gives one
    // OnNewPopupHide, not two.
    if (std::exchange(isStacked, stacked) == stacked) return;
    PostEvent(stacked ? EventID::OnNewPopupShow : EventID::OnNewPopupHide, node);
}

void UIController::Show() {
    // The panel is already shown and may not restart. If at rest it announces itself again, so
    // that a `done` just connected still runs; if still moving, the end of the transition does
    // that.
    if (!canTransitionToSelf() && isShow()) {
        if (!isPlaying()) OnShow();
        return;
    }
    node->SetActive(true);
    SetIsShow(true);
    if (MenuBackground::Instance && !UnhideMainMenu)
        MenuBackground::Instance->SetBackgroundPanelActive(false);
}

void UIController::Hide() {
    if (!node->IsActive()) return;
    if (!MenuBackground::Instance) return FinishHide();
    MenuBackground::Instance->ShowBackgroundPanel(UnhideMainMenu, {this, &UIController::FinishHide});
}

void UIController::FinishHide() {
    onWillHide.Emit();
    // A panel that is already hidden and may not restart skips the animation, but still goes
    // through OnHide, so waiting callbacks run and onHideAction applies.
    if (canTransitionToSelf() || isShow()) {
        SetIsShow(false);
    } else if (!isPlaying()) {
        wantsShown = false;
        OnHide();
    }
}

void UIController::Show(Action done) {
    onShowDisposable.Connect(std::move(done));
    Show();
}

void UIController::Hide(Action done) {
    onHideDisposable.Connect(std::move(done));
    Hide();
}

Routine UIController::PlayAsync(Ref<UIController> panel, bool show) {
    // Copied now, because the panel may no longer exist when the failure below needs its name.
    const std::string name = panel->node->name;
    Object waiter;  // The callback lapses with this routine.
    bool isDone = false;
    const Action done(&waiter, [&] { isDone = true; });
    show ? panel->Show(done) : panel->Hide(done);
    co_await Until([&] { return isDone || !panel; });
    if (!isDone) Fail("{} is be destroy, you can't keep waiting.", name);
}

void UIController::OnStateFinish(std::string_view state) {
    // After a Hide that interrupts a Show, a late finish of "Show" is ignored, as only "Hide"
    // matches the current wish.
    if (state != (wantsShown ? "Show" : "Hide")) return;
    inTransition = false;
    wantsShown ? OnShow() : OnHide();
}

void UIController::OnShow() {
    // Further ends that arrive while an announcement is pending merge into it.
    if (!announcingShown.IsRunning()) announcingShown = Run(AnnounceShown());
}

void UIController::OnHide() {
    if (!announcingHidden.IsRunning()) announcingHidden = Run(AnnounceHidden());
}

Routine UIController::AnnounceShown() {
    co_await RealSeconds(kShownDelay);
    // Cleared before the signals, so that a listener which shows the panel again can start a new
    // announcement.
    announcingShown = {};
    onShow.Emit();
    // The callbacks are taken out before they run, so each runs once, and one added meanwhile
    // waits for the next time.
    std::exchange(onShowDisposable, {}).Emit();
}

// Deactivating the node ends this routine only at its next wait, so the events are still raised.
Routine UIController::AnnounceHidden() {
    co_await NextFrame();
    announcingHidden = {};
    // A Show may have come during the frame's wait. The panel then stays stacked and active,
    // though the hide signals are still raised.
    if (!wantsShown) SetStacked(false);
    if (!wantsShown && onHideAction == OnHideAction::Disable) node->SetActive(false);
    if (!wantsShown && onHideAction == OnHideAction::Destory) Destroy(node);
    onHide.Emit();
    std::exchange(onHideDisposable, {}).Emit();
}

}  // namespace qm
