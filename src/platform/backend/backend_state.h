#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace qm {

struct BackendPlayer {
    void Describe(Fields& fields);

    std::string name;
    std::string authId;  // The social identity of the account; empty for a guest.
    std::string cloudData;
    std::string cloudHash;
    std::string loginTokenDigest;  // Of the token that the latest login issued; empty before any.
    std::vector<std::string> redeemedCodes;
    bool wasReferred = false;
    int referredBy = 0;  // The referrer's player id; 0 in a file from before it was kept.
    int unclaimedReferrals = 0;
    std::string lastClaimId;  // The latest claim of referrals that named itself, and what it was given.
    int lastClaimedCount = 0;
    float form = 0.5f;  // How well recent battles went, from 0 to 1.
};

struct BackendScore {
    void Describe(Fields& fields);

    int playerId = 0;
    int64_t score = 0;
    std::optional<int> clazz;
    std::string metadata;  // JSON text, or empty.
};

// Everything that the built-in backend remembers. Times are UTC stamps.
class BackendState {
public:
    // The layout that this build writes. A file without one was written before copies and tokens were
    // checked.
    static constexpr int kLayout = 1;

    // A damaged file is kept aside, and the backend starts afresh.
    static BackendState Load();
    // False when the disk refuses.
    bool Save() const;

    void Describe(Fields& fields);

    OrderedMap<int, BackendPlayer> players;
    std::vector<BackendScore> campaignBoard;
    std::vector<BackendScore> worldBossBoard;
    double weekEnd = 0;
    std::optional<double> resultsSeenAt;  // When the finished week's board was first fetched.
    int layout = 0;                       // 0 in a file from before copies and tokens were checked.

private:
    // Brings a file of an older layout up to this one.
    void Upgrade();
};

}  // namespace qm
