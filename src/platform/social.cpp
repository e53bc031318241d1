/*
 * Plays the social network from an account and a friend list kept in the settings. Logins, graph
 * requests, invitations and shares all pass through Answer, which checks their preconditions and
 * runs them in a later frame, so a logout made in between counts. Graph cuts a path into an edge
 * and a query, and Read or Publish turns these into JSON. One Network object holds the state of
 * the run, while the permissions of a login also go to a data file, from which Initialize restores
 * them.
 */
#include "platform/social.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "platform/data_files.h"
#include "platform/device.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm::Social {
namespace {

constexpr std::string_view kService = "social";
// Holds the permissions of the login in force.
constexpr std::string_view kSessionFile = "social-session";
constexpr int kDefaultPageSize = 25;

struct Person {
    std::string id;
    std::string name;
    std::string picture;
    int score = 0;
    bool plays = false;  // One who does not can be invited.

    void Describe(Fields& fields) {
        fields.Require("id", id);
        fields.Require("name", name);
        fields.Add("picture", picture);
        fields.Add("score", score);
        fields.Add("plays", plays);
    }

    // A brace list made only of pairs that start with a string becomes a JSON object, so the
    // picture's address ends up under picture, data, url.
    Json Profile() const { return {{"id", id}, {"name", name}, {"picture", {{"data", {{"url", picture}}}}}}; }
    Json Score() const { return {{"score", score}, {"user", {{"id", id}, {"name", name}}}}; }
};

constexpr std::string_view kAccountSetting = "socialAccount";
constexpr std::string_view kFriendsSetting = "socialFriends";

// The settings passed the same reading when they were loaded.
template <class T>
T ReadSetting(std::string_view name) {
    return Source(Settings::Get(name), {.origin = "settings.json"}).Child(Settings::Get(name), name).As<T>();
}

struct Network {
    Person me = ReadSetting<Person>(kAccountSetting);
    // The views below hold indexes into this list and are taken once, so reordering friends or
    // changing a score or `plays` later would leave them stale.
    std::vector<Person> friends = ReadSetting<std::vector<Person>>(kFriendsSetting);
    // The list may be long, so each of its views is taken once, in the order of the list, and a page only
    // reads its own part of one.
    std::vector<std::size_t> playing = Listed(true);
    std::vector<std::size_t> invitable = Listed(false);
    // Members are initialized in the order of declaration: `friends` has to stand above the views,
    // and `playing` above this one, which sorts a copy of it.
    std::vector<std::size_t> playingByScore = ByScore(playing);
    bool initialized = false;
    std::optional<AccessToken> token;
    std::optional<Result> nextResult;

    std::vector<std::size_t> Listed(bool plays) const {
        std::vector<std::size_t> listed;
        for (std::size_t at = 0; at < friends.size(); ++at) {
            if (friends[at].plays == plays) listed.push_back(at);
        }
        return listed;
    }
    // Highest score first, with equals left in list order: scores 10, 30, 10 at indexes 0, 1, 2
    // give 1, 0, 2.
    std::vector<std::size_t> ByScore(std::vector<std::size_t> players) const {
        std::ranges::stable_sort(players, std::greater(), [this](std::size_t at) { return friends[at].score; });
        return players;
    }

