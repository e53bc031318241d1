/*
 * Fills a grid with device cells over several frames if need be. Show stores the devices and
 * callbacks and starts Build, which reuses old cells, makes missing ones and ends with the blanks,
 * while Refresh only decorates again.
 */
#include "hangar/devices/device_grid.h"

#include "core/widgets/game_item.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "hangar/devices/device_sheet.h"

namespace qm {
namespace {

constexpr int kLeastCells = 12;
constexpr float kSecondsPerNewCell = 0.02f;

}  // namespace

QM_REGISTER(DeviceGrid);

void DeviceGrid::Describe(Fields& fields) {
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("blankItemPrefab", blankItemPrefab);
    fields.Require("grid", grid);
}

int DeviceGrid::FillerCount(int devices, int columns) {
    // 7 devices get 5 blanks to make 12. In 4 columns 14 get 2, and 16 get none thanks to the
    // outer remainder.
    return devices < kLeastCells ? kLeastCells - devices : (columns - devices % columns) % columns;
}

void DeviceGrid::Show(std::vector<OwnedDevice> devices, Decorate finish, Callback<int> tapped) {
    shown = std::move(devices);
    decorate = std::move(finish);
    onTap = std::move(tapped);
    // Two builds at once would both add to the same lists.
    building.Stop();
    building = Run(Build());
}

void DeviceGrid::Refresh() {
    // During a build there may be fewer cells than devices, and after a shorter list more.
    for (int index = 0; index < std::min(Count(shown), Count(listItem)); ++index)
        decorate(*listItem[index], index);
}

Routine DeviceGrid::Build() {
    for (const Ref<Node> blank : std::exchange(listBlank, {})) Destroy(blank);
    for (int index = Count(shown); index < Count(listItem); ++index) listItem[index]->node->SetActive(false);

    for (int index = 0; index < Count(shown); ++index) {
        if (index == Count(listItem)) {
            if (index >= kLeastCells) co_await RealSeconds(kSecondsPerNewCell);
            listItem.push_back(Instantiate(itemPrefab, grid->node));
            // Connected once per cell, this calls whichever `onTap` is current.
            listItem.back()->Get<Button>()->onClick.Connect(this, [this, index] { onTap(index); });
        }
        listItem[index]->node->SetActive(true);
        ShowDevice(*listItem[index], shown[index]);
        decorate(*listItem[index], index);
    }
    for (int left = FillerCount(Count(shown), grid->ColumnCount()); left > 0; --left) {
        listBlank.push_back(Instantiate(blankItemPrefab, grid->node));
    }
}

}  // namespace qm
