#pragma once

#include <functional>
#include <vector>

#include "data/devices/plane_load.h"
#include "engine/scene/component.h"

namespace qm {

class GameItemHasStar;
class Grid;

// A list of device cells, padded with blanks to full rows. It reuses its cells, and makes new ones a few at a
// time, so that a large inventory does not stall a frame.
class DeviceGrid : public Component {
public:
    using Decorate = std::function<void(GameItemHasStar& cell, int index)>;

    void Describe(Fields& fields) override;

    // `decorate` finishes each cell that shows its device; `onTap` gets the device's index.
    void Show(std::vector<OwnedDevice> devices, Decorate decorate, Callback<int> onTap);
    // Decorates the cells again.
    void Refresh();

    static int FillerCount(int devices, int columns);

private:
    Routine Build();

    Ref<GameItemHasStar> itemPrefab;
    Ref<Node> blankItemPrefab;
    Ref<Grid> grid;

    std::vector<OwnedDevice> shown;
    Decorate decorate;
    Callback<int> onTap;
    std::vector<Ref<GameItemHasStar>> listItem;
    std::vector<Ref<Node>> listBlank;
    RoutineHandle building;
};

}  // namespace qm
