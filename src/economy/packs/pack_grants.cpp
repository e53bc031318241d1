/*
 * Turns a pack's name, amount or subtype into saved flags, a grant count and reward popups.
 * GrantCurrencyPack maps a subtype to a pack and passes it to GrantPack, which checks IsPackTaken,
 * records the grant and opens the gifts, by way of StartMonthlyPack for the packs that also pay
 * daily. The amount, plane, no-ads and premium grants do not read iapPack. Counts are kept under
 * the product texts, so changing such a text starts a new count.
 */
#include "economy/packs/pack_grants.h"

#include "core/popups/gift_popup.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum IAPPackName;

// A pack that a player gets only once.
struct OncePack {
    IAPPackName name;
    // The type is borrowed from starterPack, so each flag listed in kOncePacks has to be a key of
    // that same type.
    const decltype(Saved::starterPack)* taken;
    bool removesAds;
    const char* monthlyTitle = nullptr;  // Of the packs that go on paying for 30 days.
};

// The VIP ticket is not listed, as its state is the premium flag, which can lapse and be granted
// again.
constexpr OncePack kOncePacks[] = {
    {StarterPack, &Saved::starterPack, true},
    {VipPack, &Saved::vipPack, false},
    {AirmanPack, &Saved::airmanPackAlreadyBuy, true},
    {AirBornePack, &Saved::airBornePackAlreadyBuy, true, "AIRBORNE PACK"},
    {GeneralPack, &Saved::generalPackAlreadyBuy, true, "GENERAL PACK"},
    {MarshalPack, &Saved::marshalPackAlreadyBuy, true, "MARSHAL PACK"},
};

struct CurrencyPack {
    std::string_view subtype;
    IAPPackName name;
    GameCurrencyType type;
};

constexpr GameCurrencyType kGold = GameCurrencyType::Gold;
constexpr GameCurrencyType kGem = GameCurrencyType::Diamond;
constexpr CurrencyPack kCurrencyPacks[] = {
    {"gold_new", GoldNew, kGold}, {"gold_pack", GoldPack, kGold}, {"gold_pile", PileOfGold, kGold},
    {"gold_bag", GoldBag, kGold}, {"gold_box", GoldBox, kGold},   {"gold_chest", GoldChest, kGold},
    {"gem_new", GemNew, kGem},    {"gem_pack", GemPack, kGem},    {"gem_pile", PileOfGem, kGem},
    {"gem_bag", GemBag, kGem},    {"gem_box", GemBox, kGem},      {"gem_chest", GemChest, kGem},
};

// What the VIP ticket brings when its record holds nothing.
constexpr PreItemType kPremiumBoosters[] = {PreItemType::Damange, PreItemType::Gold, PreItemType::Health,
                                            PreItemType::DropItem};
constexpr int kPremiumBoosterAmount = 30;

// Null means the pack may be granted any number of times, unless it is the VIP ticket.
const OncePack* FindOncePack(IAPPackName pack) {
    for (const OncePack& once : kOncePacks)
        if (once.name == pack) return &once;
    return nullptr;
}

// The first day's share comes with the pack, so the menu must not pay it again that day.
void StartMonthlyPack(const OncePack& pack, const IAPData& contents) {
    Saved::SetTimeBuyPack30(pack.name);
    // Two popups, so the contents and the first daily share each get a heading of their own.
    GiftPopup::Open(contents.RewardGiftTable(), {pack.monthlyTitle, "INSTANTLY REWARD"});
    Saved::SetBoolValue(Constants::checkBool + std::string(ToString(pack.name)), true);
    GiftPopup::Open(contents.DailyRewardGiftTable(), {pack.monthlyTitle, "YOUR DAILY REWARD"});
}

Gifts PremiumBoosters() {
    Gifts boosters;
    for (const PreItemType type : kPremiumBoosters)
        boosters.push_back(PreItemGift::Make(type, kPremiumBoosterAmount));
    return boosters;
}

}  // namespace

std::string PackProductId(IAPPackName pack) {
    return "pack_" + std::string(ToString(pack));
}

std::optional<IAPPackName> PackOfProductId(std::string_view productId) {
    // Compares against the texts PackProductId builds, so the two directions cannot drift apart;
    // the match is exact, upper and lower case included.
    for (const IAPPackName pack : EnumValues<IAPPackName>())
        if (PackProductId(pack) == productId) return pack;
    return std::nullopt;
}

