#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "data/campaign/star_rank_data.h"
#include "data/database_tables.h"
#include "data/devices/index_condition.h"
#include "data/rewards/gift_tables.h"

namespace qm {

class AchievementGroup;
class BossEventData;
class ConditionData;
class DailyQuest;
class DeviceData;
class EquipmentData;
class GachaGroup;
class LevelEnviroment;
class PetData;
class PlayerPlane;
class SpecialIAPPack;
class SubWeaponData;

// The game's database: every table and list that more than one screen needs. It is content/tables/
// DataManager.json with one fragment for each feature; only the start-up changes it, from downloads.
class DataManager : public SingletonScriptableObject<DataManager> {
public:
    void Describe(Fields& fields) override;

    // The downloaded bundle's version of a level, or else the built-in one.
    Ref<StageData> CampaignLevel(int id) const;
    Ref<StageData> getCampaignLevelById(int id) const;
    Ref<BossEventData> GetBossEventData(int selectedID) const;
    Ref<LevelEnviroment> GetLevelEnvironment(StageBackground background) const;

    // The roots of the templates.
    Ref<Node> getEnemyById(int id) const;
    Ref<Node> getBulletById(int id) const;
    // Bullet ids by name.
    const OrderedMap<std::string, int>& InitDictionaryBullets();

    // Empty for a country without a flag.
    Picture getFlag(std::string_view countryCode) const;

    Ref<DeviceData> Device(DeviceType type, int id) const;
    int DeviceCount(DeviceType type) const;
    // A sum of sub-indexes, held to the cap of their kind.
    float Capped(IndexType type, float fraction) const;

    // Power-ups; the durations are seconds.
    float powerupAmmoDuration = 5;
    float powerupShieldDuration = 7;
    float powerupSkillDuration = 10;
    float powerupBoostDuration = 3;
    float powerupBoostValue = 5;
    float powerupHoleItemDuration = 5;
    PowerUpData powerUps;
    ResourceRef<Node> endlessSkillShield;
    ResourceRef<Node> endlessSkillMissle;
    float timeCoolDownSupport = 0;

    // Energy.
    int maxEnergy = 20;
    int energyDeltaSec = 180;
    std::vector<int> energyCostNormal;  // By difficulty.
    int energyCostEndless = 2;
    EnergyRecharge energyRecharge;

    // Planes and pets.
    std::vector<Ref<PlayerPlane>> playerPlanes;
    std::vector<Ref<PetData>> pets;

    // Devices and their fusion.
    std::vector<Ref<EquipmentData>> equipments;
    std::vector<Ref<SubWeaponData>> subWeapons;
    SubIndexCondition subIndexConditions;
    AttackPointIndex attackPointIndex;
    ItemFactor itemFactor;
    FusionUpgradeIndex fusionUpgradeIndexes;
    FusionStockIndex fusionStockIndexes;
    GemFusion gemFusions;
    std::vector<float> sFactor;  // By level.
    int xIndex = 0;
    float yIndex = 0;

    // Enemies and stages.
    std::vector<std::string> enemyNames;  // By enemy id.
    ListsBullet listsBullet;
    std::vector<std::string> gameLevels;
    int publicLevel = 0;  // How many of them are released.
    ResourceRef<StageData> tutorialStage;
    EndlessData endlessData;
    std::vector<ResourceRef<StageData>> worldBossStage;
    int timeWarBoss = 0;  // Seconds.
    int maxFreeTicketWorldBossOneWeek = 0;
    std::vector<std::string> bossEventWave;

    // Rewards.
    std::vector<WinGift> winGifts;
    int videoGiftWinRequired = 1;
    std::vector<FirstGiftCards> firstGiftCard;  // By level.
    std::vector<CampaignGifts> campaignGifts;
    std::vector<StarBoxGifts> starBoxGifts;
    StarRankData starRankData;
    std::vector<Ref<Giftable>> endlessGifttable;
    std::vector<Ref<Giftable>> dailyGifts;
    std::vector<OnlineGift> onlineGifts;
    std::vector<InviteGift> inviteGifts;
    int dailyInviteMax = 20;
    GameCurrency inviteDailyReward;
    std::vector<Ref<DailyQuest>> dailyQuests;
    std::vector<Ref<AchievementGroup>> achievements;

    // The wheel, the card row and rewarded videos; the times are seconds.
    std::vector<Ref<GachaGroup>> gacha;
    int maxRefreshGacha = 5;
    int gachaRefreshDeltaSec = 300;
    int gachaRowRefreshDeltaSec = 10800;
    int freeGiftVideoDeltaSec = 300;
    int ticketBossVideoDeltaTime = 0;
    int goldVideoMaxDaily = 0;
    int gemVideoMaxDaily = 0;
    int cardVideoMaxDaily = 0;
    int boxVideoMaxDaily = 0;
    int sockVideoMaxDaily = 0;  // The festival's videos for socks.
    int goldVideoDeltaTime = 0;
    int gemVideoDeltaTime = 0;
    int cardVideoDeltaTime = 0;
    int boxVideoDeltaTime = 0;
    int boxVideoTimesToOpen = 0;

    // Packs and offers.
    IAPPack iapPack;
    std::vector<Ref<SpecialIAPPack>> specialIAPPacks;
    Ref<ConditionData> conditionGameData;
    SuggestScreen suggestScreen;
    double premiumDeltaSec = 2'592'000;
    double cardShopResetDeltaSec = 0;
    int stageBeginShowVipPopup = 0;

    // Pictures, sounds and texts.
    CurrencySprite currencySprites;
    RewardBoxSprite RewardBoxSprites;
    PreItemSprite PreItemSprites;
    DeviceGradeSprite deviceGradeSprites;
    DeviceNoneSprite deviceNoneSprites;
    IndexSprite indexSprites;
    PilotSprites pilotSprites;
    AvatarSprites avatar;
    PlaneSprites planeSprites;
    Picture planeMutilCardSprite;
    DefaultSound defaultSounds;
    PlayerName playerName;
    TutorialTextIndex tutorialText;

    // Popups and cells that several screens use.
    ResourceRef<Node> giftPopupPrefab;
    ResourceRef<Node> infoPopupPrefab;
    ResourceRef<Node> dailyInAppPopupPrefab;
    ResourceRef<Node> OutOfMoneyPopupPrefab;
    ResourceRef<Node> dailyGiftPopupPrefab;
    ResourceRef<Node> militaryUpgradePopup;
    ResourceRef<Node> noVideoPopup;
    ResourceRef<Node> popupQuickNotification;
    ResourceRef<Node> equipmentItem;
    ResourceRef<Node> subweaponItem;
    ResourceRef<Node> equipmentItemGacha;
    ResourceRef<Node> subweaponItemGacha;

    // What the start-up has downloaded.
    AssetBundleData assetData;

private:
    OrderedMap<std::string, int> dicBullets;
};

}  // namespace qm
