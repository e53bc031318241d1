/*
 * Lists the spare devices of one kind, tracks which are ticked and trades those for gold.
 * SetDeviceType refills the list and drops the ticks, a tap toggles one tick, and DisplayTicks
 * redraws the cells and the total. Ticks are stored as device keys, not places in the list, so
 * they outlast a sort. A sale ends by going through SetDeviceType again.
 */
#include "hangar/devices/sell_mode_popup.h"

#include <algorithm>
#include <map>

#include "core/popups/ui_controller.h"
#include "core/widgets/game_item.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "hangar/devices/device_grid.h"
#include "hangar/devices/device_scene_controller.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

QM_REGISTER(SellModePopup);

void SellModePopup::Describe(Fields& fields) {
    fields.Add("equipmentScene", equipmentScene);
    fields.Add("subWeaponScene", subWeaponScene);
    fields.Require("sellPriceText", sellPriceText);
    fields.Require("list", list);
    fields.Require("kinds", kinds);
    fields.Operation("SetDeviceType", &SellModePopup::SetDeviceType);
    fields.Operation("OnSellButtonClick", &SellModePopup::OnSellButtonClick);
    fields.Operation("sortItemList", &SellModePopup::sortItemList);
}

void SellModePopup::Open(DeviceType type) {
    currentDeviceType = type;
    // The kind is stored before the popup is shown, because OnEnable lists whichever kind is
    // current. The tab is moved without notifying, so that this alone does not set off a listing.
    kinds->Toggles().at(static_cast<int>(type))->SetOnWithoutNotify(true);
    Get<UIController>()->Show();
}

void SellModePopup::SetDeviceType(DeviceType type) {
    currentDeviceType = type;
    deviceSpecList = SpareDevices(type);
    removedDeviceIds.clear();
    DisplayDeviceList();
}

void SellModePopup::sortItemList() {
    // Ascending by level, then by grade: level 2 of grade 3 comes before level 3 of grade 1. Equal
    // devices keep their order. The cells find their device by index, so the list has to be shown
    // again afterwards.
    std::ranges::stable_sort(deviceSpecList, {}, [](const OwnedDevice& device) {
        return std::pair(device.spec->level, device.spec->grade);
    });
    DisplayDeviceList();
}

void SellModePopup::DisplayDeviceList() {
    const auto decorate = [this](GameItemHasStar& cell, int index) {
        cell.fusionText->SetText("");
        cell.SetSelected(std::ranges::count(removedDeviceIds, deviceSpecList[index].key) > 0);
    };
    list->Show(deviceSpecList, decorate,
               {this, [this](int index) { OnDeviceItemClick(deviceSpecList.at(index).key); }});
    DisplayTicks();
}

void SellModePopup::DisplayTicks() {
    list->Refresh();
    sellPriceText->SetText(ToText(totalPrice(), "N0"));
}

void SellModePopup::OnDeviceItemClick(int key) {
    if (std::ranges::count(deviceSpecList, key, &OwnedDevice::key) == 0) return;
    // std::erase returns how many it removed: 0 means the key was not ticked, so it is added. A
    // key is therefore held at most once and is never paid for twice.
    if (std::erase(removedDeviceIds, key) == 0) removedDeviceIds.push_back(key);
    DisplayTicks();
}

int SellModePopup::CollectedGold(int key) const {
    const auto device = std::ranges::find(deviceSpecList, key, &OwnedDevice::key);
    return device == deviceSpecList.end() ? 0 : SellPrice(*device);
}

int SellModePopup::totalPrice() const {
    int total = 0;
    // The sum saturates, so a very large selection cannot wrap round to a negative price.
    for (const int key : removedDeviceIds) total = SaturatingAdd(total, CollectedGold(key));
    return total;
}

void SellModePopup::OnSellButtonClick() {
    // The report looks the devices up in the inventory, so it comes before Remove. The price is
    // worked out from the list and the ticks, so it comes before SetDeviceType resets them.
    ReportSale();
    DeviceInventory::Of(currentDeviceType).Remove(removedDeviceIds);
    PlayerPrefsManager::AddMoney(GameCurrencyType::Gold, totalPrice());
    SetDeviceType(currentDeviceType);
    const auto scene = currentDeviceType == DeviceType::Equipment ? equipmentScene : subWeaponScene;
    if (scene) scene->OnView();
}

// One report for each entry of the catalogue.
void SellModePopup::ReportSale() const {
    // Gold is summed by catalogue id: two devices of id 7 at 100 and 150 and one of id 9 at 80
    // give two reports, of 250 and 80.
    std::map<int, int> goldById;
    for (const int key : removedDeviceIds)
        goldById[OwnedDevice::At(currentDeviceType, key).spec->id] += CollectedGold(key);

    const bool isEquipment = currentDeviceType == DeviceType::Equipment;
    for (const auto& [id, gold] : goldById) {
        GameAnalyticsI::LogGiftAble(
            isEquipment ? SourceCurrencyName::sell_equipment : SourceCurrencyName::sell_subweapon,
            LocalizeIn("English", DataManager::Instance().Device(currentDeviceType, id)->NameTerm()), 0,
            {MoneyGift::Make(GameCurrencyType::Gold, gold)});
    }
}

}  // namespace qm
