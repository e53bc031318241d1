// The game's closed sets. Their numbers and names are stored in saves and stage files: never change them.
#pragma once

#include "engine/base/enum.h"

namespace qm {

// clang-format off

// Money and rewards.
QM_ENUM(GameCurrencyType, Gold = 1, Diamond, PurpleMedal, OrangeMedal, RedMedal, Energy, MultiGold,
        MultiDiamond, Card, Stone, Sock);
// Here Uncommon is 1 and Common is 2, while DeviceGrade puts Common below Uncommon, so a number of
// one must not be cast to the other.
QM_ENUM(RewardBoxType, Uncommon = 1, Common, Rare, Epic, Legend);
// Each value is a bit of its own, so a set fits in one number: Health with Gold is 2 + 16 = 18. A
// further item would take 64.
QM_ENUM(PreItemType, Damange = 1, Health = 2, Skill = 4, Support = 8, Gold = 16, DropItem = 32);
QM_ENUM(CardType, Mutil, Unique, Random);
// The negative values name no single plane. The planes count up from Flare = 0 to Santa = 6, so a
// value has to be tested for a negative before it serves as an index.
QM_ENUM(GiftPlaneType, Random = -2, Multi = -1, Flare = 0, Dazzle, Aurora, Destroyer, NovaEagle, Raven, Santa);
QM_ENUM(GiftPetType, Multi = -1, Engineer = 0, Jetbot, Savior, Tinker, Hallo, Android, Gigabit);

// Planes and devices.
QM_ENUM(PlayerPlaneState, Unavailable, Available);
QM_ENUM(TypeSkill, UpHPAtDie, UpAtt, Shoot2Rocket, CallPlaneCopy, UpHP, ShootLaze, ResetTimeSkill,
        Shoot5Rocket, UpCap, UpgradeBulletPlane, UpGold, ShootBulletGold, RandomBuff, ShootTypeX,
        InvisiblePlane, ShootLightning, Protect, Heal);
// The order is the rank, and isMaxValue takes Legendary for the top, so a grade above it would
// have to change that test too.
QM_ENUM(DeviceGrade, None = -1, Common = 0, Uncommon, Rare, Epic, Legendary);
QM_ENUM(DeviceType, SubWeapon, Equipment);
// The same names and numbers as DeviceType, yet a separate type, so the compiler keeps the two
// from being mixed.
QM_ENUM(DeviceNone, SubWeapon, Equipment);
QM_ENUM(EquipmentClass, Alloy, Wing, Engine);
QM_ENUM(SubWeaponClass, MachineGun, FlameGun, StunGun, Cannon, Rocket, AbreastRockets, Bomb, Nuclear,
        ExtremeMachineGun, AutoRocket);
// PlaneLoad treats two of these differently: CapUp is summed over the devices and then capped,
// WeightDown is capped and applied device by device.
QM_ENUM(IndexType, None, Attack, Speed, HealthPoint, Weight, DamageReduce, AtkBonus, HpBonus, AttractRadius,
        GoldRate, ItemDropRate, AtkBonusOnLowHP, PetBonus, CooldownReduce, CapUp, WeightDown, AtkBoost,
        HpBoost, CooldownBoost, ScoreUp);

// Stages.
QM_ENUM(LevelDiff, Easy, Normal, Hard);
// The numbers agree with those of LevelDiff but the names differ in case, so the two are not
// interchangeable where a name is stored.
QM_ENUM(LevelDifficult, easy, normal, hard);
QM_ENUM(StageMissionType, KillTotal, KillPC, HPPC, Target);
QM_ENUM(PowerUpType, None, Health, Shield, Upgrade, Super, Random, Boost, HoleItem);
QM_ENUM(BulletMoveType, None, MoveFoward, FindTarget, SlowFastForward, Boomerang, Ziczac, Flame);
// The numbers follow from the position, from Ocean1 = 0, so a new background goes at the end. One
// put in before Sea2, now 14, would shift that and every later one.
QM_ENUM(StageBackground, Ocean1, Ocean2, Iceland1, Iceland2, Meadow1, Meadow2, Riverside1, Riverside2, Vocano1,
        Vocano2, Desert1, Desert2, Lane1, Lane2, Sea2, Sea3, Lava2, EndlessTeleport, Dino1, Dino2, MechCity1,
        MechCity2, WaterCity1, WaterCity2, Sea4, Sea5, Sea6, Sea7, Meadow3, Ice4, Ice5, Plateau1, Plateau2,
        SkyCity, SkyCityNight, Sea8);

// Menus, shops and quests.
QM_ENUM(QuickViewScreen, None, PlaneShop, GoldShop, DiamondShop, EnergyShop, Rank, Map, EndlessPrepare, Menu,
        PvPMenu, PetShop, WorldBoss, CardShop, PassedStage, GachaRowScreen, XmasScreen);
QM_ENUM(ShopVideoType, GoldVideoShop, GemVideoShop, CardVideoShop, BoxVideoShop);
QM_ENUM(IAPPackName, StarterPack, VipPack, Vipticket, AirCraftPack, SupplyPack, EquipmentPack, GoldNew,
        GoldPack, PileOfGold, GoldBag, GoldBox, GoldChest, GemNew, GemPack, PileOfGem, GemBag, GemBox,
        GemChest, TicketGacha, AirmanPack, AirBornePack, GeneralPack, MarshalPack, XmasPack1, XmasPack2);
// The value 0 is Greater, not `none`, so a zeroed rule is a real one. A new rule needs its own
// case in Meets, which otherwise answers false for it.
QM_ENUM(ActivationRule, Greater, GreaterOrEqual, Less, LessOrEqual, Equal, none);
QM_ENUM(SpecialPackCounter, PassedStage, GotGold, GotDiamond, GotEnergy, PurchaseItem, DieContinously,
        LosePvpContinously, IdleTime, NotGotItemHasStar, NotGotPlane, NotGotAnyPet, WinBattleContinously,
        LoginOn, none);
// The names double as storage keys: DailyQuest reads and clears its count under the name of its
// counter, so a renamed counter would start again from nothing. A new one also needs a term in
// DescriptionTerm, or its quests have no description.
QM_ENUM(DailyQuestCounter, DailyKilledEnemy, DailyKilledBoss, DailyCollectedGold, DailyMaxCombo,
        DailyPassedEasyStage, DailyPassedNormalStage, DailyPassedHardStage, DailyClearMap, DailyPlayPvP,
        DailyWinPvP, DailyUseSupportItem, DailyFusionItem, DailyPurchaseItem, DailySpentGold,
        DailyGotEquipment, DailyUpgradePlane, DailyUpgradePet, DailyPlayEndless, DailyCompleteQuestDaily,
        DailyClearMapX, DailyKilledEnemyInMapX);

// clang-format on

inline constexpr int kDifficultyCount = 3;
inline constexpr int kMissionsPerDifficulty = 3;
// The last of a plane's skill tiers.
inline constexpr int kMaxPlaneTier = 4;

}  // namespace qm
