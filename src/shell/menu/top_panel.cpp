/*
 * Draws the wallet bar and refills energy by the real time that has passed. Money is redrawn on
 * currency events, energy both on its event and by the routine that OnEnable starts. That routine
 * credits the points due, then looks again each second until no energy is missing.
 */
#include "shell/menu/top_panel.h"

#include "core/events/event_dispatcher.h"
#include "core/util/display_format.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm {
namespace {

int MissingEnergy() {
    // Zero or less when the energy is at or above the maximum, which callers read as nothing to
    // refill.
    return PlayerPrefsManager::maxEnergy() - PlayerPrefsManager::energy();
}

}  // namespace

QM_REGISTER(TopPanel);

// Only the packs that give it start it, so without one of them on record a stamp gives nothing.
bool HasUnlimitedEnergy() {
    using namespace PlayerPrefsManager;
    const bool hasPack = GetTimeBuyPack(IAPPackName::GeneralPack) != TimeKey::kNever ||
                         GetTimeBuyPack(IAPPackName::MarshalPack) != TimeKey::kNever;
    // The time is measured from one shared stamp, whichever of the two packs is on record.
    const TimeKey& start = lastTimeUnlimitedEnergy;
    return hasPack && start() != TimeKey::kNever &&
           start.SecondsSince() < DataManager::Instance().premiumDeltaSec;
}

void TopPanel::Describe(Fields& fields) {
    fields.Add("goldButton", goldButton);
    fields.Add("diamondButton", diamondButton);
    fields.Add("energyText", energyText);
    fields.Add("energyInfoText", energyInfoText);
}

void TopPanel::OnCreate() {
    // The events come only with a change, so the first amounts are drawn by hand. Energy gets its
    // first drawing from RegenerateEnergy.
    DisplayMoney();
    RegisterListener(EventID::OnPlayerGoldChanged, this, &TopPanel::DisplayMoney);
    RegisterListener(EventID::OnPlayerDiamondChanged, this, &TopPanel::DisplayMoney);
    RegisterListener(EventID::OnPlayerEnergyChanged, this, &TopPanel::DisplayEnergy);
}

void TopPanel::DisplayMoney() {
    if (!goldButton || !diamondButton) return;
    goldButton->mainText->SetText(ToShortNumberString(PlayerPrefsManager::gold()));
    diamondButton->mainText->SetText(ToShortNumberString(PlayerPrefsManager::diamond()));
}

void TopPanel::DisplayEnergy() {
    if (!energyText || !energyInfoText) return;
    if (HasUnlimitedEnergy()) return energyText->SetText("~~~~~");
    energyText->SetText(fmt::format("{}/{}", ToFullNumberString(PlayerPrefsManager::energy()),
                                    PlayerPrefsManager::maxEnergy()));
    // With 300 seconds to a point and the last stamp 120 seconds old, the countdown shows 180
    // seconds. It is blank when nothing is missing.
    const double secondsToNextPoint =
        DataManager::Instance().energyDeltaSec - PlayerPrefsManager::lastEnergyTime.SecondsSince();
    energyInfoText->SetText(MissingEnergy() > 0 ? ToShortTimeString(secondsToNextPoint) : "");
}

Routine TopPanel::RegenerateEnergy() {
    for (DisplayEnergy(); MissingEnergy() > 0; DisplayEnergy()) {
        // Whole points only: 750 seconds at 300 a point make 2. If just 1 is missing, the minimum
        // below credits 1, so the refill stops at the maximum.
        const int pointsDue =
            ToInt(PlayerPrefsManager::lastEnergyTime.SecondsSince() / DataManager::Instance().energyDeltaSec);
        if (pointsDue > 0) {
            // Spending a negative amount credits it without the fanfare of an energy reward.
            PlayerPrefsManager::SubtractMoney(GameCurrencyType::Energy,
                                              -std::min(MissingEnergy(), pointsDue));
        } else {
            // The wait is taken only when no point is due. After a credit the loop goes round at
            // once, redraws and ends if the bar is full.
            co_await RealSeconds(1);
        }
    }
}

}  // namespace qm
