#pragma once

#include "battle/flow/results/result_popup.h"

namespace qm {

class Button;

// The results of an endless run. It pays what was collected, and the gold once more for a video.
class EndlessEndPopup : public Component {
public:
    void Describe(Fields& fields) override;

    // Once, before the popup is shown.
    void UpdateWinEnless(const BattleResult& result, int wave, int points, float timeSurvive);

private:
    Routine RunUpScore();
    Routine RevealLines();
    void ViewAd();
    void DoubleGold();

    std::vector<Ref<Node>> sequenceViewObjects;
    Ref<Text> scoreText;
    Ref<Text> point;
    Ref<Text> highestWave;
    Ref<Text> timeText;
    Ref<Node> newHighscoreIndicator;
    Ref<Button> x2GoldButton;
    Ref<DailyGiftItem> itemPrefab;
    Ref<Node> itemContainer;

    bool isNewHighScore = false;
    double score = 0;
    int goldBonus = 0;
    Ref<DailyGiftItem> goldItem;
};

}  // namespace qm
