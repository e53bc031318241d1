#pragma once

#include <string>
#include <string_view>

// The digests by which the backend and the game know a cloud copy or a referral that the game made from one
// that somebody wrote by hand. Both mix in the `integritySalt` setting, which the backend shares.
namespace qm::Integrity {

// Tells the backend which kind of client this is; a cloud copy's digest covers it.
inline constexpr char kPlatformCode[] = "1";

// Over the text of the copy as it is sent.
std::string CloudCopyDigest(int playerId, std::string_view data);
// The same under another salt than the setting's.
std::string CloudCopyDigest(int playerId, std::string_view data, std::string_view salt);
// The same with the package's id given too, for a thread that may not read the settings.
std::string CloudCopyDigest(int playerId, std::string_view data, std::string_view salt, std::string_view packageId);
std::string ReferralDigest(std::string_view advertisingId, int referralEventId, int referralPlayerId,
                           std::string_view deviceId);

}  // namespace qm::Integrity
