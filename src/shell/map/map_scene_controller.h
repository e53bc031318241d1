#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Level;
class LevelPanel;
class SceneController;
class ScrollView;
class StarBoxPopup;
class Text;
class UIController;

// Decorations that appear once the player has reached a level, by its index.
using UnlockArea = OrderedMap<int, Ref<Node>>;

// The campaign map: a node for each level along a dotted route, the player's plane at the newest, and the
// count of stars towards the next star box. It is brought up to date whenever its screen opens.
class MapSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { OnView(); }

    void OnView();
    void SelectLevel(int index);
    void SnapToLevel(int index);
    // With `unlock` the plane flies in from the level before.
    void DisplayPlaneThumb(int index, bool unlock);
    void CheckStarBox();
    void OnClickStarBoxButton();
    // After a win, a gift beside the route at the place nearest the middle of the screen.
    void DisplayGift();

    // By index.
    const std::vector<Ref<Level>>& levels() const { return nodes; }
    bool canRewardStarBox = false;

private:
    void AddLevel(int index);
    void DrawLineTo(int index);
    int Clamped(int index) const;
    // Where a level lies in the space of the route.
    Vec2 PlaceOf(int index) const;
    void MarkCurrent(int index);
    void PutPlaneAt(int index, Vec2 offset);
    void OpenLevelPanel(int index);

    std::vector<Ref<Node>> levelPositions;
    Ref<Node> route;  // A child for each chapter, whose children are the anchors of its levels.
    Ref<Level> levelNormalPrefab;
    Ref<Level> levelBossPrefab;
    Ref<Node> lineContainer;
    Ref<Image> linePrefab;
    Ref<Image> planeThumb;
    Ref<ScrollView> scrollRect;
    Ref<LevelPanel> levelPanel;
    Ref<UIController> levelCanvas;
    Ref<SceneController> sceneController;
    UnlockArea unlockAreaDict;
    Ref<Text> starTotal;
    Ref<StarBoxPopup> starBoxPopup;
    Ref<Text> textStarBox;
    Ref<Node> boxNone;
    Ref<Node> boxDone;
    std::vector<Ref<Node>> giftPositions;
    Ref<Node> giftPrefab;

    std::vector<Ref<Level>> nodes;
    Ref<Level> current;
    Ref<Node> gift;
};

}  // namespace qm
