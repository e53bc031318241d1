#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace qm {

class Source;
class TextKey;

struct FacebookFriend {
    std::string id;
    std::string name;
    std::string avatar;  // A picture's address.

    void Read(const Source& source);
};

// Gathers a screenful of friends from the social network: first those who lack the game, then those who play.
// Stored cursors let each listing go on where the last one stopped. Destroying it abandons the requests.
class FriendListing : public Object {
public:
    static constexpr int FB_MAX_INVITE_FRIENDS = 25;
    static constexpr char FB_GRAPH_API_PATH_GET_INVITABLE_FRIENDS[] = "/me/invitable_friends";
    static constexpr char FB_GRAPH_API_PATH_GET_FRIENDS[] = "/me/friends";

    using Done = Callback<const std::vector<FacebookFriend>&>;

    // After an error `done` gets whatever has been gathered.
    explicit FriendListing(Done done);

private:
    struct Page;

    void GetFBFriendsAfter();
    void Request(std::string_view path, int limit, const TextKey& cursor,
                 void (FriendListing::*next)(const Page&));
    void OnInvitableFriends(const Page& page);
    void OnPlayingFriends(const Page& page);

    Done done;
    std::vector<FacebookFriend> friends;
    bool hasRestarted = false;
};

}  // namespace qm
