#include "shell/tutorial/tutorial_manager.h"

#include <algorithm>
#include <string>

#include "core/popups/info_popup.h"
#include "core/scenes/scene_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "shell/tutorial/held_note.h"
#include "shell/tutorial/tutorial_steps.h"
#include "shell/tutorial/tutorial_text_control.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// After the button shows, so that it has come to rest under the pointer.
constexpr double kSettleSeconds = 0.3;
constexpr double kPollSeconds = 0.2;
// How long the blocker may cover the screen while the next button has not shown. Past it the screen is handed
// back, so that a step whose button never comes leaves the player free rather than locked out.
constexpr double kBlockerGraceSeconds = 1;

Vec2 CentreOf(Node& target) {
    const Ref<UiRect> rect = target.Get<UiRect>();
    return rect ? target.ToWorld(rect->bounds().center()) : target.Position();
}

bool IsWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->Parent().get()) {
        if (node == &ancestor) return true;
    }
    return false;
}

void ShowHeldNotes(const Button& button, bool shown) {
    for (const Ref<HeldNote>& note : button.node->GetAllInChildren<HeldNote>(Search::IncludeInactive))
        note->node->SetActive(shown);
}

bool SceneIsChanging() {
    const Ref<SceneController> controller = Scenes::Find<SceneController>();
    return Scenes::IsLoading() || (controller && controller->IsLeaving());
}

}  // namespace

QM_REGISTER(TutorialManager);

void TutorialManager::Describe(Fields& fields) {
    fields.Add("tutorialIndex", tutorialIndex);
    fields.Require("tutorialFX", tutorialFX);
    fields.Add("spotlight", spotlight);
    fields.Add("tutorialSkillFX", tutorialSkillFX);
    fields.Add("textControl", textControl);
    fields.Add("blockInTuto", blockInTuto);
    fields.Operation("BeginTutorial", &TutorialManager::BeginTutorial);
    fields.Operation("JustBeginTutorial", &TutorialManager::JustBeginTutorial);
}

void TutorialManager::OnCreate() {
    if (instance && instance != this) return Destroy(node);
    instance = this;
}

void TutorialManager::OnStart() {
    if (instance != this) return;
    ShowFocus(false);
    if (tutorialSkillFX) tutorialSkillFX->SetActive(false);
    ShowBlocker(false);
    if (Saved::isTutorial()) BeginTutorial();
}

void TutorialManager::OnLateUpdate() {
    // The pointers follow their buttons, which may scroll or slide in.
    if (pointed && tutorialFX->IsActiveSelf()) {
        tutorialFX->SetPosition(CentreOf(*pointed->node));
        KeepHandOnScreen(*pointed);
        if (spotlight && spotlight->IsActiveSelf()) FrameSpotlight(*pointed);
    }
    if (tutorialSkillFX && skillHintTarget && tutorialSkillFX->IsActiveSelf())
        tutorialSkillFX->SetPosition(CentreOf(*skillHintTarget));
}

void TutorialManager::ShowSkillHint(Ref<Node> skillButton) {
    if (!instance || !instance->tutorialSkillFX) return;
    instance->skillHintTarget = skillButton;
    instance->tutorialSkillFX->SetActive(true);
    instance->OnLateUpdate();
}

void TutorialManager::HideSkillHint() {
    if (instance && instance->tutorialSkillFX) instance->tutorialSkillFX->SetActive(false);
}

void TutorialManager::BeginTutorial() {
    if (Saved::tutorialProgress() != TutorialStep::kFirstWin) JustBeginTutorial();
}

void TutorialManager::JustBeginTutorial() {
    // A step being prepared or pointed at starts over.
    StopAllRoutines();
    if (current) current->onClick.Disconnect(this, &TutorialManager::OnEndTutorial);
    current = nullptr;
    ShowFocus(false);
    RestoreButtons();
    Run(Prepare(Saved::tutorialProgress()));
}

std::vector<ShownNode> TutorialManager::ShownBelowOverlay() const {
    std::vector<ShownNode> shown = ShownNodes();
    std::erase_if(shown, [this](const ShownNode& other) { return IsWithin(other.node, *node); });
    return shown;
}

Ref<Node> TutorialManager::WhatIsHit(const std::vector<ShownNode>& shown, const Button& button) {
    const Ref<UiRect> rect = button.Get<UiRect>();
    return rect ? HitTest(shown, rect->ScreenBounds().center()) : button.node;
}

bool TutorialManager::CanReach(const Button& button) const {
    // On screen, and under no popup: what the overlay itself shows does not count.
    if (!button.node->IsActive()) return false;
    const Ref<Node> hit = WhatIsHit(ShownBelowOverlay(), button);
    return hit && IsWithin(hit.get(), *button.node);
}

