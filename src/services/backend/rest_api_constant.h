// The backend's paths; docs/backend.md says what each takes and answers.
#pragma once

namespace qm::RestAPIConstant {

// Paths hold no host. RestClient::SendRequest appends them directly to the domain, from which it
// has removed a trailing slash, so the leading slash here is what separates the two.
inline constexpr char API_PLAYERS[] = "/v3/games/players";
inline constexpr char API_PLAYER_FCM[] = "/v3/games/players/fcm";
inline constexpr char API_PLAYER_NAME[] = "/v3/games/players/name";
inline constexpr char API_REFERRAL[] = "/v3/games/referral";
inline constexpr char API_REFERRAL_SETUP[] = "/v3/games/referral/setup";
inline constexpr char API_REFERRAL_REWARD[] = "/v3/games/referral/reward";
inline constexpr char API_LEADERBOARDS[] = "/v3/games/leaderboards";
inline constexpr char API_SOCIAL_LOGOUT[] = "/v3/games/facebook/logout";
inline constexpr char API_REDEEM_GIFTCODE[] = "/v3/games/giftcodes/redeem";
inline constexpr char API_EVENTS[] = "/v3/games/events";
inline constexpr char API_SKILL_RATING[] = "/v3/analytics/playerskillrating";
// The API version is part of each constant: the paths above are under /v3, those from here on
// under /v4. One path can therefore move to another version without affecting the rest.
inline constexpr char API_LOGIN[] = "/v4/games/services/login";
inline constexpr char API_LOGOUT[] = "/v4/games/services/logout";
inline constexpr char API_PLAYER_PROFILE[] = "/v4/games/players/data";
inline constexpr char API_EVENT_FIREBASE_LIST[] = "/v4/games/services/eventlist";
inline constexpr char API_ADS_CONFIG[] = "/v4/games/services/remoteconfig";
inline constexpr char API_AUDIENCE[] = "/v4/games/players/audiencewelfare";

// These fit as keys of a RestClient::Query or as names for JsonBody::Add. Either way the spelling
// here goes into the request, so it has to match what the backend expects.
inline constexpr char PARAM_PLAYER_ID[] = "playerId";
inline constexpr char PARAM_LOGIN_TOKEN[] = "loginToken";
inline constexpr char PARAM_APP_VERSION[] = "appVersion";
inline constexpr char PARAM_TEST[] = "test";
inline constexpr char PARAM_DEVICE_ID[] = "deviceId";
inline constexpr char PARAM_AVA_URL[] = "avatarUrl";
inline constexpr char PARAM_NAME[] = "name";
inline constexpr char PARAM_HASH[] = "hash";
inline constexpr char PARAM_TIME_STAMP[] = "clientTimestamp";

}  // namespace qm::RestAPIConstant
