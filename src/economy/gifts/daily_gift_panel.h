#pragma once

#include <vector>

#include "core/widgets/daily_gift_item.h"

namespace qm {

class ScrollView;

// The login calendar: a cell for each gift of the database's list, of which today's can be tapped to claim.
class DailyGiftPanel : public Component {
public:
    // Empty while no calendar is loaded.
    static inline Ref<DailyGiftPanel> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Redraws every cell and brings the next gift into view.
    void OnView();
    void SnapToNextGift();
    void UpdateCollectButton() {}

    // The tap on a cell. Only the current day's cell claims; the popup that presents the gift can only repeat
    // the claim, which then does nothing.
    void ReceiveReward(Ref<DailyGiftItem> cell);

    const std::vector<Ref<DailyGiftItem>>& cells() const { return items; }

private:
    // What the claim popup runs too.
    void Collect(Ref<DailyGiftItem> cell);

    Ref<Node> itemList;
    Ref<DailyGiftItem> itemPrefab;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<DailyGiftItem>> items;
};

// The marker on the menu's calendar button, shown while a gift waits.
class DailyGiftController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Node> indicatorObject;
};

}  // namespace qm
