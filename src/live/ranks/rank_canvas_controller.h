#pragma once

#include <array>

#include "live/tab_strip.h"

namespace qm {

class Image;
class RankSceneController;
class Text;

// The rank screen: the world-boss, campaign and military boards. Each loads when its tab is first opened.
class RankCanvasController : public TabStrip {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    void SelectTab(int index) override;
    void UpdateAllView();
    void updatePVPView();

private:
    enum Tab { kWorldBoss, kCampaign, kMilitary, kTabCount };

    void LoadOnce(int tab);

    std::array<Ref<RankSceneController>, kTabCount> pages;
    std::array<bool, kTabCount> updated{};
    Ref<Image> rankMilitaryIcon;
    Ref<Text> nameMilitaryRankText;
    Ref<Text> titleRank;
};

}  // namespace qm
