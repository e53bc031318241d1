/*
 * Goes through a fixed table of packs and pays each one that is running and not yet paid today.
 * The player prefs say whether a pack runs and whether its flag is set, the pack's own data gives
 * the gifts, and a popup shows them.
 */
#include "shell/menu/monthly_packs.h"

#include "core/popups/gift_popup.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/player_prefs_manager.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

struct MonthlyPack {
    IAPPackName name;
    const char* title;
    const char* logItem;
};

constexpr MonthlyPack kMonthlyPacks[] = {
    {IAPPackName::AirBornePack, "AIRBORNE PACK", "airborne_pack_daily"},
    {IAPPackName::GeneralPack, "GENERAL PACK", "general_pack_daily"},
    {IAPPackName::MarshalPack, "MARSHAL PACK", "marshal_pack_daily"},
};

}  // namespace

void PayMonthlyPacks() {
    using namespace PlayerPrefsManager;
    for (const MonthlyPack& pack : kMonthlyPacks) {
        const std::string paidToday = Constants::checkBool + std::string(ToString(pack.name));
        // A purchase time is not enough: a reward count of -1 also marks the pack as not running.
        const bool isRunning =
            GetTimeBuyPack(pack.name) != TimeKey::kNever && GetTimesCountTakeReward(pack.name) != -1;
        if (!isRunning || GetBoolValue(paidToday)) continue;

        const Gifts gifts = DataManager::Instance().iapPack.at(pack.name)->DailyRewardGiftTable();
        // The count and the flag are stored before the popup opens, so a second call that finds
        // the flag set skips this pack.
        AddTimesCountTakeReward(pack.name);
        SetBoolValue(paidToday, true);
        GameAnalyticsI::LogGiftAble(SourceCurrencyName::iap, pack.logItem, 0, gifts);
        GiftPopup::Open(gifts, {.title = pack.title, .description = "YOUR DAILY REWARD"});
    }
}

}  // namespace qm
