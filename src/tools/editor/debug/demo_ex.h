// A developer's demonstration of the ads and social layer: a dropdown of its calls, and a button that makes the
// chosen one, so that each can be tried without a screen of the game that leads to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class CanvasMoreGame;
class Dropdown;
class Text;

class DemoEx : public Component {
public:
    // What each entry of the dropdown does, by its position.
    enum class Call {
        ViewItemEvent, LogOnly, Interstitial, Nothing, Login, ShareFeed, InviteFriends, NothingAgain,
        InterstitialAgain, AppEvent, NothingLast, MoreGames, ShowBanner, HideBanner, HouseInterstitial
    };
    static constexpr int kCalls = 15;
    static std::string_view NameOf(int value);

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void CallDropDownAction();
    void CallDropDownAction(int value);
    void CallNextScene();

    std::string key = "jSonValue";

private:
    void HandCanvasToHouseAds() const;

    Ref<Text> txtDisplay;
    Ref<Dropdown> dropDownMenu;
    Ref<CanvasMoreGame> gCanvasMoreGame;
    Ref<Node> gBanner;
    Ref<Node> gIcons;
};

}  // namespace qm
