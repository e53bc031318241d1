#pragma once

#include "core/popups/ui_controller.h"

namespace qm {

class Group;
class Image;
class MyButton;
class PlaneStage;
class PlaneStatsCard;
class SkillCard;
class SliderCard;
class Text;
class TierBadge;
struct PlaneProgress;

enum class StatePlane {
    MayEvolve,
    Upgrade,             // There is nothing to evolve at this level.
    IncapabilityEvolve,  // Too few cards.
    WaitEvolve,          // Paid, and its effect is playing.
};

// Compares a plane's tier with the next, and evolves it for cards and gold.
class PanelEvolve : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDataEvolve(int plane);
    void EvolveButtonClick();

private:
    // One side of the comparison.
    struct TierView {
        void Describe(Fields& fields);

        Ref<PlaneStage> stage;
        Ref<TierBadge> badge;
        Ref<Text> capText;
    };

    void ShowTiers(const PlaneProgress& plane);
    void ShowCards(const PlaneProgress& plane);
    void ShowState();
    void Evolve();
    Routine ShowPanelEvolveSucces();

    int indexPlane = 0;
    int cardNeedfulEvolve = 0;
    StatePlane stateplane = StatePlane::Upgrade;

    TierView current;
    TierView evolved;
    Ref<PlaneStatsCard> stats;
    Ref<SkillCard> skill;
    Ref<SliderCard> sliderCard;
    Ref<Image> cardImage;
    Ref<Text> uniqueCardText;
    Ref<Text> multiCardText;
    Ref<Text> noticeText;
    Ref<MyButton> evolveButton;
    Ref<Group> evolveGroup;
    Ref<Node> evolveEffect;
    Ref<Node> effectParent;

    Ref<UIController> successPanel;
    Ref<TierBadge> successBadge;
    Ref<Image> successPlane;
    Ref<SkillCard> successSkill;
};

}  // namespace qm
