#include "economy/packs/pack_grants.h"

#include "core/popups/gift_popup.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum IAPPackName;

// A pack that a player gets only once.
struct OncePack {
    IAPPackName name;
    const decltype(Saved::starterPack)* taken;
    bool removesAds;
    const char* monthlyTitle = nullptr;  // Of the packs that go on paying for 30 days.
};

constexpr OncePack kOncePacks[] = {
    {StarterPack, &Saved::starterPack, true},
    {VipPack, &Saved::vipPack, false},
    {AirmanPack, &Saved::airmanPackAlreadyBuy, true},
    {AirBornePack, &Saved::airBornePackAlreadyBuy, true, "AIRBORNE PACK"},
    {GeneralPack, &Saved::generalPackAlreadyBuy, true, "GENERAL PACK"},
    {MarshalPack, &Saved::marshalPackAlreadyBuy, true, "MARSHAL PACK"},
};

const OncePack* FindOncePack(IAPPackName pack) {
    for (const OncePack& once : kOncePacks)
        if (once.name == pack) return &once;
    return nullptr;
}

// The first day's share comes with the pack, so the menu must not pay it again.
void StartMonthlyPack(const OncePack& pack, const IAPData& contents) {
    Saved::SetTimeBuyPack30(pack.name);
    Saved::SetBoolValue(Constants::checkBool + std::string(ToString(pack.name)), true);
    GiftPopup::Open(contents.RewardGiftTable(), {pack.monthlyTitle, "INSTANTLY REWARD"});
    GiftPopup::Open(contents.DailyRewardGiftTable(), {pack.monthlyTitle, "YOUR DAILY REWARD"});
}

}  // namespace

bool IsPackTaken(IAPPackName pack) {
    if (pack == Vipticket) return Saved::isPremium();
    const OncePack* once = FindOncePack(pack);
    return once && (*once->taken)();
}

void GrantPack(IAPPackName pack) {
    const OncePack* once = FindOncePack(pack);
    if (pack == Vipticket || (once && once->removesAds)) Saved::removeAds.Set(true);
    if (IsPackTaken(pack)) return;

    if (once) once->taken->Set(true);
    if (pack == Vipticket) {
        Saved::lastBuyPremiumTime.SetToNow();
        Saved::isPremium.Set(true);
    }
    if (pack == AirCraftPack) {
        Saved::aircraftPack.Set(true);
        Saved::AddIntValue("GotAircraft", 1);
    }
    Saved::SetNumberIapPakage("pack_" + std::string(ToString(pack)));

    const IAPData& contents = *DataManager::Instance().iapPack.at(pack);
    if (once && once->monthlyTitle) return StartMonthlyPack(*once, contents);
    GiftPopup::Open(contents.RewardGiftTable());
}

void BuyEnergyPack(int amount) {
    Saved::SetNumberIapPakage("pack_energy_" + std::to_string(amount));
    GiftPopup::Open({MoneyGift::Make(GameCurrencyType::Energy, amount)});
    if (Saved::hasBuyEnergy()) return;
    Saved::hasBuyEnergy.Set(true);
    GiftPopup::Open({MoneyGift::Make(GameCurrencyType::Energy, amount)},
                    {Localize("big_sale"), Localize("double_value")});
}

}  // namespace qm
