#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Button;
class Image;
class MyButton;
class PlaneStage;
class PlaneStatsCard;
class RosterCell;
class ScrollView;
class Text;
struct PlaneProgress;

// What the hangar and the plane shop have in common: a list of planes, of which one is on show to be
// selected, levelled up or tried out.
class PlaneScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { OnUnview(); }

    // Builds the list, and shows the plane that was viewed last, or else the selected one.
    virtual void OnView() = 0;
    virtual void OnUnview();
    virtual void ViewItem(int index);

    void SelectItem();
    void UpgradePlane();
    virtual void TryOut();

protected:
    // Planes 0 to `count` - 1, and empty cells up to `places`.
    void BuildList(int count, int places);
    // Redraws everything about the plane on show.
    virtual void DisplayAirplane();

    int currentIndex = 0;
    std::vector<Ref<RosterCell>> itemObjects;

    Ref<ScrollView> list;
    Ref<PlaneStage> stage;
    Ref<PlaneStatsCard> stats;
    Ref<Text> levelText;
    Ref<Button> selectButton;
    Ref<MyButton> upgradeButton;
    Ref<Node> tryoutButton;

private:
    void LevelUp();

    Ref<RosterCell> cellTemplate;
    Ref<Text> nameText;
    Ref<Image> pilot;
    Ref<Node> upgradeEffect;
};

}  // namespace qm
