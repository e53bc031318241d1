#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Button;
class TutorialTextControl;
struct ShownNode;

// Step number to the button of that step in this scene. Content may declare an entry without a button, for
// screens that make their buttons at run time and hand them over with TutorialManager::Place.
using TutorialIndex = OrderedMap<int, Ref<Button>>;

// Leads a new player through a scene one button at a time. For the stored step it waits until the step's button
// is on screen, makes every other button unusable, points at it and says what to do; pressing it moves the
// stored step on. The menu and the campaign battle each have one.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;
    // Registered before the scene's screens are made, since they hand it their buttons as they make them.
    static constexpr int kOrder = -50;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    // Prepares the stored step, except the one that only a won first battle may prepare.
    void BeginTutorial();
    // Prepares the stored step, whichever it is.
    void JustBeginTutorial();
    // The current step's button was pressed.
    void OnEndTutorial();

    // Hands a button made at run time to its step. Only a step that the scene declares takes one.
    static bool Place(int step, Ref<Button> button);
    // A step's button whose own action turned the player away (a Play without the energy for it) says so, and
    // the step stays where it is.
    static void RefuseStep(Ref<Button> button);
    // The hint on the battle's skill button, shown while the tutorial runs until a skill is used.
    static void ShowSkillHint(Ref<Node> skillButton);
    static void HideSkillHint();

    TutorialIndex tutorialIndex;
    Ref<Node> tutorialFX;
    // Dims the screen around the step's button while the rest is held back: four panes framing a gap, and
    // the gap's soft rim.
    Ref<Node> spotlight;
    Ref<Node> tutorialSkillFX;
    Ref<TutorialTextControl> textControl;
    Ref<Node> blockInTuto;
    std::vector<Ref<Button>> cacheButton;

private:
    Routine Prepare(int step);
    Routine ReleaseBlockerUnlessLeaving();
    void Attach(Ref<Button> button);
    void Point(Ref<Button> button);
    void KeepAdviceClearOf(const Button& button);
    void KeepHandOnScreen(const Button& button);
    void FrameSpotlight(const Button& button);
    void ShowFocus(bool shown);
    void HoldBack(const Ref<Button>& button);
    bool IsStepButton(const Ref<Button>& button) const;
    bool CanReach(const Button& button) const;
    // The button that clears a popup lying over the step's button, if any.
    Ref<Button> WayPast(const Button& button) const;
    std::vector<ShownNode> ShownBelowOverlay() const;
    static Ref<Node> WhatIsHit(const std::vector<ShownNode>& shown, const Button& button);
    void RestoreButtons();
    void ShowBlocker(bool shown) const;

    Ref<Button> current;
    Ref<Button> pointed;  // What the pointer follows: the step's button, or what clears the way to it.
    Ref<Node> skillHintTarget;
    std::optional<Vec2> adviceOffset;  // As the content placed it, at the top.
    bool refused = false;
};

}  // namespace qm
