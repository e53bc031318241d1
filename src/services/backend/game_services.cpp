#include "services/backend/game_services.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/strings.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/device_bridges.h"
#include "platform/integrity.h"
#include "platform/settings.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

using namespace RestAPIConstant;
using namespace VexmoorPlayerPrefs;

constexpr double kRegistrationPatienceSeconds = 3;
constexpr int kCorruptCopy = 500;
constexpr int kNoAnswer = 0;

struct Registration {
    void Read(const Source& source) {
        playerId = source.Member("playerId").Int();
        deviceId = source.Member("deviceId").Text();
        name = source.Member("name").As<std::optional<std::string>>().value_or("");
    }

    int playerId = kNoPlayer;
    std::string deviceId;
    std::string name;
};

// What marks the answer to a request that the backend has carried out already.
constexpr char kRepeat[] = "repeat";

struct ReferralClaim {
    void Describe(Fields& fields) {
        fields.Require("claimedCount", claimedCount);
        fields.Add(kRepeat, repeat);
    }

    int claimedCount = 0;
    bool repeat = false;
};

struct RepeatMark {
    void Describe(Fields& fields) { fields.Add(kRepeat, repeat); }

    bool repeat = false;
};

// A referral report that was sent, whose answer has not been had.
struct ReferralOnRecord {
    void Describe(Fields& fields) {
        fields.Require("targetPlayerId", targetPlayerId);
        fields.Require("referralPlayerId", referralPlayerId);
        fields.Require("referralEventId", referralEventId);
    }

    int targetPlayerId = kNoPlayer;
    int referralPlayerId = 0;
    int referralEventId = 0;
};

// A claim of the referrals' rewards that was sent, whose answer has not been had. The backend knows it again
// by its id.
struct ReferralClaimOnRecord {
    void Describe(Fields& fields) {
        fields.Require("playerId", playerId);
        fields.Require("referralEventId", referralEventId);
        fields.Require("claimCount", claimCount);
        fields.Require("claimId", claimId);
    }

    int playerId = kNoPlayer;
    int referralEventId = 0;
    int claimCount = 0;
    std::string claimId;
};

// What was not written by this game, or names no one, is dropped.
template <class Record>
std::optional<Record> KeptOpen(const TextKey& key, bool (*isSound)(const Record&)) {
    const std::optional<std::string> text = key();
    if (!text) return std::nullopt;
    const std::optional<Record> record = FromJsonText<Record>(*text);
    if (record && isSound(*record)) return record;
    key.Delete();
    return std::nullopt;
}

std::optional<ReferralOnRecord> ReferralKeptOpen() {
    return KeptOpen<ReferralOnRecord>(ReferralToSettle, [](const ReferralOnRecord& r) {
        return r.targetPlayerId >= 0 && r.referralPlayerId != r.targetPlayerId;
    });
}

std::optional<ReferralClaimOnRecord> ReferralClaimKeptOpen() {
    return KeptOpen<ReferralClaimOnRecord>(ReferralClaimToSettle, [](const ReferralClaimOnRecord& r) {
        return r.playerId >= 0 && r.claimCount > 0 && !IsBlank(r.claimId);
    });
}

// The account's copy as the backend answers it. `{}` is the one answer that says that there is none yet;
// any other must carry both the digest and the text, or it does not read.
struct CloudCopy {
    void Read(const Source& source) {
        bool isEmpty = true;
        source.ForEachMember([&](const std::string&, const Source&) { isEmpty = false; });
        if (isEmpty) return;
        hash = source.Member("hash").Text();
        data = source.Member("data").Text();
    }

    std::string hash;
    std::optional<std::string> data;
};

// What the worker made of an answer to a cloud load: whether it read and its digest matched, and, if it held a
// copy, what the caller's reader made of the copy's text. That is never empty for a copy.
struct CheckedCopy {
    bool sound = false;
    std::shared_ptr<const DecodedBody> made;
};

// A player id and the name that its backend had before a rename whose fate is open. What was not written
// by this game, or names no one, is dropped, since no backend would take it back.
struct NameOnRecord {
    void Describe(Fields& fields) {
        fields.Require("playerId", playerId);
        fields.Require("name", name);
    }

    int playerId = kNoPlayer;
    std::string name;
};

