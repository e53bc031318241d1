#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/json.h"
#include "platform/http.h"
#include "services/backend/leaderboard_records.h"

namespace qm {

struct RestReply;

// The referral that brought this installation.
struct DynamicLinkInfo {
    int referralPlayerId = 0;
    int referralEventId = 0;
};

// What the backend needs to know to make referral links.
struct ReferralSetupInfo {
    int referralEventId = 0;
    std::string baseDomain = {};
    std::string referralDomain = {};
    int androidMinimumVersion = 0;
    std::string appleStoreId = {};
    std::string iosMinimumVersion = {};
};

// The backend's services for a player: registration, names, referrals, leaderboards and the cloud copy. An
// answer takes effect whether or not the caller is still there to hear of it; a failure changes nothing.
class GameServices : public Singleton<GameServices> {
public:
    using Done = Callback<bool>;
    // Empty on failure.
    template <class T>
    using Answer = Callback<const std::optional<T>&>;

    // Settles the player's identity, by registering if need be. Only the first call does anything.
    void Initialize();
    // The identity is settled, or the registration has been out for too long to wait for.
    static bool isReady();
    bool IsInitialized() const { return initialized; }
    bool IsInitializing() const { return initializing; }

    // Answers true once the backend has taken the name. A rename that gets no answer may still have been
    // made, so the backend is given back the name that it had before the rename is called failed.
    void RenamePlayer(std::string newName, Done callback);
    // Gives the backend back `name`, which it had before a rename that was not paid for. Until it has taken
    // it, the name is kept with the identity and sent again at each start.
    void PutNameBack(std::string name);
    // Sends the name that is to be put back, if there is one; answers true when no rename is left open.
    void SettleOpenRename(Done callback = {});
    void DoAfterInitialization();
    void ReportFCMToken();

    void UpdateScore(const LeaderboardScore& entry, Done callback);
    void AddScore(const LeaderboardScore& entry, Done callback);
    void FetchLeaderboard(const LeaderboardQuery& query, Answer<LeaderboardResponse> callback);
    void GetPeriodicallyLeaderboadInfo(int leaderboardId, Answer<PeriodicallyLeaderboardInfo> callback);

    void SetReferralSetupInfo(ReferralSetupInfo info) { referralSetup = std::move(info); }
    void SendDynamicLinkToServer();
    // A report that gets no answer may still have been counted, so it is kept and sent again, as it was, at
    // each start until an answer settles it. The backend answers a report that it has counted already as a
    // repeat, which is paid only when it is the one kept.
    void ReportReferral();
    // Sends the report that is kept from a lost answer, if there is one.
    void SettleOpenReferral();
    // Answers with the number claimed. A run has one claim: later calls are never answered. A claim that gets
    // no answer, or one that does not read, is kept and sent in place of the next one; the backend answers it
    // with what it gave the first time, as a repeat.
    void ClaimReferralReward(int claimCount, Callback<bool, int> callback);
    // The number that a kept claim asks for, while there is one.
    std::optional<int> OpenReferralClaim() const;
    int UnclaimedReferralCount() const { return unclaimedReferralCount; }
    void SetUnclaimedReferralCount(int count);
    bool PendingDynamicLinkReward() const { return pendingDynamicLinkReward; }
    void SetPendingDynamicLinkReward(bool pending);

    // `data` is the text of the cloud document.
    void SaveGameData(int64_t clientTimestamp, const std::string& data, Done callback);
    // Reads the text of a copy that its digest has sealed, on the worker that reads the answer: it may read
    // nothing else. What it makes is handed to the caller; if it throws or makes nothing, the caller gets an
    // empty DecodedBody.
    using CloudReader = std::function<std::shared_ptr<const DecodedBody>(std::string_view data)>;
    // Answers with a status and what `read` made of the document's text, which is never empty for a copy that
    // its digest sealed. 200 with nothing means that the account has no copy yet, which the backend says with
    // `{}` and nothing else: any other answer that does not read is a failure.
    void LoadGameData(CloudReader read, Callback<int, const std::shared_ptr<const DecodedBody>&> callback);

    std::optional<DynamicLinkInfo> dynamicLinkInfo;
    Signal<> UnclaimedReferralCountChanged;
    Signal<> PendingDynamicLinkRewardChanged;

private:
    void ReportPlayer();
    void OnPlayerReported(const RestReply& reply);

    bool initialized = false;
    bool initializing = false;
    bool hasReportToServer = false;
    bool isFirstOpen = false;
    bool reportingReferral = false;
    bool claimingReferralReward = false;
    bool sendingName = false;  // One name at a time, so that the backend takes them in the order sent.
    ReferralSetupInfo referralSetup;
    int unclaimedReferralCount = 0;
    bool pendingDynamicLinkReward = false;
};

struct GiftCodeOnRecord;

// The services that only this game has.
class GameServicesI : public Singleton<GameServicesI> {
public:
    // `onComplete` gets what the code grants. Bind it to WholeRun(): the code is spent, whoever is listening.
    // A redeem that gets no answer, or one that does not read, may have spent the code, so the code is kept
    // and settled before any other is sent; pressing the same code again is that settling.
    void RedeemGiftcode(const std::string& code, Callback<const Json&> onComplete, Action onFail);
    // Sends the kept code again, if there is one: the backend answers a code that this player has redeemed
    // already with its rewards once more, and `onGifts` gets them. `done` hears whether no code is left open.
    void SettleOpenGiftcode(Callback<const Json&> onGifts, GameServices::Done done = {});

private:
    // `isKept`: the code was kept from a send whose answer was lost, and a repeat grants its rewards.
    void Send(const GiftCodeOnRecord& record, bool isKept, Callback<const Json&> onComplete, Action onFail);

    bool redeeming = false;  // One code at a time, so that no two answers can grant a kept code twice.
};

}  // namespace qm