std::string AmountPackProductId(GameCurrencyType type, int amount) {
    return "pack_" + ToLower(ToString(type)) + "_" + std::to_string(amount);
}

std::string PlanePackProductId(int plane) {
    return "pack_plane_" + std::to_string(plane);
}

bool IsPackTaken(IAPPackName pack) {
    if (pack == Vipticket) return Saved::isPremium();
    const OncePack* once = FindOncePack(pack);
    return once && (*once->taken)();
}

void GrantPack(IAPPackName pack) {
    const OncePack* once = FindOncePack(pack);
    if (pack == Vipticket || (once && once->removesAds)) Saved::removeAds.Set(true);
    if (IsPackTaken(pack)) return;

    // Set before the popups open, so a repeated call stops at the check above.
    if (once) once->taken->Set(true);
    if (pack == Vipticket) {
        Saved::lastBuyPremiumTime.SetToNow();
        Saved::isPremium.Set(true);
    }
    Saved::SetNumberIapPakage(PackProductId(pack));

    const IAPData& contents = *DataManager::Instance().iapPack.at(pack);
    if (once && once->monthlyTitle) return StartMonthlyPack(*once, contents);
    Gifts gifts = contents.RewardGiftTable();
    // Only the ticket has this fallback; another pack with an empty table opens an empty popup.
    if (pack == Vipticket && gifts.empty()) gifts = PremiumBoosters();
    GiftPopup::Open(gifts);
    // This pack is not in kOncePacks, so each grant raises the counter while the flag simply stays
    // set.
    if (pack == AirCraftPack) {
        Saved::aircraftPack.Set(true);
        Saved::AddIntValue("GotAircraft", 1);
    }
}

void GrantAmountPack(GameCurrencyType type, int amount) {
    Saved::SetNumberIapPakage(AmountPackProductId(type, amount));
    GiftPopup::Open({MoneyGift::Make(type, amount)});
    // A first energy pack of 100 opens one popup of 100 and then a second of 100; later ones, and
    // other currencies, stop here.
    if (type != GameCurrencyType::Energy || Saved::hasBuyEnergy()) return;
    Saved::hasBuyEnergy.Set(true);
    ShowFirstGift(type, amount);
}

void GrantPlanePack(int plane, int gold) {
    Saved::SetNumberIapPakage(PlanePackProductId(plane));
    const PlaneSpec& spec = Saved::playerPlaneDataList().at(plane);
    // Level and skill are passed back as they were; only the state becomes Available.
    Saved::UpdatePlayerPlane(plane, spec.currentLevel, PlayerPlaneState::Available, spec.unlockSkill);
    Saved::AddMoney(GameCurrencyType::Gold, gold);
}

void GrantNoAdsPack() {
    Saved::SetNumberIapPakage(kNoAdsProductId);
    Saved::noAd.Set(true);
    // The ad controller reads this one: without it the pack would leave every ad in place.
    Saved::removeAds.Set(true);
}

// Does not ask whether a period is running, as GrantPack does for the ticket: a second call starts
// the period afresh.
void GrantPremiumPack() {
    Saved::SetNumberIapPakage(kPremiumProductId);
    // The period runs from this stamp; without it the flag would lapse the moment it is read.
    Saved::lastBuyPremiumTime.SetToNow();
    Saved::isPremium.Set(true);
}

void GrantCurrencyPack(GameCurrencyType type, std::string_view subtype) {
    // Both fields must match: "gem_box" asked for as Gold finds nothing and is counted under
    // "pack_gem_box".
    for (const CurrencyPack& pack : kCurrencyPacks)
        if (pack.subtype == subtype && pack.type == type) return GrantPack(pack.name);
    // The purchase went through all the same: it is counted, and its popup opens, empty.
    Log::Warning("no {} pack has the subtype {}", ToString(type), subtype);
    Saved::SetNumberIapPakage("pack_" + std::string(subtype));
    GiftPopup::Open({});
}

void ShowFirstGift(GameCurrencyType type, int value) {
    GiftPopup::Open({MoneyGift::Make(type, value)}, {Localize("big_sale"), Localize("double_value")});
}

}  // namespace qm