std::optional<NameOnRecord> NameOnRecordToPutBack() {
    return KeptOpen<NameOnRecord>(NameToPutBack, [](const NameOnRecord& r) {
        return r.playerId >= 0 && !IsBlank(r.name);
    });
}

// A blank name is not kept: no backend takes one.
void KeepNameToPutBack(int playerId, const std::string& name) {
    if (!IsBlank(name)) NameToPutBack.Set(ToJsonText(NameOnRecord{playerId, name}));
}

}  // namespace

// A player id and a gift code that it sent, whose answer has not been had.
struct GiftCodeOnRecord {
    void Describe(Fields& fields) {
        fields.Require("playerId", playerId);
        fields.Require("code", code);
    }

    int playerId = kNoPlayer;
    std::string code;
};

namespace {

std::optional<GiftCodeOnRecord> GiftCodeKeptOpen() {
    return KeptOpen<GiftCodeOnRecord>(GiftCodeToSettle, [](const GiftCodeOnRecord& r) { return r.playerId >= 0; });
}

// Codes are told apart by their letters, in any case, and not by the spaces around them.
bool IsSameCode(std::string_view a, std::string_view b) {
    return ToUpperInvariant(Trim(a)) == ToUpperInvariant(Trim(b));
}

// Not from the game's random source: two installations with one seed must still differ.
std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return guid;
}

std::string CloudDigest(std::string_view data) {
    return Integrity::CloudCopyDigest(PlayerId(), data);
}

std::string BoardPath(int leaderboardId, std::string_view rest) {
    return fmt::format("{}/{}/{}", API_LEADERBOARDS, leaderboardId, rest);
}

const char* SuffixOf(LeaderboardView view) {
    if (view == LeaderboardView::Friend) return "/friends";
    return view == LeaderboardView::Country ? "/country" : "";
}

// For requests whose answer is only a status. `onSuccess` runs before the caller hears.
void Post(std::string_view path, const JsonBody& body, GameServices::Done callback,
          std::function<void()> onSuccess = {}) {
    const auto finish = [callback, onSuccess](const RestReply& reply) {
        if (reply.ok() && onSuccess) onSuccess();
        callback(reply.ok());
    };
    RestClient::SendPostRequest(path, body.text(), {WholeRun(), finish});
}

template <class Record>
void Fetch(std::string_view path, const RestClient::Query& query, GameServices::Answer<Record> callback) {
    const auto finish = [callback](const RestReply& reply) { callback(reply.As<Record>()); };
    RestClient::SendGetRequest(path, query, {WholeRun(), finish}, RestClient::ReadAs<Record>());
}

}  // namespace

QM_REGISTER(GameServices);
QM_REGISTER(GameServicesI);

// ---- Identity

void GameServices::Initialize() {
    if (initialized || initializing) return;
    if (!FirstOpen.HasValue()) {
        isFirstOpen = true;
        FirstOpen.Set(Clock::LocalNow());
    }
    if (PlayerId() == kNoPlayer) {
        ReportPlayer();
        return;
    }
    initialized = true;
    Log::Info("game service ready");
    SettleOpenRename({});
    SettleOpenReferral();
}

bool GameServices::isReady() {
    const Ref<GameServices> services = Instance();
    return services && (services->initialized || services->hasReportToServer);
}

void GameServices::ReportPlayer() {
    initializing = true;
    if (const std::optional<std::string> id = OlvSysSDK::AdvertisingId()) AdvertisingId.Set(*id);

    const DeviceFacts& device = Device::Facts();
    JsonBody body;
    body.Add("advertisingId", AdvertisingId())
        .Add("name", PlayerName())
        .Add("dModel", device.model)
        .Add("dName", device.name)
        .Add("dIdentifier", device.identifier)
        .Add("dOs", device.operatingSystem)
        .Add("dCpuCount", device.processorCount)
        .Add("dMemory", device.memoryMegabytes)
        .Add("dLanguage", device.language.name)
        .Add("afid", AppsFlyerId());
    RestClient::SendPostRequest(API_PLAYERS, body.text(), {this, &GameServices::OnPlayerReported},
                                RestClient::ReadAs<Registration>());
    After(RealSeconds(kRegistrationPatienceSeconds), [this] { hasReportToServer = !initialized; });
}

