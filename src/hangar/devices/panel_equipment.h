#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class GameItemHasStar;
class Index;
class ItemInfoSkillEqipment;
class PlaneStage;
class Text;
class TierBadge;
struct PlaneProgress;

// The selected plane with its slots, what the fitted devices do, and its totals. The slots open the device
// screens.
class PanelEquipment : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowPanel(); }
    void OnDisable() override;

    void ShowPanel();
    void ShowPlaneNotBoughtPopup();

private:
    // A slot's cell has a badge for a spare device in `contentItem`, and for new ones in `objectHideIncard`.
    using Cells = std::vector<Ref<GameItemHasStar>>;

    void Setinfo(const PlaneProgress& plane);
    static void DisplaySlots(const Cells& cells, int plane, DeviceType type);
    void DisplaySubIndexFromDevices(int plane);
    void DisplayCap(const PlaneProgress& plane);

    Ref<PlaneStage> planeThumb;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<TierBadge> tierBadge;
    Ref<Text> capacityText;
    Ref<Text> healthText;
    Ref<Text> attackText;
    Cells equips;
    Cells subWeapons;
    Ref<Node> subIndexContainer;
    Ref<Node> emptyNotice;
    Ref<Index> subIndexPrefab;
    Ref<ItemInfoSkillEqipment> skillInfoPrefab;
};

}  // namespace qm
