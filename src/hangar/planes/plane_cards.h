// The readouts that the plane screens share.
#pragma once

#include "hangar/planes/plane_progress.h"
#include "hangar/widgets/stat_line.h"

namespace qm {

class Image;

// A tier's letter on a plate of its colour.
class TierBadge : public Component {
public:
    void Describe(Fields& fields) override;

    // Of a level row, or of what it evolves into.
    void Show(const auto& row) { Show(row.iconTier, row.colorTier); }
    void Show(Picture letter, Color color);
    void ShowCurrent(const PlaneProgress& plane);

private:
    Ref<Image> icon;
    Ref<Image> plate;
};

// A plane's attack, health and capacity. The bars compare it with the best of the roster at its level cap.
class PlaneStatsCard : public Component {
public:
    void Describe(Fields& fields) override;

    // The capacity reads as the weight carried over it.
    void ShowTotals(const PlaneProgress& plane, const PlaneTotals& totals);
    void ShowStats(const PlaneProgress& plane, PlaneStats stats);
    void ShowGains(PlaneStats gains);
    // The same text in place of all three.
    void ShowGains(std::string_view text);
    void PlayUpgrade();

private:
    Ref<StatLine> attack;
    Ref<StatLine> health;
    Ref<StatLine> capacity;
};

// A plane's cards against what is needed: its own in front, and with the shared ones behind.
class SliderCard : public Component {
public:
    void Describe(Fields& fields) override;

    SliderCard& SetValue(int uniqueCard, int multiCard, int cardMax, bool levelMax);
    void UpdateProgressCard();

private:
    Ref<Slider> sliderUniqueCard;
    Ref<Slider> sliderMultiCard;
    Ref<Text> curentCard;
    Ref<Text> maxCard;
    Ref<Node> txtSeparate;
    int numberUniqueCard = 0;
    int numberMultiCard = 0;
};

}  // namespace qm
