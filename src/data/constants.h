// Names and numbers that the whole game shares.
#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/routine.h"

namespace qm::Constants {

// The elements are char pointers, so == between an element and another pointer compares addresses.
// Compare them through std::string or std::string_view.
inline constexpr std::array SUPPORTED_LANGUAGES{"English",    "Vietnamese", "Arabic",  "Chinese",  "French",
                                                "German",     "Indonesian", "Italian", "Japanese", "Korean",
                                                "Portuguese", "Russian",    "Spanish", "Thai",     "Turkish"};

// Scenes.
inline constexpr char SCENE_TEST[] = "Test";
inline constexpr char SCENE_MENU[] = "Menu";
inline constexpr char SCENE_MAIN_PLAY[] = "MainPlay";
inline constexpr char SCENE_ENDLESS[] = "Endless";
inline constexpr char SCENE_TRY_OUT[] = "TryOut";
inline constexpr char SCENE_TUTORIAL[] = "Tutorial";
// Code uses the name as spelled here, while the scene itself goes by the value.
inline constexpr char SCENE_WOLRD_BOSS[] = "WorldBoss";

// Animator parameters.
inline constexpr char kAnimParamFire[] = "fire";
// These texts must match the parameter names in the animators exactly, case included, and the
// compiler cannot check that they do.
inline constexpr char kAnimParamUseSkill[] = "useSkill";
inline constexpr char kAnimParamHit[] = "hit";
inline constexpr char kAnimParamDie[] = "die";
inline constexpr char kAnimParamPose[] = "pose";
inline constexpr char kAnimParamSwitch[] = "switch";
inline constexpr char kAnimParamActivate[] = "activate";
inline constexpr char kAnimParamWarningEnd[] = "warningEnd";
inline constexpr char kAnimParamUpgrade[] = "upgrade";
inline constexpr char kAnimParamOpen[] = "open";
inline constexpr char kAnimParamAttack[] = "attack";
inline constexpr char kAnimParamPresent[] = "present";
// A parameter of its own, as is attack2. Neither stands for "attack" above.
inline constexpr char kAnimParamAttack1[] = "attack1";
inline constexpr char kAnimParamAttack2[] = "attack2";

// Tags.
inline constexpr char kTagPlayerBulletHitable[] = "PlayerBulletHitable";
// Some tags begin with another whole tag: "PlayerBulletHitable" starts with "PlayerBullet", which
// starts with "Player". Compare complete tags, not their beginnings.
inline constexpr char kTagPlayerBullet[] = "PlayerBullet";
inline constexpr char kTagPlayer[] = "Player";
inline constexpr char kTagOnlinePlayer[] = "OnlinePlayer";
inline constexpr char kTagAI[] = "AI";
inline constexpr char kTagShield[] = "Shield";
inline constexpr char kTagItem[] = "Item";
inline constexpr char kTagEnemyBulletHitable[] = "EnemyBulletHitable";
inline constexpr char kTagEnemyBullet[] = "EnemyBullet";
inline constexpr char kTagEnemy[] = "Enemy";
inline constexpr char kTagPet[] = "Pet";
inline constexpr char kTagObjectMap[] = "ObjectMap";

// Physics layers.
inline constexpr int kLayerEnemy = 8;
// These are layer numbers, not bit masks: the mask for layer 9 would be 1 << 9, which is 512. The
// numbers 10 to 12, 19 and 22 have no name here.
inline constexpr int kLayerPlayer = 9;
inline constexpr int kLayerEnemyBulletHitable = 13;
inline constexpr int kLayerPlayerBulletHitable = 14;
inline constexpr int kLayerEnemyBullet = 15;
inline constexpr int kLayerPlayerBullet = 16;
inline constexpr int kLayerEnemySensor = 17;
inline constexpr int kLayerPlayerSensor = 18;
inline constexpr int kLayerPlayerShield = 20;
inline constexpr int kLayerAIItemHole = 21;
inline constexpr int kLayerHarmless = 23;  // Touches nothing.

// A gun with this delay is held: it never fires by itself.
inline constexpr float defaultDelayBulletSpawnerUnfire = -10;

inline constexpr char MAIN_TEX[] = "_MainTex";

// Named placeholders of localized texts.
inline constexpr char kLocalizeAchiveValue[] = "ACHIVE_VALUE";
// A localized text must contain the value, NUMBER, and not the constant's name.
inline constexpr char kLocalizeAchiveTitleValue[] = "NUMBER";
inline constexpr char kLocalizeStar[] = "STAR";
inline constexpr char kLocalizeSeconds[] = "SECONDS";

// Limits.
inline constexpr int NAME_LIMIT = 15;       // characters
inline constexpr int premiumDuration = 30;  // days
// Seven separate limits that share the value 25, so one pet's level can change without touching
// the others.
inline constexpr int pet1UnlockSkillLevel = 25, pet2UnlockSkillLevel = 25, pet3UnlockSkillLevel = 25,
                     pet4UnlockSkillLevel = 25, pet5UnlockSkillLevel = 25, pet6UnlockSkillLevel = 25,
                     pet7UnlockSkillLevel = 25;

// Android goes by a whole number, but the iOS minimum is dotted text that has to be compared part
// by part: as plain text, "2.0.10" sorts before "2.0.6".
inline constexpr int ANDROID_MINIMUM_VERSION = 63;
inline constexpr char IOS_MINIMUM_VERSION[] = "2.0.6";
inline constexpr int REFERRAL_EVENT_ID = 231131;

// Addresses, which come from the settings. They are empty unless the installation names them.
std::string REFERRAL_BASE_DOMAIN();
// Functions rather than constants, since the settings are read at run time. Each call returns a
// new string, so a pointer taken from c_str() on the result is dead once the statement ends,
// unless the string is kept.
std::string REFERRAL_DOMAIN();
std::string GAME_URL();
std::string FANPAGE_URL();
std::string GROUP_FB();

// Pieces of stored keys.
inline constexpr char specialPackFirstRuleKey[] = "_firstRule";
// Values already saved sit under keys built from these pieces. Changing a piece makes the game
// look under a new key and lose sight of the old value.
inline constexpr char specialPackSecondRuleKey[] = "_secondRule";
inline constexpr char specialPackStartCountDownKey[] = "_countDownTime";
inline constexpr char specialPackHasBoughtKey[] = "_hasBought";
inline constexpr char goldKeyVideoShop[] = "shop_gold";
inline constexpr char gemKeyVideoShop[] = "shop_gem";
inline constexpr char cardKeyVideoShop[] = "shop_card";
inline constexpr char boxKeyVideoShop[] = "shop_box";
inline constexpr char lastTimeView[] = "last_time_watch_video_";
inline constexpr char watchTimesCount[] = "watch_times_video_";
inline constexpr char checkBool[] = "check_bool_";
inline constexpr char noelEventItem[] = "noel_item_";
inline constexpr char noelEventPackLimit[] = "noel_limit_times_pack_";

// Places within the data folder, as DataFiles takes them.
inline constexpr char dataGameConditionsDirectory[] = "0a9048523/2648598679";
inline constexpr char dataGameGrapph[] = "Graph/Data";
inline constexpr char dataSpecialEventDirectory[] = "0a9042452/4543623424";

// Const, not constexpr, so Seconds need not be computable at compile time.
inline const Wait wait1Sec = Seconds(1);
inline const Wait wait5Sec = Seconds(5);

// The screen's width at a height of 1920.
float screenWidth();

// Both colors are white and differ in alpha alone, so as a tint this one fades a picture without
// shifting its hue.
inline constexpr Color colorDisable{1, 1, 1, 0.5f};
inline constexpr Color colorEnable{1, 1, 1, 1};

// How the windows of events are written.
inline constexpr char timeEventFormat[] = "yyyy-MM-dd HH:mm:ss zzzz";

}  // namespace qm::Constants

namespace qm::CommonConstants {

// What separates the two ends of a wave's laser link.
inline constexpr std::array ColonArray{","};
// The character, not the number 0. Subtracting it from a digit character gives the digit's value:
// '7' - '0' is 7.
inline constexpr char ZeroChar = '0';

}  // namespace qm::CommonConstants
