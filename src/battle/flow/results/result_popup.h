#pragma once

#include "data/enums.h"
#include "data/rewards/giftable.h"
#include "engine/scene/component.h"

namespace qm {

class DailyGiftItem;
class Text;

// What a battle has brought in.
struct BattleResult {
    double score = 0;
    OrderedMap<GameCurrencyType, int> currencyCollect;
};

// What the popups for a win and a loss share: the stage's name, the score, and a row of rewards.
class ResultPopup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowStage(double battleScore);
    Ref<DailyGiftItem> AddReward(Ref<Giftable> gift);
    Routine RunUpScore(float seconds);

private:
    Ref<Text> stageText;
    Ref<Text> scoreText;
    Ref<DailyGiftItem> winItemPrefab;
    Ref<Node> itemContainer;
    Ref<Node> starBoxNotice;

    double score = 0;
};

// Counts a text from one number to another, in real time.
Routine RunUpNumber(Ref<Text> text, double from, double to, float seconds);

}  // namespace qm
