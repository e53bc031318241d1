/*
 * Turns moments of campaign, endless, world boss, shop and session play into named events with
 * parameters. Send passes an event to the social network first and then to analytics; where the
 * two need different names or parameters, a function calls SendSocial and LogEventFirebase itself.
 * The stage events share the saved previous stage and difficulty, which a start or a skip rewrites
 * only after its own event has been built, and the furthest start is kept in run state. The skill
 * rating goes another way: it is posted to the backend as JSON, and the answer is stored as the
 * user class.
 */
#include "services/ads_analytics/analytics/game_analytics_i.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "platform/social.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {

// Ties each member to its key. The keys are the data's format, so a member can be renamed freely
// but its key cannot.
void ReviveStruct::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
    fields.Add("hpRatio", hpRatio);
}

namespace GameAnalyticsI {
namespace {

namespace Saved = PlayerPrefsManager;
using GameAnalytics::LogEventFirebase;
using GameAnalytics::LogFirebaseUserProperty;

// A currency that is not listed here has no user property, so SetUserPropertiesBalance passes over
// it without a word. To report another balance, add a row.
constexpr std::pair<GameCurrencyType, std::string_view> kBalanceProperties[] = {
    {GameCurrencyType::Gold, "current_golds"},
    {GameCurrencyType::Diamond, "current_gems"},
    {GameCurrencyType::Sock, "current_socks"},
};

// The furthest stage begun in this run, and its difficulty.
struct FurthestStart {
    // Stage comes first and difficulty second, because the pair is compared in that order.
    std::pair<int, int> reached{0, 0};
};

// The backend's answer to LogPlayerSkillRating, which reads nothing from it but this number.
struct Rating {
    int rating = 0;

