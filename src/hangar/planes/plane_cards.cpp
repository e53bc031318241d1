/*
 * Draws the tier badge, the stat bars and the card slider from values that the plane screens hand
 * over. The stat bars are scaled against the whole roster, which BestAtLevel scans anew for every
 * ShowStats. The slider works in two steps: SetValue stores the counts and sets the limits, and
 * UpdateProgressCard then moves the bars.
 */
#include "hangar/planes/plane_cards.h"

#include <algorithm>

#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// Takes each maximum separately, so the result may match no single plane: 100 attack with 500
// health and 80 with 700 give 100 and 700. The level counts from 1 and must lie within the level
// list of every plane.
PlaneStats BestAtLevel(int level) {
    PlaneStats best;
    for (const Ref<PlayerPlane> plane : DataManager::Instance().playerPlanes) {
        const PlaneLevel& row = plane->levels.at(level - 1);
        best = {std::max(best.attack, row.attackPoint), std::max(best.health, row.healthPoint),
                std::max(best.capacity, row.capacityPoint)};
    }
    return best;
}

}  // namespace

QM_REGISTER(TierBadge);
QM_REGISTER(PlaneStatsCard);
QM_REGISTER(SliderCard);

void TierBadge::Describe(Fields& fields) {
    fields.Require("icon", icon);
    fields.Require("plate", plate);
}

void TierBadge::Show(Picture letter, Color color) {
    icon->SetPicture(letter);
    plate->SetColor(color);
}

void TierBadge::ShowCurrent(const PlaneProgress& plane) {
    // An evolved plane stays on its old row until it levels up, so its new tier is read from
    // dataEvolve.
    plane.isEvolved ? Show(plane.row().dataEvolve) : Show(plane.row());
}

void PlaneStatsCard::Describe(Fields& fields) {
    fields.Require("attack", attack);
    fields.Require("health", health);
    fields.Require("capacity", capacity);
}

void PlaneStatsCard::ShowTotals(const PlaneProgress& plane, const PlaneTotals& totals) {
    ShowStats(plane, totals.stats);
    // Must follow ShowStats, which writes the bare capacity into the same line. A load of 30 on a
    // capacity of 120 reads "30/120".
    capacity->SetValue(totals.LoadText(), Ratio(totals.usedWeight, totals.stats.capacity));
}

void PlaneStatsCard::ShowStats(const PlaneProgress& plane, PlaneStats stats) {
    // Measured at the level cap rather than the present level, so the bars leave room for the
    // levels still to come. The best values come from bare rows, so a plane's totals with
    // equipment can exceed them.
    const PlaneStats best = BestAtLevel(plane.levelCap());
    attack->SetValue(ToFullNumberString(stats.attack), Ratio(stats.attack, best.attack));
    health->SetValue(ToFullNumberString(stats.health), Ratio(stats.health, best.health));
    capacity->SetValue(ToText(stats.capacity), Ratio(stats.capacity, best.capacity));
}

void PlaneStatsCard::ShowGains(PlaneStats gains) {
    attack->SetGain(gains.attack);
    health->SetGain(gains.health);
    capacity->SetGain(gains.capacity);
}

void PlaneStatsCard::ShowGains(std::string_view text) {
    for (const Ref<StatLine>& line : {attack, health, capacity}) line->SetGain(text);
}

void PlaneStatsCard::PlayUpgrade() {
    for (const Ref<StatLine>& line : {attack, health, capacity}) line->PlayUpgrade();
}

void SliderCard::Describe(Fields& fields) {
    fields.Require("sliderUniqueCard", sliderUniqueCard);
    fields.Require("sliderMultiCard", sliderMultiCard);
    fields.Require("curentCard", curentCard);
    fields.Require("maxCard", maxCard);
    fields.Require("txtSeparate", txtSeparate);
}

SliderCard& SliderCard::SetValue(int uniqueCard, int multiCard, int cardMax, bool levelMax) {
    numberUniqueCard = uniqueCard;
    numberMultiCard = multiCard;
    curentCard->SetText(ToText(SaturatingAdd(uniqueCard, multiCard)));
    sliderUniqueCard->SetMaxValue(cardMax);
    sliderMultiCard->SetMaxValue(cardMax);
    txtSeparate->SetActive(!levelMax);
    maxCard->SetText(levelMax ? "" : ToText(cardMax));
    return *this;
}

void SliderCard::UpdateProgressCard() {
    // The rear bar takes the sum, so the part that shows past the front bar is the shared cards.
    // With 12 own, 5 shared and 40 needed, it stands at 17 and the front one at 12. The saturating
    // sum keeps huge counts from wrapping to a negative.
    sliderMultiCard->SetValue(SaturatingAdd(numberUniqueCard, numberMultiCard));
    sliderUniqueCard->SetValue(numberUniqueCard);
}

}  // namespace qm
