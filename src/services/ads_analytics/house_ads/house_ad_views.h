#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/ads_analytics/house_ads/olv_data.h"

namespace qm {

class Image;
class Text;

namespace OLV {

// The cell of one house ad. A tap reports the click and opens the game's page.
class GameItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void Show(const HouseAd& shown);
    void OpenURL();

    HouseAd ad;

private:
    ADS_TYPE adsType = ADS_TYPE::ICON;
    Ref<Image> image;
    Ref<Text> caption;  // Of a cell in the more-games list.
};

// The more-games list: a cell for each entry, and an impression report whenever it is shown.
class MoreGameController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;

private:
    Ref<GameItem> gItem;
    Ref<Node> gMoreGameCanvas;
};

}  // namespace OLV

// A row of slots for the icons of house ads.
class HouseIconRow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Repeats the ads until every slot has one; answers the ids shown.
    std::vector<int> Fill(const std::vector<HouseAd>& ads) const;

private:
    std::vector<Ref<OLV::GameItem>> icons;
};

// Shows the icons in their order, and reports them.
class MoreGameController : public HouseIconRow {
public:
    void OnStart() override;
};

// Shows the icons shuffled, once their pictures have been cached.
class IconGameController : public HouseIconRow {
public:
    void OnStart() override;
};

}  // namespace qm