    // Creates the token if there is none, even for an empty list, then adds what is missing: "b"
    // and "c" granted on top of "a" and "b" leave "a", "b", "c".
    void Grant(const std::vector<std::string>& permissions) {
        // Nothing checks the token of a local account, so it need be no secret.
        if (!token) token = {me.id, "local-token-" + me.id, {}};
        for (const std::string& permission : permissions) {
            if (std::ranges::count(token->permissions, permission) == 0)
                token->permissions.push_back(permission);
        }
    }
};

Network& TheNetwork() {
    return RunState<Network>();
}

// Nothing waives only the login; the network must still be started and the device reachable.
enum class Needs { Nothing, Login };

// Carries out a request in a later frame, whether or not anyone still waits for the answer.
void Answer(Needs needs, Done done, std::function<Result()> request) {
    const auto outcome = [needs, request = std::move(request)]() -> Result {
        // A forced result goes ahead of the checks and is cleared as it is taken, so one request
        // gets it, even offline. That request's own work is skipped: a login forced to succeed
        // grants nothing.
        if (std::optional<Result> forced = std::exchange(TheNetwork().nextResult, {})) return *forced;
        if (!IsInitialized()) return {.error = "The social network has not been started"};
        if (!Device::IsReachable()) return {.error = "No connection"};
        if (needs == Needs::Login && !IsLoggedIn()) return {.error = "Nobody is logged in"};
        return request();
    };
    Later({WholeRun(), [done = std::move(done), outcome] { done(outcome()); }});
}

// The first pair with the name decides, and if its value is no number the fallback is returned
// without looking further. Pairs that do not split into exactly two sides are passed over.
int QueryNumber(std::string_view query, std::string_view name, int fallback) {
    for (const std::string& pair : Split(query, '&')) {
        const std::vector<std::string> sides = Split(pair, '=');
        if (sides.size() == 2 && sides[0] == name) return ParseInt(sides[1]).value_or(fallback);
    }
    return fallback;
}

// A cursor is the number of friends that earlier pages have listed.
Json FriendsPage(bool playing, std::string_view query) {
    const Network& network = TheNetwork();
    const std::vector<std::size_t>& listed = playing ? network.playing : network.invitable;
    // Both numbers come from the caller, so the start is held within the list and the limit within
    // what is left. Of 60 friends, "after=50" with the default limit gives 50 to 60.
    const int first = std::clamp(QueryNumber(query, "after", 0), 0, Count(listed));
    const int last =
        first + std::clamp(QueryNumber(query, "limit", kDefaultPageSize), 0, Count(listed) - first);

    Json page{{"data", Json::array()}};
    for (int i = first; i < last; ++i) page["data"].push_back(network.friends[listed[i]].Profile());
    // A cursor is given only while more friends follow, so its absence marks the last page. With
    // 60 friends, the page from 25 ends at 50 and carries "50".
    if (last < Count(listed)) page["paging"]["cursors"]["after"] = ToText(last);
    page["summary"]["total_count"] = listed.size();
    return page;
}

// The player comes after the friends with as many points.
Json Scores() {
    const Network& network = TheNetwork();
    const Person& me = network.me;
    Json rows = Json::array();
    bool meListed = false;
    for (const std::size_t at : network.playingByScore) {
        const Person& player = network.friends[at];
        // The player's score can change during the run, so the place is found here rather than in
        // the sorted view. Friends with 30, 20 and 10 and a player with 20 give 30, 20, the
        // player, 10.
        if (!meListed && player.score < me.score) {
            rows.push_back(me.Score());
            meListed = true;
        }
        rows.push_back(player.Score());
    }
    // Reached when no friend has fewer points, or none plays.
    if (!meListed) rows.push_back(me.Score());
    return {{"data", rows}};
}

std::optional<Json> Read(std::string_view edge, std::string_view query) {
    if (edge == "me") return TheNetwork().me.Profile();
    if (edge == "me/friends") return FriendsPage(true, query);
    if (edge == "me/invitable_friends") return FriendsPage(false, query);
    if (edge == "app/scores") return Scores();
    return std::nullopt;
}

std::optional<Json> Publish(std::string_view edge, const std::vector<FormField>& form) {
    if (edge != "me/scores" && edge != "me/photos") return std::nullopt;
    EventParameters posted;
    for (const FormField& field : form) {
        // The new score replaces the old one even when it is lower, and text that is no number
        // counts as 0.
        if (field.name == "score") TheNetwork().me.score = ParseInt(field.value).value_or(0);
        // A file is logged by its name, which keeps its bytes out of the event log.
        posted.push_back({field.name, field.fileName.empty() ? field.value : field.fileName});
    }
    EventLog::Append(kService, edge, posted);
    return Json{{"success", true}};
}

// "/42/friends" is "me/friends" for the user 42.
std::string EdgeOf(std::string_view path) {
    // With empty parts dropped, "/me", "me" and "me/" are the same edge. Only the first step is
    // compared with the user's id.
    std::vector<std::string> steps = Split(path, '/', EmptyParts::Drop);
    if (!steps.empty() && steps.front() == TheNetwork().me.id) steps.front() = "me";
    return Join(steps, "/");
}

}  // namespace

