/*
 * Builds one row for each score that FBLogin holds, in the order of that list, which alone decides
 * the places. Each row's WebImage loads its own avatar, so the list does not wait for pictures and
 * makes no use of lstSprite.
 */
#include "live/social/fb_leader_board.h"

#include "engine/base/format.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/web_image.h"
#include "live/ranks/rank_item.h"
#include "platform/social.h"
#include "services/ads_analytics/house_ads/fb_login.h"

namespace qm {
namespace {

// These are child indexes within the row prefab, so their order must match the order of its
// children.
enum RowPart { kAvatar, kName, kScore, kPlace };
constexpr int kPodiumPlaces = 3;

}  // namespace

QM_REGISTER(FBLeaderBoard);
QM_REGISTER(FBController);

void FBLeaderBoard::Describe(Fields& fields) {
    fields.Require("scrollRect", scrollRect);
    fields.Require("gInstance", gInstance);
    fields.Require("backgrounds", backgrounds);
}

void FBLeaderBoard::InitLeaderBoardView() {
    lstSprite.clear();
    scrollRect->content->node->DestroyChildren();
    int place = 0;
    for (const FBLogin::FriendHightScore& entry : FBLogin::Instance().lstPlayerScore) {
        const Ref<Node> row = Instantiate(gInstance, scrollRect->content->node);
        row->name = DisplayName(entry.name);
        // Places count from 0 here: 0 to 2 have backgrounds of their own, and place 5 is brought
        // down to 3, the shared one.
        row->Get<Image>()->SetPicture(backgrounds.at(std::min(place, kPodiumPlaces)));
        row->Child(kAvatar)->GetInChildren<WebImage>()->Load(entry.url);
        row->Child(kName)->Get<Text>()->SetText(row->name);
        row->Child(kScore)->Get<Text>()->SetText(ToText(entry.score));
        row->Child(kPlace)->SetActive(place >= kPodiumPlaces);
        // The increment comes last because the lines above need the old value. The fourth row has
        // place 3, so its number is visible and reads 4.
        row->Child(kPlace)->Get<Text>()->SetText(ToText(++place));
    }
    scrollRect->ScrollToTop();
}

void FBLeaderBoard::ConvertAvartaToSprite(std::string url) {
    WebPictures::Load(url, {this, [this](const Picture& picture) { lstSprite.push_back(picture); }});
}

void FBController::OnStart() {
    if (!Social::IsInitialized()) Social::Initialize();
}

}  // namespace qm