void GameServices::OnPlayerReported(const RestReply& reply) {
    Log::Info("ReportPlayerTask {} {}", reply.statusCode, reply.message);
    initialized = true;
    initializing = false;
    // A login has overtaken the registration, and the account's identity is the one to keep.
    if (PlayerId() != kNoPlayer) return;

    if (const std::optional<Registration> player = reply.As<Registration>()) {
        PlayerId.Set(player->playerId);
        DeviceId.Set(player->deviceId);
        PlayerName.Set(player->name);
    } else {
        // This serves for the run; the next one registers again.
        if (PlayerIDLocal().value_or("").empty()) PlayerIDLocal.Set(NewGuid());
        DeviceId.Set(Device::Facts().identifier);
    }
    GameAnalytics::SetUserID(PlayerId() != kNoPlayer ? std::to_string(PlayerId())
                                                     : PlayerIDLocal().value_or(""));
    GameAnalytics::LogFirebaseUserProperty(AnalyticEventString::DEVICE_ID, DeviceId());
    GameAnalytics::LogFirebaseUserProperty(AnalyticEventString::AF_ID, AppsFlyerId());
}

void GameServices::RenamePlayer(std::string newName, Done callback) {
    if (sendingName) return callback(false);
    // A rename whose fate is still open is settled first, so that no answer can leave two of them open.
    if (NameOnRecordToPutBack()) {
        return SettleOpenRename({WholeRun(), [this, newName, callback](bool settled) {
                                     if (!settled) return callback(false);
                                     RenamePlayer(newName, callback);
                                 }});
    }
    // Kept before the request goes, so that a run that ends while it is out still settles it at the next
    // start.
    KeepNameToPutBack(PlayerId(), PlayerName().value_or(""));
    sendingName = true;
    const auto finish = [this, newName, callback](const RestReply& reply) {
        sendingName = false;
        if (reply.statusCode == kNoAnswer) {
            // The backend may have taken the name without the answer getting here: it is given the old one
            // back, and the rename has failed whether or not that gets through now.
            return SettleOpenRename({WholeRun(), [callback](bool) { callback(false); }});
        }
        NameToPutBack.Delete();
        if (reply.ok()) PlayerName.Set(newName);
        callback(reply.ok());
    };
    const JsonBody body = JsonBody().Add("playerId", PlayerId()).Add("name", newName);
    RestClient::SendPostRequest(API_PLAYER_NAME, body.text(), {WholeRun(), finish});
}

void GameServices::PutNameBack(std::string name) {
    if (!NameOnRecordToPutBack()) KeepNameToPutBack(PlayerId(), name);
    SettleOpenRename({});
}

void GameServices::SettleOpenRename(Done callback) {
    const std::optional<NameOnRecord> record = NameOnRecordToPutBack();
    if (!record) return callback(true);
    if (std::exchange(sendingName, true)) return callback(false);
    const auto finish = [this, record = *record, kept = NameToPutBack(), callback](const RestReply& reply) {
        sendingName = false;
        if (reply.ok()) {
            if (NameToPutBack() == kept) NameToPutBack.Delete();
            // A login meanwhile may have brought down the name that has now been taken back.
            if (PlayerId() == record.playerId) PlayerName.Set(record.name);
        }
        callback(reply.ok());
    };
    const JsonBody body = JsonBody().Add("playerId", record->playerId).Add("name", record->name);
    RestClient::SendPostRequest(API_PLAYER_NAME, body.text(), {WholeRun(), finish});
}

void GameServices::DoAfterInitialization() {
    ReportFCMToken();
    ReportReferral();
}

void GameServices::ReportFCMToken() {
    if (PlayerId() == kNoPlayer || DeviceId().empty() || FcmTokenReported() || FcmToken().empty()) return;
    JsonBody body;
    body.Add("playerId", PlayerId()).Add("fcmToken", FcmToken()).Add("deviceId", DeviceId());
    Post(API_PLAYER_FCM, body, {}, [] { FcmTokenReported.Set(true); });
}

// ---- Leaderboards

void GameServices::UpdateScore(const LeaderboardScore& entry, Done callback) {
    JsonBody body;
    body.Add("playerId", PlayerId()).Add("score", entry.score);
    if (!entry.metadata.empty()) body.AddJson("metadata", entry.metadata);
    if (entry.clazz) body.Add("class", entry.clazz);
    Post(BoardPath(entry.leaderboardId, "update"), body, callback);
}

