#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/ads_analytics/house_ads/olv_data.h"

namespace qm {

// The canvas of the house ads. It shows one of its panels at a time, and closes on the back key. Its panels are
// laid out for a screen of their own, 800 by 1280 in portrait and 1280 by 800 in landscape, and scaled to fit.
// It lasts the run with the panels' front, OLVScripts.
class CanvasMoreGame : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    void ShowMoreGame();
    void ShowInterstitial();
    void Close();

    float scaleX = 0;
    float scaleY = 0;

private:
    void ShowOnly(Ref<Node> panel);

    Ref<Node> interstitial;
    Ref<Node> portraitList;
    Ref<Node> landscapeList;
    Ref<Node> socialBar;  // Beside the lists, not over an interstitial.
};

// The front of the house ads: it opens their panels, and leads their buttons to the social network. The first
// one created stays for the run.
class OLVScripts : public Component {
public:
    static inline Ref<OLVScripts> THIS;
    // Raised by a tap on a house ad, with its id.
    static Signal<ADS_TYPE, int>& actionClick();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ShowMoreGame();
    void ShowMyInterstitial();
    void ReConnect();
    // The canvas that the two above open, as a scene of its own may hand over.
    void SetCanvas(Ref<CanvasMoreGame> canvas) { gMoreGameC = canvas; }

    bool isHaveInternet = true;

private:
    Ref<CanvasMoreGame> gMoreGameC;
};

// Starts the house ads with this game's identity and empty lists.
class OLVInitAds : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    Signal<float> acProgress;
    Signal<> acFinish;

private:
    void SetUp();

    Ref<OLVScripts> olv;
    std::string GameID = "0";
    std::string GamePackage;
    bool isPortrait = false;
    bool isShowBannerBottom = false;
};

}  // namespace qm
