/*
 * Works out which hints the menu lights by comparing saved progress and currency with the price
 * tables. OnEnable refreshes them all, and while the component is enabled a change of gold
 * refreshes the plane and pet hints again. The helpers at the top answer for one plane or pet and
 * change nothing, so they can be called as often as needed.
 */
#include "shell/menu/upgrade_badges.h"

#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "economy/videos/video_rules.h"
#include "shell/map/star_box.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

bool CanUnlock(int plane, const UnLockPlane& ways) {
    // Cards are looked at first and open any plane. The gem price counts only for a plane that is
    // not tied to an event and has its gem way switched on.
    if (Saved::GetUniqueCard(plane) > ways.unlockCard.value) return true;
    return !ways.unlockEvent.isUnlock && ways.unlockGem.isUnlock && ways.unlockGem.value < Saved::diamond();
}

bool CanEvolve(int plane, const PlaneLevel& row) {
    // The plane's own cards and the shared MultiCard stock count together, and the sum saturates
    // so that huge counts cannot overflow. The money is checked in whatever currency the row
    // names.
    return SaturatingAdd(Saved::GetUniqueCard(plane), Saved::MultiCard()) > row.cardEvolve.value &&
           Saved::GetMoneyWithType(row.priceEvolve.type) >= row.priceEvolve.value;
}

bool CanUpgradePet(int pet) {
    const std::vector<Ref<PetData>>& pets = DataManager::Instance().pets;
    // A pet index outside the table, such as -1, simply means no hint.
    if (pet < 0 || pet >= Count(pets)) return false;
    const std::vector<PetLevel>& levels = pets[pet]->levels;
    // The price of a level stands in that level's own row. With 10 rows, a pet at level 4 is
    // checked against row 5, while one at level 9 has no row 10 and gets no hint.
    const int next = Saved::petDataList().at(pet).currentLevel + 1;
    return next < Count(levels) && Saved::gold() > levels.at(next).price.value;
}

}  // namespace

QM_REGISTER(CheckPlaneUpgradeFX);

int NewDeviceCount() {
    return Count(Saved::equipmentNewList()) + Count(Saved::subweaponNewList());
}

bool CheckPlaneUpgradeFX::CheckPlaneCanUpgrade(int plane) {
    const PlayerPlane& data = *DataManager::Instance().playerPlanes.at(plane);
    const PlaneSpec& spec = Saved::playerPlaneDataList().at(plane);
    // A plane the player does not have yet has no level to raise, so its unlock is the only step
    // that counts.
    if (!spec.IsAvailable()) return CanUnlock(plane, data.unlockPlane);

    const int level = spec.currentLevel;
    // The last row has no next level. Returning here also keeps the lookup of `level + 1` below
    // within the table.
    if (level >= Count(data.levels) - 1) return false;
    const PlaneLevel& row = data.levels.at(level);
    // A level that demands an evolve blocks the next one until the evolve is on record for that
    // same level. At such a level 10, with GetLevelEvolve still at 5, gold alone lights nothing;
    // once it gives 10, the price in row 11 decides.
    const bool isCapped = row.mustEvolve && level != Saved::GetLevelEvolve(plane);
    if (!isCapped && Saved::gold() > data.levels.at(level + 1).price.value) return true;
    return row.mustEvolve && CanEvolve(plane, row);
}

// Each slot waits out its own cooldown.
bool CheckPlaneUpgradeFX::VideoShopCheck(ShopVideoType type) {
    return SlotState(type) == VideoSlotState::Ready;
}

void CheckPlaneUpgradeFX::Describe(Fields& fields) {
    fields.Require("playerUpgradeCheckFX", playerUpgradeCheckFX);
    fields.Require("playerNewpLane", playerNewpLane);
    fields.Require("leftPetUpgradeCheckFX", leftPetUpgradeCheckFX);
    fields.Require("rightPetUpgradeCheckFX", rightPetUpgradeCheckFX);
    fields.Require("vipButton", vipButton);
    fields.Require("vipButtonHide", vipButtonHide);
    fields.Require("starBoxNotice", starBoxNotice);
    fields.Require("videoShopNotice", videoShopNotice);
    fields.Require("videoShopNoticeInShop", videoShopNoticeInShop);
    fields.Require("notifyWorldBoss", notifyWorldBoss);
    fields.Require("notifyEndless", notifyEndless);
    fields.Require("notifyMission", notifyMission);
    fields.Operation("CheckVipTicket", &CheckPlaneUpgradeFX::CheckVipTicket);
    fields.Operation("CheckUpgradeFX", &CheckPlaneUpgradeFX::CheckUpgradeFX);
    fields.Operation("CheckNoticeVideoShop", &CheckPlaneUpgradeFX::CheckNoticeVideoShop);
}

void CheckPlaneUpgradeFX::OnEnable() {
    // Paired with the removal in OnDisable, so that a hidden menu does no work on gold changes.
    // Changes in diamonds or cards are not listened for and show up at the next refresh.
    RegisterListener(EventID::OnPlayerGoldChanged, this, &CheckPlaneUpgradeFX::CheckUpgradeFX);
    CheckVipTicket();
    CheckUpgradeFX();
    CheckStarBoxNotice();
    CheckNoticeVideoShop();
    notifyWorldBoss->SetActive(Saved::notifyWorldBoss());
    notifyEndless->SetActive(Saved::notifyEndless());
    // The mission hint stands for both modes, so it is lit when either of them has news.
    notifyMission->SetActive(Saved::notifyWorldBoss() || Saved::notifyEndless());
    PostEvent(EventID::NotifyEquipment);
}

void CheckPlaneUpgradeFX::OnDisable() {
    RemoveListener(EventID::OnPlayerGoldChanged, this);
}

void CheckPlaneUpgradeFX::CheckVipTicket() {
    // Exactly one of the two buttons is shown at a time.
    vipButton->SetActive(Saved::isPremium());
    vipButtonHide->SetActive(!Saved::isPremium());
}

void CheckPlaneUpgradeFX::CheckUpgradeFX() {
    playerUpgradeCheckFX->SetActive(CheckPlaneCanUpgrade(Saved::selectedAirplane()));
    // New planes and new devices share this one badge.
    playerNewpLane->SetActive(!Saved::planeNewList().empty() || NewDeviceCount() > 0);
    leftPetUpgradeCheckFX->SetActive(CanUpgradePet(Saved::leftPet()));
    rightPetUpgradeCheckFX->SetActive(CanUpgradePet(Saved::rightPet()));
}

void CheckPlaneUpgradeFX::CheckStarBoxNotice() {
    starBoxNotice->SetActive(StarBoxProgress::Current().isReady);
}

void CheckPlaneUpgradeFX::CheckNoticeVideoShop() {
    using enum ShopVideoType;
    const std::array shops{GoldVideoShop, GemVideoShop, CardVideoShop, BoxVideoShop};
    // One ready slot is enough, and the search stops there. Both badges get the same answer, so
    // the menu and the shop agree.
    const bool isReady = std::ranges::any_of(shops, VideoShopCheck);
    videoShopNotice->SetActive(isReady);
    videoShopNoticeInShop->SetActive(isReady);
}

}  // namespace qm
