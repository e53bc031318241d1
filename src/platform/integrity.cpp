/*
 * Each digest is a SHA-256 over values joined in a fixed order, with the salt in two places. The
 * shorter CloudCopyDigest overloads fill in the salt and the package id from the settings and end
 * in the longest one.
 */
#include "platform/integrity.h"

#include <fmt/format.h>

#include "platform/settings.h"
#include "platform/sha256.h"

namespace qm::Integrity {

std::string CloudCopyDigest(int playerId, std::string_view data) {
    return CloudCopyDigest(playerId, data, Settings::GetString("integritySalt"));
}

std::string CloudCopyDigest(int playerId, std::string_view data, std::string_view salt) {
    return CloudCopyDigest(playerId, data, salt, Settings::GetString("packageId"));
}

std::string CloudCopyDigest(int playerId, std::string_view data, std::string_view salt, std::string_view packageId) {
    // Argument 0, the salt, opens and closes the text: salt S, player 7 and data D begin it with
    // S7D.
    return Sha256Hex(fmt::format("{0}{1}{2}{3}{4}{0}", salt, playerId, data, packageId, kPlatformCode));
}

std::string ReferralDigest(std::string_view advertisingId, int referralEventId, int referralPlayerId,
                           std::string_view deviceId) {
    return Sha256Hex(fmt::format("{0}{1}{2}{0}{3}{4}", Settings::GetString("integritySalt"), advertisingId,
                                 referralEventId, referralPlayerId, deviceId));
}

}  // namespace qm::Integrity
