#pragma once

#include "battle/flow/results/result_popup.h"
#include "data/campaign/player_level_data.h"

namespace qm {

class Button;
class GoldEFAchi;
class ItemGift;
class UIController;

// Stores a campaign win and pays its rewards, then shows them off with the stars and the score.
class WinPopup : public ResultPopup {
public:
    void Describe(Fields& fields) override;

    // Once, before the popup is shown. Everything but the doubled gold is granted here.
    void UpdateView(const BattleResult& result, const MissionFlags& missionPassed, bool firstClear);

private:
    // Hands the tutorial its step on the popup, after the first two tutorial battles.
    void ResumeTutorial();
    void SaveScore(int score, const MissionFlags& missionPassed);
    void SetUpItem(const Gifts& gifts);

    void OnView() { Run(Celebrate()); }
    Routine Celebrate();
    Routine RevealStars();
    Routine BurstCoins();
    void AskForRating();

    void ViewAd();
    void WatchOtherAds();
    void DoubleGold();

    Ref<Node> leftStar;
    Ref<Node> middleStar;
    Ref<Node> rightStar;
    Ref<Node> newHighscoreIndicator;
    Ref<Button> nextButton;
    Ref<Button> x2GoldButton;
    Ref<Node> x2GoldEff;
    Ref<GoldEFAchi> goldPrefabFX;
    Ref<ItemGift> firstWeapon;
    Ref<UIController> rateDialog;

    int stars = 0;  // In the difficulty played.
    bool newHighscore = false;
    int goldRealTake = 0;
    Ref<DailyGiftItem> goldItem;
    Ref<DailyGiftItem> boxItem;
    Ref<Giftable> boxGift;
    bool watchAds = false;  // Another video is being asked for.
};

}  // namespace qm
