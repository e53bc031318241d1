#pragma once

#include <string>
#include <vector>

#include "economy/offers/event_count_down.h"
#include "engine/scene/component.h"

namespace qm {

class Giftable;
class Image;
class SpecialIAPPack;
class Text;
class UIController;

// Shows one special pack, its picture and what it holds, and grants it.
class SpecialPackPopup : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(Ref<SpecialIAPPack> pack);
    // Grants the shown pack once; it is then bought, and no longer on offer.
    void OnBuySucess();

    // The line of a reward, with its kind in colour.
    static std::string RewardLine(const Ref<Giftable>& gift);

    Ref<UIController> panel;

private:
    Ref<Text> tittleText;
    Ref<Text> descriptionText;
    Ref<Image> thumbImage;
    std::vector<Ref<Node>> itemTextParents;
    std::vector<Ref<Text>> itemTexts;
    // The pack whose picture is drawn at half size.
    std::string supportPackTitle;
    Ref<SpecialIAPPack> currentSpecialPack;
};

// The countdown of the special pack that is on offer.
class SpecialPackCountDown : public EventCountDown {
public:
    double RemainTime() override;
};

// The menu's check for a special pack: it shows the pack's button while one is on offer, and opens the pack.
class SpecialPackCheck : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void Open();

private:
    Ref<Node> button;
    Ref<SpecialPackPopup> popup;
};

}  // namespace qm
