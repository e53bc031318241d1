/*
 * Draws the hangar panel for the selected plane: its name and level, the cells of its slots, the
 * effects of the fitted devices, and its load and stats. ShowPanel runs whenever the panel is
 * enabled and can also be called as an operation. It makes the selected plane the viewed one, then
 * hands the same plane to each drawing step. The panel keeps no copy of the device data, so
 * another call to ShowPanel is what brings it up to date.
 */
#include "hangar/devices/panel_equipment.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/info_popup.h"
#include "core/util/display_format.h"
#include "core/widgets/game_item.h"
#include "data/devices/device_stats.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "hangar/devices/device_rules.h"
#include "hangar/devices/device_sheet.h"
#include "hangar/planes/plane_cards.h"
#include "hangar/planes/plane_progress.h"
#include "hangar/planes/plane_stage.h"
#include "hangar/planes/skill_list.h"

namespace qm {

QM_REGISTER(PanelEquipment);

void PanelEquipment::Describe(Fields& fields) {
    fields.Require("planeThumb", planeThumb);
    fields.Require("nameText", nameText);
    fields.Require("levelText", levelText);
    fields.Require("tierBadge", tierBadge);
    fields.Require("capacityText", capacityText);
    fields.Require("healthText", healthText);
    fields.Require("attackText", attackText);
    fields.Require("equips", equips);
    fields.Require("subWeapons", subWeapons);
    fields.Require("subIndexContainer", subIndexContainer);
    fields.Require("emptyNotice", emptyNotice);
    fields.Require("subIndexPrefab", subIndexPrefab);
    fields.Require("skillInfoPrefab", skillInfoPrefab);
    fields.Operation("ShowPanel", &PanelEquipment::ShowPanel);
    fields.Operation("ShowPlaneNotBoughtPopup", &PanelEquipment::ShowPlaneNotBoughtPopup);
}

// Posted each time the panel is disabled, whether or not a device was changed.
void PanelEquipment::OnDisable() {
    PostEvent(EventID::NotifyEquipment);
}

void PanelEquipment::ShowPanel() {
    // The device screens also open from the plane shop, which views a plane of its own.
    if (!node->IsActive()) return;
    const PlaneProgress plane(PlayerPrefsManager::selectedAirplane());
    // The device screens work on the viewed plane.
    PlayerPrefsManager::viewedPlane.Set(plane.index);
    Setinfo(plane);
    DisplaySlots(equips, plane.index, DeviceType::Equipment);
    DisplaySlots(subWeapons, plane.index, DeviceType::SubWeapon);
    DisplaySubIndexFromDevices(plane.index);
    DisplayCap(plane);
}

void PanelEquipment::Setinfo(const PlaneProgress& plane) {
    planeThumb->Show(plane.index, plane.row().indexSkill);
    nameText->SetText(ToUpper(plane.name()));
    levelText->SetText(plane.LevelText());
    tierBadge->ShowCurrent(plane);
}

void PanelEquipment::DisplaySlots(const Cells& cells, int plane, DeviceType type) {
    // Spares and unseen devices are counted for the whole type, so one lookup serves all cells of
    // the row.
    const bool hasSpares = !SpareDevices(type).empty();
    const int unseen = Count(DeviceInventory::Of(type).unseen());
    for (int index = 0; index < Count(cells); ++index) {
        GameItemHasStar& cell = *cells[index];
        // The place of a cell in the vector is the slot's index, so reordering the cells changes
        // which slot each one shows.
        const int key = DeviceSlot{plane, type, index}.Key();
        key == kNoDevice ? ShowNoDevice(cell) : ShowDevice(cell, OwnedDevice::At(type, key));

        // Just an empty slot invites. With a spare device and unseen = 2, it shows both badges;
        // with unseen = 0, only contentItem; a filled slot shows neither.
        const bool invites = key == kNoDevice && hasSpares;
        cell.contentItem->SetActive(invites);
        cell.objectHideIncard->SetActive(invites && unseen > 0);
        cell.mainText->SetText(ToText(unseen));
    }
}

void PanelEquipment::DisplaySubIndexFromDevices(int plane) {
    subIndexContainer->DestroyChildren();
    // The notice starts switched on and the first fitted device of either type switches it off, so
    // it stays for a plane with nothing fitted.
    emptyNotice->SetActive(true);
    for (const DeviceType type : {DeviceType::SubWeapon, DeviceType::Equipment}) {
        for (const OwnedDevice& device : FittedDevices(plane, type)) {
            emptyNotice->SetActive(false);
            Instantiate(skillInfoPrefab, subIndexContainer)
                ->SetDataItem(device.data->skillIcon, device.data->Description(device.spec->level));
        }
    }
    // These rows share the container with the skill rows and are added after them. They leave the
    // notice alone, as the loop above has settled it.
    for (const StatRow& bonus : FittedBonusRows(plane)) {
        Instantiate(subIndexPrefab, subIndexContainer)->ShowIndex(bonus.type, bonus.value);
    }
}

void PanelEquipment::DisplayCap(const PlaneProgress& plane) {
    const PlaneLoad load = PlaneLoad::Of(plane.index);
    const PlaneStats stats = PlaneTotals::WithoutTier(plane.index).stats;
    // Used weight over capacity: a load of 12 on a plane that carries 30 reads "12/30". The
    // capacity depends on the plane's own capacityPoint as well as on the load.
    capacityText->SetText(Format("{0}/{1}", load.usedWeight, load.Capacity(plane.row().capacityPoint)));
    healthText->SetText(ToFullNumberString(stats.health));
    attackText->SetText(ToFullNumberString(stats.attack));
}

void PanelEquipment::ShowPlaneNotBoughtPopup() {
    InfoPopup::Open({.title = Localize("warning"), .description = DeviceText("plane not bought popup")});
}

}  // namespace qm
