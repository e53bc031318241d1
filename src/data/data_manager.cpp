/*
 * Holds the game's shared data tables and turns ids into the assets they stand for. Describe ties
 * each table to its name in content. The getters then take an id as a position in a list of names,
 * put a folder in front of the name found there and load the result, so the order of those lists
 * decides what an id means. CampaignLevel tries a downloaded stage before the built-in one. The
 * bullet dictionary is the reverse lookup, filled from its list on first use.
 */
#include "data/data_manager.h"

#include "data/devices/device_data.h"
#include "data/live/achievement.h"
#include "data/live/daily_quest.h"
#include "data/offers/condition_data.h"
#include "data/offers/gacha_group.h"
#include "data/offers/special_iap_pack.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/rewards/gifts.h"
#include "data/stage/boss_event_data.h"
#include "data/stage/level_enviroment.h"
#include "data/stage/stage_data.h"
#include "engine/base/strings.h"

namespace qm {

QM_REGISTER(DataManager);

// The quoted names are what content is matched by, so renaming a member in C++ need not change its
// text here, while changing the text cuts the member off from existing content.
void DataManager::Describe(Fields& fields) {
    fields.Add("powerupAmmoDuration", powerupAmmoDuration);
    fields.Add("powerupShieldDuration", powerupShieldDuration);
    fields.Add("powerupSkillDuration", powerupSkillDuration);
    fields.Add("powerupBoostDuration", powerupBoostDuration);
    fields.Add("powerupBoostValue", powerupBoostValue);
    fields.Add("powerupHoleItemDuration", powerupHoleItemDuration);
    fields.Add("powerUps", powerUps);
    fields.Add("endlessSkillShield", endlessSkillShield);
    fields.Add("endlessSkillMissle", endlessSkillMissle);
    fields.Add("timeCoolDownSupport", timeCoolDownSupport);
    fields.Add("maxEnergy", maxEnergy);
    fields.Add("energyDeltaSec", energyDeltaSec);
    fields.Add("energyCostNormal", energyCostNormal);
    fields.Add("energyCostEndless", energyCostEndless);
    fields.Add("energyRecharge", energyRecharge);
    fields.Add("playerPlanes", playerPlanes);
    fields.Add("pets", pets);
    // Device takes an id as a position in this list or in subWeapons, so reordering either changes
    // which device an id names.
    fields.Add("equipments", equipments);
    fields.Add("subWeapons", subWeapons);
    // Capped looks its limit up here by index type, so a type passed to it needs an entry.
    fields.Add("subIndexConditions", subIndexConditions);
    fields.Add("attackPointIndex", attackPointIndex);
    fields.Add("itemFactor", itemFactor);
    fields.Add("fusionUpgradeIndexes", fusionUpgradeIndexes);
    fields.Add("fusionStockIndexes", fusionStockIndexes);
    fields.Add("gemFusions", gemFusions);
    fields.Add("sFactor", sFactor);
    fields.Add("xIndex", xIndex);
    fields.Add("yIndex", yIndex);
    // Each entry is an asset name below "Enemies/", and its position is the enemy's id. Add new
    // names at the end to keep the existing ids.
    fields.Add("enemyNames", enemyNames);
    // Its bulletLists serves both directions: getBulletById goes from position to name, and
    // InitDictionaryBullets from name to position.
    fields.Add("listsBullet", listsBullet);
    // Asset names below "LevelData/Campaign/", by level index from 0.
    fields.Add("gameLevels", gameLevels);
    fields.Add("publicLevel", publicLevel);
    fields.Add("tutorialStage", tutorialStage);
    fields.Add("endlessData", endlessData);
    fields.Add("worldBossStage", worldBossStage);
    fields.Add("timeWarBoss", timeWarBoss);
    fields.Add("maxFreeTicketWorldBossOneWeek", maxFreeTicketWorldBossOneWeek);
    fields.Add("bossEventWave", bossEventWave);
    fields.Add("winGifts", winGifts);
    fields.Add("videoGiftWinRequired", videoGiftWinRequired);
    // One row for each level index, from the first level on. Levels past the last row get no card
    // from GetFirstGifts.
    fields.Add("firstGiftCard", firstGiftCard);
    fields.Add("campaignGifts", campaignGifts);
    fields.Add("starBoxGifts", starBoxGifts);
    // Its ranks must rise in startStar, because the search for the earned rank walks down from the
    // last. With ranks at 0, 10 and 30 stars, a player with 12 has rank 1.
    fields.Add("starRankData", starRankData);
    fields.Add("endlessGifttable", endlessGifttable);
    fields.Add("dailyGifts", dailyGifts);
    fields.Add("onlineGifts", onlineGifts);
    fields.Add("inviteGifts", inviteGifts);
    fields.Add("dailyInviteMax", dailyInviteMax);
    fields.Add("inviteDailyReward", inviteDailyReward);
    fields.Add("dailyQuests", dailyQuests);
    fields.Add("achievements", achievements);
    fields.Add("gacha", gacha);
    fields.Add("maxRefreshGacha", maxRefreshGacha);
    fields.Add("gachaRefreshDeltaSec", gachaRefreshDeltaSec);
    fields.Add("gachaRowRefreshDeltaSec", gachaRowRefreshDeltaSec);
    fields.Add("freeGiftVideoDeltaSec", freeGiftVideoDeltaSec);
    fields.Add("ticketBossVideoDeltaTime", ticketBossVideoDeltaTime);
    fields.Add("goldVideoMaxDaily", goldVideoMaxDaily);
    fields.Add("gemVideoMaxDaily", gemVideoMaxDaily);
    fields.Add("cardVideoMaxDaily", cardVideoMaxDaily);
    fields.Add("boxVideoMaxDaily", boxVideoMaxDaily);
    fields.Add("sockVideoMaxDaily", sockVideoMaxDaily);
    fields.Add("goldVideoDeltaTime", goldVideoDeltaTime);
    fields.Add("gemVideoDeltaTime", gemVideoDeltaTime);
    fields.Add("cardVideoDeltaTime", cardVideoDeltaTime);
    fields.Add("boxVideoDeltaTime", boxVideoDeltaTime);
    fields.Add("boxVideoTimesToOpen", boxVideoTimesToOpen);
    fields.Add("iapPack", iapPack);
    fields.Add("specialIAPPacks", specialIAPPacks);
    fields.Add("conditionGameData", conditionGameData);
    fields.Add("suggestScreen", suggestScreen);
    fields.Add("premiumDeltaSec", premiumDeltaSec);
    fields.Add("cardShopResetDeltaSec", cardShopResetDeltaSec);
    fields.Add("stageBeginShowVipPopup", stageBeginShowVipPopup);
    fields.Add("currencySprites", currencySprites);
    fields.Add("RewardBoxSprites", RewardBoxSprites);
    fields.Add("PreItemSprites", PreItemSprites);
    fields.Add("deviceGradeSprites", deviceGradeSprites);
    fields.Add("deviceNoneSprites", deviceNoneSprites);
    fields.Add("indexSprites", indexSprites);
    fields.Add("pilotSprites", pilotSprites);
    fields.Add("avatar", avatar);
    fields.Add("planeSprites", planeSprites);
    fields.Add("planeMutilCardSprite", planeMutilCardSprite);
    fields.Add("defaultSounds", defaultSounds);
    fields.Add("playerName", playerName);
    fields.Add("tutorialText", tutorialText);
    fields.Add("giftPopupPrefab", giftPopupPrefab);
    fields.Add("infoPopupPrefab", infoPopupPrefab);
    fields.Add("dailyInAppPopupPrefab", dailyInAppPopupPrefab);
    fields.Add("OutOfMoneyPopupPrefab", OutOfMoneyPopupPrefab);
    fields.Add("dailyGiftPopupPrefab", dailyGiftPopupPrefab);
    fields.Add("militaryUpgradePopup", militaryUpgradePopup);
    fields.Add("noVideoPopup", noVideoPopup);
    fields.Add("popupQuickNotification", popupQuickNotification);
    fields.Add("equipmentItem", equipmentItem);
    fields.Add("subweaponItem", subweaponItem);
    fields.Add("equipmentItemGacha", equipmentItemGacha);
    fields.Add("subweaponItemGacha", subweaponItemGacha);
}

Ref<StageData> DataManager::CampaignLevel(int id) const {
    // Downloaded stages are named by level number, so id 0 asks for "Campaign1".
    const Ref<StageData> downloaded = assetData.Stage("Campaign" + std::to_string(id + 1));
    // The built-in list is consulted just when no download is found, so a downloaded level may
    // have an id beyond the end of gameLevels.
    return downloaded ? downloaded : getCampaignLevelById(id);
}

Ref<StageData> DataManager::getCampaignLevelById(int id) const {
    return Resources::Load<StageData>("LevelData/Campaign/" + gameLevels.at(id));
}

Ref<BossEventData> DataManager::GetBossEventData(int selectedID) const {
    // The id is a position in bossEventWave, whose entry is the asset's name.
    return Resources::Load<BossEventData>("LevelData/SpecialEvent/" + bossEventWave.at(selectedID));
}

Ref<LevelEnviroment> DataManager::GetLevelEnvironment(StageBackground background) const {
    // The asset's file name must equal the text that ToString gives for the background, so a new
    // background needs an asset of that name.
    return Resources::Load<LevelEnviroment>("LevelEnvironments/" + ToString(background));
}

Ref<Node> DataManager::getEnemyById(int id) const {
    return Resources::Load("Enemies/" + enemyNames.at(id));
}

Ref<Node> DataManager::getBulletById(int id) const {
    // bulletLists is a vector, so at() throws std::out_of_range for an id past its end, and for a
    // negative one too, which turns into a huge index.
    return Resources::Load("BulletInListBullet/" + listsBullet.bulletLists.at(id));
}

// Gives the id for each bullet name: a list of "A", "B" yields A = 0 and B = 1. A name listed
// twice keeps its last position. The caller gets a reference to the member, not a copy, so it must
// not outlive the manager.
const OrderedMap<std::string, int>& DataManager::InitDictionaryBullets() {
    const std::vector<std::string>& names = listsBullet.bulletLists;
    // Filled once. Names added to the list after that do not appear in the dictionary.
    if (dicBullets.empty()) {
        for (int id = 0; id < Count(names); ++id) dicBullets[names[id]] = id;
    }
    return dicBullets;
}

// A code with a character that is not a letter, such as a slash or a dot, gives an empty picture,
// so it cannot lead into another folder. The test takes unsigned char because std::isalpha is
// undefined for negative values, which a plain char can hold.
Picture DataManager::getFlag(std::string_view countryCode) const {
    // The code comes from the backend, and becomes part of a path.
    const bool isLetters = std::ranges::all_of(countryCode, [](unsigned char c) { return std::isalpha(c); });
    // Flags are stored under upper-case names, so "vn" finds "Flags/VN".
    return isLetters ? Picture::Find("Flags/" + ToUpperInvariant(countryCode)) : Picture();
}

// Any type other than Equipment reads subWeapons. DeviceCount makes the same split, so the ids
// from 0 to its result minus 1 fit here for the same type. A further device type has to be added
// to both.
Ref<DeviceData> DataManager::Device(DeviceType type, int id) const {
    if (type == DeviceType::Equipment) return equipments.at(id);
    return subWeapons.at(id);
}

int DataManager::DeviceCount(DeviceType type) const {
    return type == DeviceType::Equipment ? Count(equipments) : Count(subWeapons);
}

float DataManager::Capped(IndexType type, float fraction) const {
    // Limits from above and leaves smaller fractions as they are, negative ones included: with a
    // cap of 0.5, 0.7 becomes 0.5 and 0.3 stays 0.3.
    return std::min(fraction, subIndexConditions.at(type).Cap());
}

}  // namespace qm
