// Everything that is saved about the player. The keys are in prefs/key_catalogue.h:
//
//     PlayerPrefsManager::selectedLevel()        PlayerPrefsManager::selectedLevel.Set(3)
//     PlayerPrefsManager::playCount.Add(1)       PlayerPrefsManager::planeLevel[2].Set(7)
//
// Here are the operations that carry rules. First-clear gifts are in campaign/first_gift.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/campaign/player_level_data.h"
#include "data/game_currency.h"
#include "data/planes/plane_spec.h"
#include "data/prefs/device_inventory.h"
#include "data/prefs/key_catalogue.h"

namespace qm::PlayerPrefsManager {

// ---- Values under a key of the caller's choice

int GetIntValue(std::string_view key, int fallback = 0);
void SetIntValue(std::string_view key, int value);
void AddIntValue(std::string_view key, int value, int multiply = 1);
void AddIntValue(DailyQuestCounter counter, int value);
bool GetBoolValue(std::string_view key, bool fallback = false);
void SetBoolValue(std::string_view key, bool value);
// Kept as a 32-bit float, so a time stamp comes back up to a minute off. -1 when missing.
double GetDoubleValue(std::string_view key);
void SetDoubleValue(std::string_view key, double value);
double GetDateTime(std::string_view key, double fallback = DateTimeKey::kEarliest);
void SetDateTime(std::string_view key, double timeStamp);

// The keys of the counters that special packs watch.
std::string FirstRuleKey(SpecialPackCounter counter);
std::string SecondRuleKey(SpecialPackCounter counter);

// Whether the back key went down in this frame.
bool isEscape();

// ---- Money and energy

// Changes a balance by value x multiply; a multiply below 1 counts as spending. The caller asks the wallet
// first whether the player can pay; a debit that would still take the balance below 0 changes nothing and
// answers false. Cards and stones have keys of their own, and are ignored.
bool AddMoney(GameCurrencyType type, int value, int multiply = 1);
bool AddMoney(GameCurrency delta, int multiply = 1);
bool SubtractMoney(GameCurrencyType type, int value);
bool SubtractMoney(GameCurrency delta);
int GetMoneyWithType(GameCurrencyType type);

// The level up to which energy regenerates.
int maxEnergy();
// Plans the reminder that the selected plane can be upgraded, or calls it off.
void CheckNotiUpgrade();

// ---- Planes and pets, in the order of the database

const std::vector<PlaneSpec>& playerPlaneDataList();
void UpdatePlayerPlane(int index, int level, PlayerPlaneState state, bool unlockSkill);
int GetUniqueCard(int plane);
void SetUniqueCard(int plane, int value);
// The level at which the plane last evolved, or -1.
int GetLevelEvolve(int plane);
void SetLevelEvolve(int plane, int value);
// The plane's skill tier. A tier beyond the last is not stored.
int GetIndexSkill(int plane);
void SetIndexSkill(int plane, int value);
void UpdatedataIndexSkill(int plane, int level);

const std::vector<PlaneSpec>& petDataList();
void UpdatePet(int index, int level, PlayerPlaneState state);

// ---- Devices. Code that serves both kinds uses DeviceInventory::Of(type).

using Devices = std::vector<std::shared_ptr<PlaneDeviceSpec>>;

const DeviceDictionary& playerEquipmentDict();
void AddEquipment(const Devices& devices);
void RemoveEquipments(const std::vector<int>& keys);
void FusionEquipment(int key, std::shared_ptr<PlaneDeviceSpec> device, const std::vector<int>& consumed);
void UseEquipment(int plane, const std::vector<int>& keys);
std::vector<int> GetPlaneEquipment(int plane);

const DeviceDictionary& playerSubWeaponDict();
void AddSubWeapon(const Devices& devices);
void RemoveSubWeapons(const std::vector<int>& keys);
void FusionSubWeapon(int key, std::shared_ptr<PlaneDeviceSpec> device, const std::vector<int>& consumed);
void UseSubWeapon(int plane, const std::vector<int>& keys);
std::vector<int> GetPlaneSubWeapon(int plane);

// For developers: setting one of these to n opens n boxes.
extern const RuledKey<int> playerCommonBox, playerUncommonBox, playerRareBox, playerEpicBox, playerLegendBox;

// ---- The campaign

inline constexpr int kLevelsPerMapBoss = 5;

// The levels below `playerMaxLevel`, and that one too once it has been played in this run.
const std::vector<PlayerLevelData>& playerLevelDataList();
// A copy of a level's result; all zeros when it has none.
PlayerLevelData LevelRecord(int index);
// Stores a win in the selected difficulty. True for a new best score or a first result.
bool UpdatePlayerLevelData(int score, int star, int index, const MissionFlags& missionPassed);
void IncreasePlayerLevelLoseCount(int index, int difficulty);
// Zeroes a level's stored result; the list above is left as it is.
void DeleteLevelData(int level);

double PlayerTotalScore();
double PlayerTotalScoreInDifficult(int difficulty);
int PlayerTotalStar();
int PlayerTotalStarInDifficult(int difficulty);

// Whether a level may be played. `starRequired` becomes the number of stars that are missing, or else -1.
bool isLevelAvailable(int index, int& starRequired);
bool isLevelAvailable(int index);

int GetplayerMaxLevelWithDifficult(int difficulty);
// Adds one.
void SetplayerMaxLevelWithDifficult(int difficulty);
void SetplayerMaxLevelWithDifficult(int difficulty, int stage);
int GetFailedStageX(int level, int difficulty);
// Adds one.
void SetFailedStageX(int level, int difficulty);
// Marks the boss of that level number as beaten, and recounts "ClearMapBoss".
void SetClearMapBoss(int levelNumber);

// ---- Videos, packs and offers

double GetLastTimeWatchVideoShop(ShopVideoType type);
// Stamps the present.
void SetLastTimeWatchVideoShop(ShopVideoType type);
int GetTimesWatchVideoShop(ShopVideoType type);
// A value of -1 adds one.
void SetTimesWatchVideoShop(ShopVideoType type, int value = -1);

// The packs that pay daily for 30 days. For any other pack these do nothing, and answer -1.
void SetTimeBuyPack30(IAPPackName pack);
double GetTimeBuyPack(IAPPackName pack);
void AddTimesCountTakeReward(IAPPackName pack);
// -1 also before the pack's start and after its last day.
int GetTimesCountTakeReward(IAPPackName pack);

// How often the pack with that identifier was granted. The setter adds one.
int GetNumberIapPakage(std::string_view product);
void SetNumberIapPakage(std::string_view product);

// As "02 March 2026 01:05:09 PM"; the present when the offer was never shown.
std::string GetTimeSuggestPackage(std::string_view offer);
void SetTimeSuggestPackage(std::string_view offer, std::string_view time);
// When the offer was last shown, by the device's clock and never later than it; nothing when it was never
// shown or its text does not read back, as after a change of the device's language.
std::optional<double> GetTimeSuggestPackageStamp(std::string_view offer);
int GetInLevelSuggest(std::string_view offer);
void SetInLevelSuggest(std::string_view offer, int level);
int GetNumberSuggestInDay(std::string_view offer);
void SetNumberSuggestInDay(std::string_view offer, int count);
int GetNumberAllSuggestInDay();
void SetNumberAllSuggestInDay(int count);

// A daily login gift is waiting.
bool isDailyGiftNotify();

}  // namespace qm::PlayerPrefsManager