    void Describe(Fields& fields) { fields.Require("rating", rating); }
};

// Two gates stand in the way: the network must be initialized, and LogEventFacebook has a flag of
// its own. An event that meets a closed gate is dropped for the social network, while analytics
// still gets its copy from the caller.
void SendSocial(std::string_view name, const EventParameters& parameters) {
    if (Social::IsInitialized()) GameAnalytics::LogEventFacebook(name, parameters);
}

// The usual way: the same event to the social network and to analytics.
void Send(std::string_view name, EventParameters parameters = {}) {
    // The social copy has to go first, since the move in the next step leaves `parameters` without
    // its contents.
    SendSocial(name, parameters);
    LogEventFirebase(name, std::move(parameters));
}

// For milestones that the social network should hear of even when the facade has not been opened to it.
void SendDirect(std::string_view name) {
    if (Social::IsInitialized()) Social::LogAppEvent(name);
    LogEventFirebase(name);
}

// Gives the index and the name with a space between. An index outside the list, or a plane without
// a prefab, still gives text: 99 in a list of 10 becomes "99 " with nothing after the space. The
// range is tested before the list is read, so a negative index does no harm.
std::string PlaneText(int planeIndex) {
    const std::vector<Ref<PlayerPlane>>& planes = DataManager::Instance().playerPlanes;
    const bool known = planeIndex >= 0 && planeIndex < Count(planes) && planes[planeIndex]->planePrefab;
    return fmt::format("{} {}", planeIndex, known ? planes[planeIndex]->planePrefab->name : "");
}

// What every event of a campaign stage begins with, followed by `more`.
EventParameters StageParameters(int stage, int difficult, int planeIndex, int planeLevel,
                                EventParameters more) {
    // The shared four go in at the front, so the order is the same for start, skip and finish. The
    // stored plane level counts from 0 and is reported from 1: a stored 4 goes out as 5.
    more.insert(more.begin(), {{"stage", stage},
                               {"difficult", difficult},
                               {"plane", PlaneText(planeIndex)},
                               {"plane_level", planeLevel + 1}});
    return more;
}

// Call this after the event has been sent. Called earlier, it would make the event name its own
// stage as the previous one.
void RememberStage(int stage, int difficult) {
    Saved::previousLevel.Set(stage);
    Saved::previousDifficulty.Set(difficult);
}

// Stage and difficulty become part of the event's name, so each pair is an event of its own; only
// the lose count travels as a parameter. Stage 12 with the prefix "replay_stage" gives
// "replay_stage_12_" and then the difficulty's name.
void SendByDifficulty(std::string_view prefix, int stage, int difficult, int loseCount) {
    Send(fmt::format("{}_{}_{}", prefix, stage, ToString(static_cast<LevelDifficult>(difficult))),
         {{"lose_count", loseCount}});
}

}  // namespace

void LogStartStage(int stage, int difficult, int planeIndex, int planeLevel) {
    Send("start_stage", StageParameters(stage, difficult, planeIndex, planeLevel,
                                        {{"previous_stage", Saved::previousLevel()},
                                         {"previous_difficult", Saved::previousDifficulty()},
                                         {"campaign_version", Saved::LastGamePlayBundleVersion()}}));
    RememberStage(stage, difficult);

    // A reference into run state, so the assignment below is remembered for the next start.
    std::pair<int, int>& furthest = RunState<FurthestStart>().reached;
    // Pairs compare by stage and then by difficulty. After (5, 1), a start at (5, 0) or (4, 2)
    // returns here, while (5, 2) and (6, 0) go on. The difficulty property can therefore fall, as
    // it does from 1 to 0 on reaching (6, 0).
    if (std::pair(stage, difficult) <= furthest) return;
    furthest = {stage, difficult};
    LogFirebaseUserProperty("level", stage);
    LogFirebaseUserProperty("difficult", difficult);
}

// A skipped stage becomes the previous one, just as a started one does, but it leaves the furthest
// start and its user properties alone.
void LogSkipStage(int stage, int difficult, int planeIndex, int planeLevel, int currentWave) {
    Send("skip_stage", StageParameters(stage, difficult, planeIndex, planeLevel,
                                       {{"previous_stage", Saved::previousLevel()},
                                        {"previous_difficult", Saved::previousDifficulty()},
                                        {"current_wave", currentWave},
                                        {"campaign_version", Saved::LastGamePlayBundleVersion()}}));
    RememberStage(stage, difficult);
}

// Reads the previous stage without changing it. LogStartStage has by then saved the stage it
// began, so after a start of stage 8 the finish event carries 8 as `previous_stage`, unless
// another start or skip came between.
void LogFinishStage(const StageFinish& finish) {
    Send("finish_stage", StageParameters(finish.stage, finish.difficult, finish.planeIndex, finish.planeLevel,
                                         {{"pass", finish.pass},
                                          {"star", finish.star},
                                          {"boss_killed", finish.bossKilled},
                                          {"lose_count", finish.loseCount},
                                          {"health_remain", finish.healthRemain},
                                          {"enemy_killed", finish.enemyCount},
                                          {"total_enemy", finish.totalEnemy},
                                          {"current_wave", finish.currentWave},
                                          {"previous_stage", Saved::previousLevel()},
                                          {"previous_difficult", Saved::previousDifficulty()},
                                          {"max_health", finish.maxHP},
                                          {"campaign_version", Saved::LastGamePlayBundleVersion()},
                                          {"count_hit_wave", finish.strCountHit},
                                          {"count_lose_health_wave", finish.strLoseDamge},
                                          {"count_revive_level", finish.revive},
                                          {"per_health_boss", finish.healthBoss},
                                          {"lose_health_player", finish.loseHealthPlayer}}));
    // Attribution hears of wins only; a lost battle ends with the event above.
    if (finish.pass) {
        GameAnalytics::LogEventAppsFlyer("af_level_achieved",
                                         {{"af_level", finish.stage}, {"diff", finish.difficult}});
    }
    // Runs after a loss as well as a win, and last, once the figures have been sent.
    GameData::Current().ResetParam();
}

// The caller decides that this is a first pass; nothing is checked here. On difficulty 0 two
// events go out, for stage 7 "pass_stage_7" and then the "first_pass_stage_7_" one; on other
// difficulties only the second.
void LogFirstTimePass(int stage, int difficult, int loseCount) {
    if (difficult == 0) Send(fmt::format("pass_stage_{}", stage));
    SendByDifficulty("first_pass_stage", stage, difficult, loseCount);
}

void LogReplayStage(int stage, int difficult, int loseCount) {
    // A replay without a loss sends nothing.
    if (loseCount != 0) SendByDifficulty("replay_stage", stage, difficult, loseCount);
}

void LogPlayerSkillRating(const SkillFigures& figures) {
    // JSON has no way to write NaN or infinity, which a division by zero can produce, so such a
    // figure is sent as 0.
    const float damageDealt = std::isfinite(figures.damageDealPercentage) ? figures.damageDealPercentage : 0;
    JsonBody body;
    body.Add("playerId", VexmoorPlayerPrefs::PlayerId())
        .Add("stage", figures.stage)
        .Add("pass", figures.pass)
        .Add("remainedHPpercentage", figures.remainedHPpercentage)
        .Add("damageTaken", figures.damageTaken)
        .Add("hitTaken", figures.hitTaken)
        .Add("damageDealPercentage", damageDealt)
        .Add("enemiesDefeatPercentage", figures.enemiesDefeatPercentage)
        .Add("bossDamageTakenPercentage", figures.bossDamageTakenPercentage)
        .Add("playerATK", figures.playerATK)
        .Add("playerHP", figures.playerHP);
    // Runs when the reply arrives and captures nothing, so it does not depend on `figures` still
    // existing. A reply that cannot be read as a Rating leaves the stored class as it was.
    const auto storeClass = [](const RestReply& reply) {
        if (const std::optional<Rating> answer = reply.As<Rating>()) GameData::UserClass.Set(answer->rating);
    };
    RestClient::SendPostRequest(RestAPIConstant::API_SKILL_RATING, body.text(), {WholeRun(), storeClass},
                                RestClient::ReadAs<Rating>());
}

void LogStartEndless() {
    Send("start_endless");
    // A stored score above 0 is the sign of an earlier run. A player whose runs all ended with 0
    // still counts as new.
    if (Saved::endlessScore() > 0) Send("replay_endless");
}

void LogFinishEndLess(int bigWave, int smallWave, int killCount, int planeIndex, int maxHP,
                      int healthRemain) {
    // The plane is the bare index here, not the index and name that stage events carry.
    EventParameters parameters{{"big_wave", bigWave},       {"small_wave", smallWave},
                               {"enemy_killed", killCount}, {"plane", planeIndex},
                               {"max_health", maxHP},       {"health_remain", healthRemain}};
    SendSocial("finish_endless", parameters);
    // Added only after the social network has had its copy, so the mode reaches analytics alone.
    parameters.insert(parameters.begin(), EventParameter{"mode", "endless"});
    LogEventFirebase("finish_endless", std::move(parameters));
}

void LogStartWorldBoss() {
    Send("start_world_boss");
}

void LogFinishWorldBoss(int planeIndex, int maxHP, int healthRemain, int deadTime) {
    Send("finish_world_boss", {{"plane", planeIndex},
                               {"max_health", maxHP},
                               {"health_remain", healthRemain},
                               {"duration_secs", deadTime}});
}

// Reports the kind of revive and its price; the share of health given back is not sent.
void LogEventRevive(const ReviveStruct& reviveData, int time, int campaign) {
    Send("user_revive", {{"type", ToString(reviveData.type)},
                         {"campaign", campaign},
                         {"value", reviveData.value},
                         {"time", time}});
}

void LogSkipTutorial(float time) {
    Send("skip_tutorial", {{"duration_secs", time}});
}

void LogEventContinueTutorial() {
    SendDirect("continue_tut");
}

// Lower case keeps one event per scene however the name is written: "Home" and "home" both give
// "scene_home".
void LogEventStartScene(std::string_view scene) {
    SendDirect("scene_" + ToLower(scene));
}

void LogEventStartDownloadAssetbundle() {
    SendDirect("start_download_asset");
}

void LogEventFinishDownloadAsset(int version) {
    Send("finish_download_asset", {{"version", version}});
}

void LogVersionCampaign(std::string_view versions) {
    Send("campaign_version", {{"version_value", versions}});
}

void LogEventApplicationPause() {
    SendDirect("application_pause");
}

void LogQuitGame() {
    // The stage is the number of entries in the saved level list, not the stage being played at
    // the moment of quitting.
    Send("quit_game", {{"stage", Count(Saved::playerLevelDataList())},
                       {"energy", Saved::GetMoneyWithType(GameCurrencyType::Energy)},
                       {"gold", Saved::gold()},
                       {"gem", Saved::diamond()}});
}

void LogLevelUpPlane(std::string_view itemName, int level) {
    Send("plane_level_up", {{"item_name", itemName}, {"level", level}});
}

void LogBuyPlane(std::string_view itemName, GameCurrencyType moneyType, int value) {
    // One purchase under two names. The list is const and not moved, because both calls read it.
    const EventParameters parameters{
        {"item_name", itemName}, {"virtual_currency_name", ToString(moneyType)}, {"value", value}};
    SendSocial("buy_plane", parameters);
    LogEventFirebase("spend_virtual_currency", parameters);
}

void LogGachaRowMaxIndex(int times) {
    Send("gacha_row_max_index", {{"times", times}});
}

void LogLoginDay(int day) {
    Send("login_day_count", {{"value", day}});
}

// The social network gets the source in lower case and analytics gets it as given. The value goes
// out as text to both, so it arrives as a string and not as a number.
void LogXmasAction(std::string_view type, int value) {
    SendSocial("event_action_xmas", {{"action_source", ToLower(type)}, {"value", ToText(value)}});
    LogEventFirebase("event_action_xmas", {{"action_source", type}, {"value", ToText(value)}});
}

void LogRewardClick(std::string_view screen, bool hasVideo, int levelIndex) {
    // `levelIndex` counts from 0 and is reported from 1, so 4 becomes 5. Without a stage, -1 must
    // go out unchanged, as adding 1 would turn it into a stage 0.
    const bool inStage = levelIndex != kNoStage;
    EventParameters parameters{
        {"screen_name", screen}, {"has_video", hasVideo}, {"stage", inStage ? levelIndex + 1 : kNoStage}};
    // The difficulty is the one now selected in the saved data, so it is added only for a click
    // that belongs to a stage.
    if (inStage) parameters.push_back({"difficult", Saved::selectedLevelDifficulty()});
    Send("reward_click", std::move(parameters));
}

void SetUserPropertiesBalance(GameCurrencyType type, int balance) {
    // Each currency stands once in the table, so at most one property is set.
    for (const auto& [currency, property] : kBalanceProperties) {
        if (currency == type) LogFirebaseUserProperty(property, balance);
    }
}

}  // namespace GameAnalyticsI
}  // namespace qm
