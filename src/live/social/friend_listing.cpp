/*
 * Collects friends to invite, first from the invitable ones and then, for the places left, from
 * those who play. Each request goes on from a saved cursor, so that successive listings move
 * through the friends instead of repeating the first page. When the pages run out, the listing
 * starts over once from the beginning. Each path ends by handing the collected friends to the done
 * callback.
 */
#include "live/social/friend_listing.h"

#include <algorithm>

#include "data/player_prefs_manager.h"
#include "engine/assets/fields.h"
#include "engine/base/format.h"
#include "platform/social.h"
#include "platform/url.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// The text some members deep, or the empty text.
std::string TextAt(const Source& source, std::span<const std::string_view> path) {
    if (path.empty()) return source.IsText() ? source.Text() : "";
    // A missing member is no error: an answer without a next cursor gives the empty text, which
    // makes the next request start from the beginning.
    if (!source.IsObject() || !source.Has(path.front())) return "";
    return TextAt(source.Member(path.front()), path.subspan(1));
}

}  // namespace

struct FriendListing::Page {
    std::vector<FacebookFriend> friends;
    std::string after;
    std::optional<int> totalCount;

    void Read(const Source& source) {
        const Source data = source.Member("data");
        // Reading stops at the first item that is not an object; the friends before it are kept.
        for (size_t i = 0; i < data.ListSize() && data.Item(i).IsObject(); ++i)
            friends.push_back(data.Item(i).As<FacebookFriend>());
        constexpr std::string_view kCursor[] = {"paging", "cursors", "after"};
        after = TextAt(source, kCursor);
        if (!source.Has("summary")) return;
        source.Member("summary").IntoFields([&](Fields& fields) { fields.Add("total_count", totalCount); });
    }
};

void FacebookFriend::Read(const Source& source) {
    source.IntoFields([&](Fields& fields) {
        fields.Require("id", id);
        fields.Add("name", name);
    });
    constexpr std::string_view kPicture[] = {"picture", "data", "url"};
    avatar = TextAt(source, kPicture);
}

FriendListing::FriendListing(Done done) : done(std::move(done)) {
    GetFBFriendsAfter();
}

void FriendListing::GetFBFriendsAfter() {
    Request(FB_GRAPH_API_PATH_GET_INVITABLE_FRIENDS, FB_MAX_INVITE_FRIENDS, Saved::nextInvitableFriends,
            &FriendListing::OnInvitableFriends);
}

void FriendListing::Request(std::string_view path, int limit, const TextKey& cursor,
                            void (FriendListing::*next)(const Page&)) {
    const auto answer = [this, next](const Social::Result& result) {
        const std::optional<Page> page =
            result.error.empty() ? FromJsonText<Page>(result.body) : std::nullopt;
        // A failed request or an unreadable body ends the listing with what it has so far, and the
        // saved cursor stays where it was.
        if (!page) return done(friends);
        for (const FacebookFriend& found : page->friends) {
            // The first entry with an id wins. Friends may come up in both lists, and again after
            // a restart, which does not clear those already found.
            if (std::ranges::count(friends, found.id, &FacebookFriend::id) == 0) friends.push_back(found);
        }
        (this->*next)(*page);
    };
    const std::string after = cursor().value_or("");
    Social::Graph(Format("{0}?fields=id,name,picture&limit={1}{2}", path, limit,
                         after.empty() ? "" : "&after=" + Url::Escape(after)),
                  HttpMethod::Get, {this, answer});
}

void FriendListing::OnInvitableFriends(const Page& page) {
    Saved::nextInvitableFriends.Set(page.after);
    // If the maximum were 50 and 30 invitable friends were found, the second request would ask for
    // 20.
    const int missing = FB_MAX_INVITE_FRIENDS - Count(friends);
    if (missing <= 0) return done(friends);
    Request(FB_GRAPH_API_PATH_GET_FRIENDS, missing, Saved::nextFriends, &FriendListing::OnPlayingFriends);
}

void FriendListing::OnPlayingFriends(const Page& page) {
    // Without a total the count found stands in for it, and neither test below can then hold.
    const int total = page.totalCount.value_or(Count(friends));
    // With a maximum of 50, a total of 80 and 12 found means that the cursors stood near the end,
    // as does a total of 5 with none found. A total of 5 with 3 found is accepted.
    const bool ranOut = (total >= FB_MAX_INVITE_FRIENDS && Count(friends) < FB_MAX_INVITE_FRIENDS) ||
                        (total > 0 && friends.empty());
    // The flag allows one restart. Without it, a player whose lists never fill the maximum could
    // send requests forever.
    if (ranOut && !std::exchange(hasRestarted, true)) {
        Saved::nextInvitableFriends.Set("");
        Saved::nextFriends.Set("");
        return GetFBFriendsAfter();
    }
    Saved::nextFriends.Set(page.after);
    done(friends);
}

}  // namespace qm
