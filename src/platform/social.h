#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "platform/event_log.h"
#include "platform/http.h"

namespace qm {
class Source;
}

// The social network. Its stand-in knows one account, "socialAccount" in the settings, and that account's
// "socialFriends". Every answer comes in a later frame; what would be posted goes to the event log.
namespace qm::Social {

struct AccessToken {
    std::string userId;
    std::string text;  // A secret: never log it.
    std::vector<std::string> permissions;
};

// The answer to any request; each kind fills in what it has.
struct Result {
    std::string error = {};  // Empty on success.
    bool cancelled = false;
    std::string body = {};                     // Of a graph request: JSON.
    std::vector<std::string> recipients = {};  // Of an app request.
    std::string postId = {};                   // Of a share.
};
using Done = Callback<const Result&>;

// `onCovered` hears when the network's own screens hide the game and leave it again; the stand-in has none.
void Initialize(Action done = {}, Callback<bool> onCovered = {});
bool IsInitialized();
void ActivateApp();
void LogAppEvent(std::string_view name, const EventParameters& parameters = {});

// Permissions add up over logins. A login lasts across runs, until LogOut.
void LogIn(std::vector<std::string> permissions, Done done);
void LogOut();
// Empty while nobody is logged in.
const std::optional<AccessToken>& Token();
bool IsLoggedIn();

// A text, or with a `fileName` the bytes of a file.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName = {};
};
// Knows /me, /me/friends and /me/invitable_friends (paged by "limit" and "after"), /app/scores, and posts to
// /me/scores and /me/photos. The user's id may stand for "me".
void Graph(std::string_view path, HttpMethod method, Done done, const std::vector<FormField>& form = {});

struct Invitation {
    std::string message;
    std::vector<std::string> recipients =
        {};  // With none the player chooses; the stand-in takes every friend.
    std::string title = {};
    std::string data = {};
};
void AppRequest(const Invitation& invitation, Done done);

struct Post {
    std::string link;
    std::string linkName = {};
    std::string caption = {};
    std::string description = {};
    std::string picture = {};
};
void Share(const Post& post, Done done);

// Makes the next request answer this in place of succeeding, to try a cancelled login or a refusal.
void OverrideNextResult(Result result);

// Reads the account or friends of the settings as the network will, raising a ContentError that names the
// place of what is wrong; other settings pass.
void CheckSetting(std::string_view name, const Source& value);

}  // namespace qm::Social