Ref<Button> TutorialManager::WayPast(const Button& button) const {
    // The popup that lies over the step's button is the largest subtree at that point that leaves it out.
    const std::vector<ShownNode> shown = ShownBelowOverlay();
    Ref<Node> cover = WhatIsHit(shown, button);
    if (!cover || IsWithin(cover.get(), *button.node)) return nullptr;
    while (cover->Parent() && !IsWithin(button.node, *cover->Parent())) cover = cover->Parent();

    // Its way out: a button of the tutorial's own if it has one, else its largest.
    Ref<Button> best;
    const auto rank = [this](const Ref<Button>& candidate) {
        const Ref<UiRect> rect = candidate->Get<UiRect>();
        const Vec2 size = rect ? rect->ScreenBounds().size() : Vec2(0);
        return std::pair(IsStepButton(candidate), size.x * size.y);
    };
    for (const Ref<Button>& candidate : cover->GetAllInChildren<Button>()) {
        const Ref<Node> hit = WhatIsHit(shown, *candidate);
        if (!candidate->interactable() || !hit || !IsWithin(hit.get(), *candidate->node)) continue;
        if (!best || rank(candidate) > rank(best)) best = candidate;
    }
    return best;
}

bool TutorialManager::IsStepButton(const Ref<Button>& button) const {
    return std::ranges::any_of(tutorialIndex, [&](const auto& entry) { return entry.second == button; });
}

Routine TutorialManager::Prepare(int step) {
    const Ref<Button>* entry = tutorialIndex.Find(step);
    if (!entry || !*entry) {
        if (step == TutorialStep::kDailyGiftCell) {
            co_await RealSeconds(kPollSeconds);
            if (!SceneIsChanging()) ShowBlocker(false);
            co_return BeginTutorial();
        }
        co_return co_await ReleaseBlockerUnlessLeaving();
    }

    const Ref<Button> button = *entry;
    // A player who is quicker than the pointer still gets the step.
    Attach(button);
    for (double waited = 0; button && !CanReach(*button); waited += kPollSeconds) {
        if (waited >= kBlockerGraceSeconds && !SceneIsChanging()) ShowBlocker(false);
        // A popup over the button (a first-clear gift, a promotion) is pointed out of the way first.
        pointed = button->node->IsActive() ? WayPast(*button) : nullptr;
        if (pointed) ShowBlocker(false);
        tutorialFX->SetActive(static_cast<bool>(pointed));
        OnLateUpdate();
        co_await RealSeconds(kPollSeconds);
    }
    pointed = button;
    if (!button) co_return co_await ReleaseBlockerUnlessLeaving();

    cacheButton = Scenes::FindAll<Button>();
    for (const Ref<Button>& other : cacheButton) {
        if (!IsStepButton(other)) HoldBack(other);
    }
    co_await RealSeconds(kSettleSeconds);
    if (!button) {
        RestoreButtons();
        co_return co_await ReleaseBlockerUnlessLeaving();
    }
    Point(button);
    if (textControl) {
        const std::string* text = DataManager::Instance().tutorialText.Find(step);
        if (text && !text->empty()) {
            textControl->node->SetActive(true);
            KeepAdviceClearOf(*button);
            textControl->UpdateView(Localize("Tutorial/tutorial step " + std::to_string(step)));
        }
    }
}

void TutorialManager::Attach(Ref<Button> button) {
    button->onClick.Connect(this, &TutorialManager::OnEndTutorial);
    current = button;
    refused = false;
}

void TutorialManager::Point(Ref<Button> button) {
    ShowBlocker(false);
    button->SetInteractable(true);
    ShowFocus(true);
    OnLateUpdate();
}

void TutorialManager::ShowFocus(bool shown) {
    tutorialFX->SetActive(shown);
    if (spotlight) spotlight->SetActive(shown);
}

void TutorialManager::HoldBack(const Ref<Button>& button) {
    button->SetInteractable(false);
    ShowHeldNotes(*button, true);
}

