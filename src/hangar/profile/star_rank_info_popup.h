#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

class DailyGiftItem;
class Image;
class ScrollView;
class Text;
struct StarRankMedal;

// One row of the rank table.
class StarRankItem : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView(int index, const StarRankMedal& rankData, bool isCurrent);

private:
    Ref<Node> highLight;
    Ref<Text> rankID;
    Ref<Text> rankName;
    Ref<Text> starIndex;
    Ref<Image> starRankMedal;
    Ref<DailyGiftItem> rewardItem;
};

// The table of ranks, with the stars that each takes and the salary that it pays.
class StarRankInfoPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { UpdateView(); }

    // Fills the table the first time.
    void UpdateView();

private:
    std::vector<Ref<StarRankItem>> starRankItem;
    Ref<StarRankItem> starRankItemPrefab;
    Ref<ScrollView> starRankItemParent;
};

// Shows one, two or three stars as a single picture.
class StarState : public Component {
public:
    void Describe(Fields& fields) override;
    // Any other count leaves the picture as it is.
    void SetStar(int count);

private:
    Picture oneStar;
    Picture twoStar;
    Picture threeStar;
};

}  // namespace qm
