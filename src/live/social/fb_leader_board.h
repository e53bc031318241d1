#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/render/picture.h"

namespace qm {

class ScrollView;

// Lists the scores that the social network itself keeps, as FBLogin last fetched them.
class FBLeaderBoard : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { InitLeaderBoardView(); }

    void InitLeaderBoardView();
    // Downloads a picture into `lstSprite`.
    void ConvertAvartaToSprite(std::string url);

    std::vector<Picture> lstSprite;

private:
    Ref<ScrollView> scrollRect;
    Ref<Node> gInstance;
    std::array<Picture, 4> backgrounds;  // Of the first three places, and of the rest.
};

// Starts the social network for a scene that uses it directly.
class FBController : public Component {
public:
    void OnStart() override;
};

}  // namespace qm