void GameServices::AddScore(const LeaderboardScore& entry, Done callback) {
    JsonBody body;
    if (entry.clazz) body.Add("class", entry.clazz);
    if (!entry.metadata.empty()) body.AddJson("metadata", entry.metadata);
    body.Add("score", entry.score).Add("playerId", PlayerId());
    Post(BoardPath(entry.leaderboardId, "add"), body, callback);
}

void GameServices::FetchLeaderboard(const LeaderboardQuery& query, Answer<LeaderboardResponse> callback) {
    RestClient::Query pairs;
    if (query.countryCode) pairs["country"] = *query.countryCode;
    pairs["limit"] = std::to_string(query.limit);
    pairs["aboveCount"] = std::to_string(query.aboveCount);
    pairs[PARAM_PLAYER_ID] = std::to_string(PlayerId());
    if (query.clazz) pairs["class"] = std::to_string(*query.clazz);
    Fetch<LeaderboardResponse>(BoardPath(query.leaderboardId, "scopes/" + query.scope + SuffixOf(query.view)),
                               pairs, callback);
}

void GameServices::GetPeriodicallyLeaderboadInfo(int leaderboardId,
                                                 Answer<PeriodicallyLeaderboardInfo> callback) {
    Fetch<PeriodicallyLeaderboardInfo>(BoardPath(leaderboardId, "scopes/periodically/info"), {}, callback);
}

// ---- Referrals

void GameServices::SendDynamicLinkToServer() {
    JsonBody body;
    body.Add("dynamicLink", ReferralDynamicLink())
        .Add("playerId", PlayerId())
        .Add("referralEventId", referralSetup.referralEventId);
    Post(API_REFERRAL_SETUP, body, {}, [] { ReferralEventConfigured.Set(true); });
}

void GameServices::ReportReferral() {
    const std::optional<ReferralOnRecord> kept = ReferralKeptOpen();
    if (reportingReferral) return;
    // A report whose answer was lost goes again as it was, whatever link has been followed since.
    if (!kept && (!dynamicLinkInfo || ReferralReported() || PlayerId() == kNoPlayer)) return;
    const ReferralOnRecord record =
        kept ? *kept
             : ReferralOnRecord{PlayerId(), dynamicLinkInfo->referralPlayerId, dynamicLinkInfo->referralEventId};
    const std::string onRecord = ToJsonText(record);
    // Kept before the request goes, so that a run that ends while it is out still settles it at the next
    // start.
    if (!kept) ReferralToSettle.Set(onRecord);
    reportingReferral = true;
    JsonBody body;
    body.Add("referralEventId", record.referralEventId)
        .Add("targetPlayerId", record.targetPlayerId)
        .Add("referralPlayerId", record.referralPlayerId)
        .Add("advertisingId", AdvertisingId())
        .Add("deviceId", DeviceId())
        .Add("isFirstTime", isFirstOpen)
        .Add("hash", Integrity::ReferralDigest(AdvertisingId().value_or(""), record.referralEventId,
                                               record.referralPlayerId, DeviceId()));
    const auto finish = [this, onRecord, isKept = kept.has_value()](const RestReply& reply) {
        reportingReferral = false;
        // The backend may have counted the referral without the answer getting here: it stays kept.
        if (reply.statusCode == kNoAnswer) return;
        if (ReferralToSettle() == onRecord) ReferralToSettle.Delete();
        if (!reply.ok()) return;
        ReferralReported.Set(true);
        // A repeat is a referral that the backend had counted already: only the one that this game kept from
        // a lost answer has not been paid.
        const std::optional<RepeatMark> mark = reply.As<RepeatMark>();
        if (!(mark && mark->repeat) || isKept) SetPendingDynamicLinkReward(true);
    };
    RestClient::SendPostRequest(API_REFERRAL, body.text(), {this, finish}, RestClient::ReadAs<RepeatMark>());
}

void GameServices::SettleOpenReferral() {
    if (ReferralKeptOpen()) ReportReferral();
}

