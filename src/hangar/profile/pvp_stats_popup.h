#pragma once

#include <array>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class Image;
class RosterCell;
class Slider;
class Text;
class WebImage;

// The profile's tab of best results in each mode.
class InfoProfilePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { UpdateAllView(); }

private:
    void UpdateAllView();

    std::array<Ref<Text>, kDifficultyCount> scores;
    std::array<Ref<Text>, kDifficultyCount> stars;
    Ref<Text> endlessWave;
    Ref<Text> endlessPoint;
    Ref<Text> worldBossScore;
    Ref<Text> worldBossWin;
};

// The player's profile: name, totals, rank and its daily salary, and every plane and pet.
class PvPStatsPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickClaimButton();
    // Draws the player's things again, for a return from a screen that may have changed them.
    void Redraw();

    // A plane of the fleet was tapped, with its index.
    Signal<int> onPlane;

private:
    void ShowIdentity();
    void ShowRank();
    void ShowSalary();
    void ShowRoster();
    Routine CountDownToSalary();

    int rank = 0;

    Ref<Text> playerName;
    Ref<Text> txtIdPlayer;
    Ref<WebImage> avatar;
    Ref<Node> btnSaveAccount;
    Ref<Text> scoreTotal;
    Ref<Text> starTotal;

    Ref<Image> starRank;
    Ref<Text> starRankName;
    Ref<Text> starRankCheckStarToNextRank;
    Ref<Slider> sliderStar;
    Ref<Image> currentRankImage;
    Ref<Image> nextRankImage;

    Ref<Button> claimButton;
    Ref<Text> claimLabel;
    Ref<Node> notifyStarRank;
    Ref<Text> rewardGoldText;
    Ref<Text> timeClaim;

    Ref<RosterCell> cellTemplate;
    Ref<Node> planeItem;  // These two hold the cells.
    Ref<Node> petItem;
};

}  // namespace qm