void TutorialManager::KeepAdviceClearOf(const Button& button) {
    // The advice stands at the top of the screen, or at the bottom when the button is in the upper half.
    static constexpr Anchor kHigh{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
    static constexpr Anchor kLow{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    const Ref<UiRect> box = textControl->Get<UiRect>();
    const Ref<UiRect> screen = Get<UiRect>();
    const Ref<UiRect> target = button.Get<UiRect>();
    if (!box || !screen || !target) return;
    if (!adviceOffset) adviceOffset = box->anchoredPosition();
    const bool buttonIsHigh = target->ScreenBounds().center().y > screen->ScreenBounds().center().y;
    box->SetAnchor(buttonIsHigh ? kLow : kHigh);
    box->SetAnchoredPosition(buttonIsHigh ? Vec2(adviceOffset->x, -adviceOffset->y) : *adviceOffset);
}

void TutorialManager::FrameSpotlight(const Button& button) {
    // The gap leaves the button and the pointer's glow around it in full light; its rim softens the edge.
    static constexpr float kGapMargin = 44;
    const Ref<UiRect> area = spotlight->Get<UiRect>();
    const Ref<UiRect> target = button.Get<UiRect>();
    const std::vector<Node*>& panes = spotlight->Children();
    if (!area || !target || panes.size() != 5 || area->height() <= 0) return;
    const Rect screen = area->ScreenBounds();
    const float pixelsPerUnit = screen.size().y / area->height();
    if (pixelsPerUnit <= 0) return;
    const Vec2 whole = area->size();
    const Rect bounds = target->ScreenBounds();
    const Vec2 low = glm::clamp((bounds.min - screen.min) / pixelsPerUnit - kGapMargin, Vec2(0), whole);
    const Vec2 high = glm::clamp((bounds.max - screen.min) / pixelsPerUnit + kGapMargin, low, whole);
    // Below and above the gap across the whole width, left and right of it in between, then the gap's rim.
    const Edges frames[] = {
        {{0, 0}, {0, whole.y - low.y}},
        {{0, high.y}, {0, 0}},
        {{0, low.y}, {whole.x - low.x, whole.y - high.y}},
        {{high.x, low.y}, {0, whole.y - high.y}},
        {low, whole - high},
    };
    for (size_t i = 0; i < 5; ++i) {
        if (const Ref<UiRect> pane = panes[i]->Get<UiRect>()) pane->SetMargins(frames[i]);
    }
}

void TutorialManager::KeepHandOnScreen(const Button& button) {
    // The pointer frames the button, so that its label stays in sight, and the hand touches its lower edge from
    // below. At the foot of the screen the hand would be cut off, so there it reaches down from above.
    static constexpr float kHandReach = 250;  // From the button's edge to the far end of the hand, in UI units.
    const Ref<UiRect> screen = Get<UiRect>();
    const Ref<UiRect> target = button.Get<UiRect>();
    const Ref<UiRect> pointer = tutorialFX->Get<UiRect>();
    if (!screen || !target || screen->height() <= 0) return;
    const Rect area = screen->ScreenBounds();
    const Rect bounds = target->ScreenBounds();
    const float pixelsPerUnit = area.size().y / screen->height();
    if (pointer && pixelsPerUnit > 0) pointer->SetSize(bounds.size() / pixelsPerUnit);
    const bool atFoot = bounds.min.y - area.min.y < kHandReach * pixelsPerUnit;
    tutorialFX->SetLocalScale(Vec2(1, atFoot ? -1 : 1));
}

Routine TutorialManager::ReleaseBlockerUnlessLeaving() {
    // The pressed button may be on its way to another scene, whose own manager takes over.
    co_await NextFrame();
    if (!SceneIsChanging()) ShowBlocker(false);
}

void TutorialManager::RefuseStep(Ref<Button> button) {
    if (instance && button && instance->current == button) instance->refused = true;
}

bool TutorialManager::Place(int step, Ref<Button> button) {
    if (!instance || !Saved::isTutorial()) return false;
    Ref<Button>* entry = instance->tutorialIndex.Find(step);
    if (!entry) return false;
    *entry = button;
    return true;
}

void TutorialManager::OnEndTutorial() {
    if (std::exchange(refused, false)) return;
    ShowBlocker(true);
    ShowFocus(false);
    if (textControl) textControl->node->SetActive(false);
    if (current) current->onClick.Disconnect(this, &TutorialManager::OnEndTutorial);
    current = nullptr;

    const int reached = SaturatingAdd(Saved::tutorialProgress(), 1);
    const TutorialAdvance advance = AdvanceTutorial(reached, Saved::selectedLevel(), Saved::tutorialUpgradeCount());
    Saved::tutorialProgress.Set(advance.stored);
    RestoreButtons();
    Log::Info("end tutorial {}", reached);

    if (advance.stampsFirstRun) {
        Saved::firstRun.SetToNow();
        Log::Info("first run here");
    }
    if (advance.completes) {
        ShowBlocker(false);
        InfoPopup::Open({.title = ToUpper(Localize("notice")), .description = Localize("Tutorial/complete tutorial")});
        GameAnalytics::LogTutorialComplete();
        Saved::isTutorial.Set(false);
        return;
    }
    if (advance.prepare) {
        BeginTutorial();
    } else {
        Run(ReleaseBlockerUnlessLeaving());
    }
}

void TutorialManager::RestoreButtons() {
    for (const Ref<Button>& button : cacheButton) {
        if (!button) continue;
        button->SetInteractable(true);
        ShowHeldNotes(*button, false);
    }
    cacheButton.clear();
}

void TutorialManager::ShowBlocker(bool shown) const {
    if (blockInTuto) blockInTuto->SetActive(shown);
}

}  // namespace qm