void GameServices::ClaimReferralReward(int claimCount, Callback<bool, int> callback) {
    if (std::exchange(claimingReferralReward, true)) return;
    const std::optional<ReferralClaimOnRecord> kept = ReferralClaimKeptOpen();
    // A claim whose answer was lost goes first, and as it was: the backend may have counted it.
    const ReferralClaimOnRecord record =
        kept ? *kept : ReferralClaimOnRecord{PlayerId(), referralSetup.referralEventId, claimCount, NewGuid()};
    const std::string onRecord = ToJsonText(record);
    if (!kept) ReferralClaimToSettle.Set(onRecord);
    JsonBody body;
    body.Add("playerId", record.playerId)
        .Add("referralEventId", record.referralEventId)
        .Add("claimCount", record.claimCount)
        .Add("claimId", record.claimId);
    const auto finish = [onRecord, isKept = kept.has_value(), asked = record.claimCount,
                         callback](const RestReply& reply) {
        const std::optional<ReferralClaim> claim = reply.As<ReferralClaim>();
        // Without an answer that reads, the backend may have counted the claim: it stays kept.
        if (reply.statusCode == kNoAnswer || (reply.ok() && !claim)) return callback(false, 0);
        if (ReferralClaimToSettle() == onRecord) ReferralClaimToSettle.Delete();
        // A repeat of a claim that this game did not keep was paid when it was first answered.
        if (!claim || (claim->repeat && !isKept)) return callback(false, 0);
        callback(true, std::clamp(claim->claimedCount, 0, asked));
    };
    RestClient::SendPostRequest(API_REFERRAL_REWARD, body.text(), {this, finish},
                                RestClient::ReadAs<ReferralClaim>());
}

std::optional<int> GameServices::OpenReferralClaim() const {
    const std::optional<ReferralClaimOnRecord> kept = ReferralClaimKeptOpen();
    return kept ? std::optional(kept->claimCount) : std::nullopt;
}

void GameServices::SetUnclaimedReferralCount(int count) {
    if (std::exchange(unclaimedReferralCount, count) != count) UnclaimedReferralCountChanged.Emit();
}

void GameServices::SetPendingDynamicLinkReward(bool pending) {
    if (std::exchange(pendingDynamicLinkReward, pending) != pending) PendingDynamicLinkRewardChanged.Emit();
}

// ---- The cloud copy

void GameServices::SaveGameData(int64_t clientTimestamp, const std::string& data, Done callback) {
    JsonBody body;
    body.Add(PARAM_PLAYER_ID, PlayerId())
        .Add(PARAM_DEVICE_ID, DeviceId())
        .Add(PARAM_LOGIN_TOKEN, LoginToken())
        .Add(PARAM_HASH, CloudDigest(data))
        .Add(PARAM_TIME_STAMP, clientTimestamp)
        .Add("data", data);
    Post(API_PLAYER_PROFILE, body, callback);
}

void GameServices::LoadGameData(CloudReader read, Callback<int, const std::shared_ptr<const DecodedBody>&> callback) {
    const auto finish = [callback](const RestReply& reply) {
        if (!reply.ok()) return callback(reply.statusCode, nullptr);
        const CheckedCopy* copy = reply.DecodedAs<CheckedCopy>();
        if (!copy || !copy->sound) return callback(kCorruptCopy, nullptr);
        callback(RestReply::kOk, copy->made);
    };
    // The digest covers a copy of megabytes, so it is taken with the reading, away from the main thread, from
    // what the main thread knows now.
    const auto check = [read = std::move(read), playerId = PlayerId(), salt = Settings::GetString("integritySalt"),
                        packageId = Settings::GetString("packageId")](std::string_view body) {
        const std::optional<CloudCopy> copy = FromJsonText<CloudCopy>(body);
        if (!copy) return CheckedCopy{};
        if (!copy->data) return CheckedCopy{.sound = true};
        if (copy->data->empty() || copy->hash != Integrity::CloudCopyDigest(playerId, *copy->data, salt, packageId))
            return CheckedCopy{};
        std::shared_ptr<const DecodedBody> made;
        try {
            if (read) made = read(*copy->data);
        } catch (const std::exception&) {
        }
        return CheckedCopy{.sound = true, .made = made ? made : std::make_shared<DecodedBody>()};
    };
    RestClient::SendGetRequest(
        API_PLAYER_PROFILE,
        {{PARAM_PLAYER_ID, std::to_string(PlayerId())}, {PARAM_LOGIN_TOKEN, LoginToken()}}, {this, finish},
        RestClient::Reader<CheckedCopy>(check));
}

// ---- Gift codes