void Initialize(Action done, Callback<bool> /*onCovered*/) {
    Later({WholeRun(), [done = std::move(done)] {
               TheNetwork().initialized = true;
               // The file's presence is what restores the login, even with no permissions in it.
               // This comes before `done`, so the callback already sees who is logged in.
               if (const std::optional<std::string> session = DataFiles::Read(kSessionFile))
                   TheNetwork().Grant(Split(*session, ',', EmptyParts::Drop));
               done();
           }});
}

bool IsInitialized() {
    return TheNetwork().initialized;
}

void ActivateApp() {
    LogAppEvent("activate_app");
}

void LogAppEvent(std::string_view name, const EventParameters& parameters) {
    EventLog::Append(kService, name, parameters);
}

void LogIn(std::vector<std::string> permissions, Done done) {
    Answer(Needs::Nothing, std::move(done), [permissions = std::move(permissions)] {
        TheNetwork().Grant(permissions);
        // Writes the merged permissions rather than just the new ones. Grant has made sure that
        // there is a token to read. Initialize splits the text at commas, so a permission must not
        // contain one.
        DataFiles::Write(kSessionFile, Join(Token()->permissions, ","));
        return Result{};
    });
}

// Takes effect at once, so requests still waiting that need a login will fail. Without the file,
// the next Initialize restores nobody.
void LogOut() {
    TheNetwork().token.reset();
    DataFiles::Remove(kSessionFile);
}

const std::optional<AccessToken>& Token() {
    return TheNetwork().token;
}

bool IsLoggedIn() {
    return Token().has_value();
}

void Graph(std::string_view path, HttpMethod method, Done done, const std::vector<FormField>& form) {
    // Without a '?' the mark is the path's length, and the second min keeps substr from throwing.
    // "/me/friends?limit=10" has its mark at 11 and gives "me/friends" and "limit=10".
    const size_t mark = std::min(path.find('?'), path.size());
    const std::string edge = EdgeOf(path.substr(0, mark));
    const std::string query(path.substr(std::min(mark + 1, path.size())));
    Answer(Needs::Login, std::move(done), [=] {
        const std::optional<Json> answer =
            method == HttpMethod::Get ? Read(edge, query) : Publish(edge, form);
        return answer ? Result{.body = DumpJson(*answer)} : Result{.error = "Unknown path: " + edge};
    });
}

void AppRequest(const Invitation& invitation, Done done) {
    Answer(Needs::Login, std::move(done), [invitation] {
        Result result;
        // The views point into the captured invitation, which outlives them. Recipients come out
        // in the order of the friends, without duplicates or unknown ids: "3", "9", "3" with
        // friends 1 and 3 gives just "3".
        const std::unordered_set<std::string_view> chosen(invitation.recipients.begin(),
                                                          invitation.recipients.end());
        for (const Person& person : TheNetwork().friends) {
            if (chosen.empty() || chosen.contains(person.id)) result.recipients.push_back(person.id);
        }
        LogAppEvent("app_request", {{"to", Join(result.recipients, ",")},
                                    {"title", invitation.title},
                                    {"message", invitation.message},
                                    {"data", invitation.data}});
        return result;
    });
}

void Share(const Post& post, Done done) {
    Answer(Needs::Nothing, std::move(done), [post] {
        LogAppEvent("share", {{"link", post.link},
                              {"name", post.linkName},
                              {"caption", post.caption},
                              {"description", post.description},
                              {"picture", post.picture}});
        return Result{};
    });
}

// A second call before any request has run replaces the first. A request already waiting can be
// the one that takes it.
void OverrideNextResult(Result result) {
    TheNetwork().nextResult = std::move(result);
}

void CheckSetting(std::string_view name, const Source& value) {
    // The value read is thrown away; the reading is done for the error it raises.
    if (name == kAccountSetting) value.As<Person>();
    if (name == kFriendsSetting) value.As<std::vector<Person>>();
}

}  // namespace qm::Social