namespace {

// The members of a redeemed code's rewards that the game reads, and the mark of a repeat. The reply is cut down to
// them as it is read, so that however wide it comes, the frame that credits it looks its rewards up in a handful
// of members.
constexpr std::string_view kGiftMembers[] = {"Gold", "Diamond",  "Energy",   "Stone", "LuckyTicket", "WorldBossTicket",
                                             "Item", "Mainship", "MainCard", "Pet",   "Gear",        kRepeat};

std::optional<Json> ReadGifts(std::string_view body) {
    std::optional<Json> gifts = TryParseJson(body);
    if (!gifts || !gifts->is_object() || gifts->size() <= std::size(kGiftMembers)) return gifts;
    Json kept = Json::object();
    for (auto member = gifts->begin(); member != gifts->end(); ++member) {
        const std::string& key = member.key();
        if (std::ranges::find(kGiftMembers, key) != std::end(kGiftMembers)) kept[key] = std::move(*member);
    }
    return kept;
}

}  // namespace

void GameServicesI::RedeemGiftcode(const std::string& code, Callback<const Json&> onComplete, Action onFail) {
    const std::optional<GiftCodeOnRecord> kept = GiftCodeKeptOpen();
    if (!kept) return Send({PlayerId(), code}, false, onComplete, onFail);
    // The kept code goes first. Once it is settled, a code other than it is sent as well.
    const bool isSame = IsSameCode(kept->code, code);
    const auto settled = [code, isSame, onComplete, onFail](const Json& gifts) {
        onComplete(gifts);
        if (!isSame) Instance()->RedeemGiftcode(code, onComplete, onFail);
    };
    const auto refused = [code, isSame, onComplete, onFail] {
        if (isSame || GiftCodeKeptOpen()) return onFail();
        Instance()->RedeemGiftcode(code, onComplete, onFail);
    };
    Send(*kept, true, {WholeRun(), settled}, {WholeRun(), refused});
}

void GameServicesI::SettleOpenGiftcode(Callback<const Json&> onGifts, GameServices::Done done) {
    const std::optional<GiftCodeOnRecord> kept = GiftCodeKeptOpen();
    if (!kept) return done(true);
    if (redeeming) return done(false);
    const auto granted = [onGifts, done](const Json& gifts) {
        onGifts(gifts);
        done(true);
    };
    Send(*kept, true, {WholeRun(), granted}, {WholeRun(), [done] { done(!GiftCodeKeptOpen()); }});
}

void GameServicesI::Send(const GiftCodeOnRecord& record, bool isKept, Callback<const Json&> onComplete,
                         Action onFail) {
    if (std::exchange(redeeming, true)) return onFail();
    const std::string onRecord = ToJsonText(record);
    // Kept before the request goes, so that a run that ends while it is out still settles it at the next
    // start.
    if (!isKept) GiftCodeToSettle.Set(onRecord);
    JsonBody body;
    body.Add("playerId", record.playerId).Add("code", record.code).Add("deviceId", DeviceId());
    const auto finish = [this, onRecord, isKept, onComplete, onFail](const RestReply& reply) {
        redeeming = false;
        std::optional<Json> gifts;
        if (reply.ok()) {
            // An empty body grants nothing; one that does not read as an object is no answer at all.
            const std::optional<Json>* read = reply.DecodedAs<std::optional<Json>>();
            if (read && *read && (*read)->is_object()) gifts = **read;
            if (reply.data.find_first_not_of(" \t\r\n") == std::string::npos) gifts = Json::object();
        }
        // Without an answer that reads, the backend may still have spent the code: it stays kept.
        if (reply.statusCode == kNoAnswer || (reply.ok() && !gifts)) return onFail();
        if (GiftCodeToSettle() == onRecord) GiftCodeToSettle.Delete();
        if (!gifts) return onFail();
        const auto repeat = gifts->find(kRepeat);
        const bool isRepeat = repeat != gifts->end() && *repeat == true;
        if (repeat != gifts->end()) gifts->erase(repeat);
        // A repeat is what a code already used answers: only the code that this game kept from a lost answer
        // has not had its gifts yet.
        if (isRepeat && !isKept) return onFail();
        onComplete(*gifts);
    };
    RestClient::SendPostRequest(API_REDEEM_GIFTCODE, body.text(), {this, finish},
                                RestClient::Reader<std::optional<Json>>(ReadGifts));
}

}  // namespace qm
