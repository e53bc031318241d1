// Counts that refill over time, rewarded videos, the 30-day packs and the bookkeeping of offers.

#include <array>

#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "platform/clock.h"

namespace qm::PlayerPrefsManager {
namespace {

// The raw counts, visible in this file only. The public keys below wrap them so that a write can
// also set the matching time stamp.
constexpr IntKey kGachaRefresh{"gacha_refresh", 0, kCount};
constexpr IntKey kGachaRowVideo{"gacha_row_video", 0, kCount};
constexpr IntKey kFreeGiftVideo{"vide_free_menu_refresh", 0, kCount};
constexpr IntKey kTicketBossVideo{"ticket_boss_video", 0, kCount};
constexpr DoubleKey kOnlineTime{"player_online_time", 0, 0};
constexpr IntListKey kOnlineRewards{"player_received_online_reward", 0, kFlag,
                                    EventID::OnPlayerOnlineRewardReceived};

// The first read of a missing key stores the full count, so that the first use is seen as leaving
// the maximum.
int GachaRefresh() {
    return kGachaRefresh.GetOrStore(DataManager::Instance().maxRefreshGacha);
}

void SetGachaRefresh(int count) {
    const int before = GachaRefresh();
    // The stamp moves when the count rises or leaves the maximum, but not on a further use, which
    // would restart a wait already running. With a maximum of 5, going from 5 to 4 stamps, 4 to 3
    // does not, and 3 to 4 does.
    if (count > before || before == DataManager::Instance().maxRefreshGacha) lastGachaRefreshTime.SetToNow();
    kGachaRefresh.Set(count);
}

void SetGachaRowVideo(int count) {
    // Only a rise stamps, so the old count must be read before the write. That read stores 1 if
    // the key is missing.
    if (count > gachaRowVideo()) lastGachaRowWatchTime.SetToNow();
    kGachaRowVideo.Set(count);
}

void SetFreeGiftVideo(int count) {
    // Here it is using up the count that stamps: 1 to 0 does, 0 to 1 does not, and writing 0 again
    // stamps again.
    if (count <= 0) lastViewVideoGiftTime.SetToNow();
    kFreeGiftVideo.Set(count);
}

void SetTicketBossVideo(int count) {
    if (count > kTicketBossVideo()) lastTicketBossVideoWatchTime.SetToNow();
    kTicketBossVideo.Set(count);
}

// Time in front of the game is counted from the day's start, which `lastLogin` marks.
double OnlineTime() {
    const double dayStart = lastLogin();
    // `kNever` is -1, which the subtraction below would take for a day begun around 1970, so the
    // limit would hold nothing back.
    if (dayStart == TimeKey::kNever) return 0;
    // Cuts a total larger than the day so far: 5,000 ms stored, with the day begun 3,000 ms ago,
    // read as 3,000.
    return std::min(kOnlineTime(), GameClock::LocalNow() - dayStart);
}

std::vector<int> OnlineRewards() {
    std::vector<int> received = kOnlineRewards();
    // Adds slots of 0 up to the maximum and never shrinks: a stored 1, 0 with a maximum of 4 reads
    // as 1, 0, 0, 0.
    received.resize(std::max(Count(received), maxOnlineReward()));
    return received;
}

// The ending of a video row's two keys; null for a type that is no row.
const char* RowName(ShopVideoType type) {
    switch (type) {
        case ShopVideoType::GoldVideoShop: return Constants::goldKeyVideoShop;
        case ShopVideoType::GemVideoShop: return Constants::gemKeyVideoShop;
        case ShopVideoType::CardVideoShop: return Constants::cardKeyVideoShop;
        case ShopVideoType::BoxVideoShop: return Constants::boxKeyVideoShop;
    }
    // Callers must test for null before using the name as a key's suffix, since no `string_view`
    // can be made from it.
    return nullptr;
}

bool GivesUnlimitedEnergy(IAPPackName pack) {
    return pack == IAPPackName::GeneralPack || pack == IAPPackName::MarshalPack;
}

// Must include every pack that gives energy: `SetTimeBuyPack30` returns for other packs before it
// sets the energy stamp.
bool PaysDaily(IAPPackName pack) {
    return pack == IAPPackName::AirBornePack || GivesUnlimitedEnergy(pack);
}

}  // namespace

// `Add` on a ruled key goes through the same read and write functions, so it can stamp too, while
// `Exists` and `Delete` act on the stored key directly.
constexpr RuledKey<int> gachaRefresh{kGachaRefresh, GachaRefresh, SetGachaRefresh};
constexpr RuledKey<int> gachaRowVideo{kGachaRowVideo, [] { return kGachaRowVideo.GetOrStore(1); },
                                      SetGachaRowVideo};
constexpr RuledKey<int> freeGiftVideoRefresh{kFreeGiftVideo, [] { return kFreeGiftVideo.GetOrStore(1); },
                                             SetFreeGiftVideo};
constexpr RuledKey<int> ticketBossVideo{kTicketBossVideo, [] { return kTicketBossVideo(); },
                                        SetTicketBossVideo};
constexpr RuledKey<double> onlineTime{kOnlineTime, OnlineTime,
                                      [](double played) { kOnlineTime.Set(played); }};
constexpr RuledKey<std::vector<int>> receivedOnlineReward{
    kOnlineRewards, OnlineRewards, [](std::vector<int> received) { kOnlineRewards.Set(received); }};

double GetLastTimeWatchVideoShop(ShopVideoType type) {
    const char* row = RowName(type);
    return row ? videoTime(row) : TimeKey::kNever;
}

void SetLastTimeWatchVideoShop(ShopVideoType type) {
    if (const char* row = RowName(type)) videoTime[row].SetToNow();
}

int GetTimesWatchVideoShop(ShopVideoType type) {
    const char* row = RowName(type);
    return row ? videoCount(row) : 0;
}

void SetTimesWatchVideoShop(ShopVideoType type, int value) {
    // A value of -1 asks for one more than the stored count: 2 becomes 3.
    if (const char* row = RowName(type)) videoCount[row].Set(value == -1 ? videoCount(row) + 1 : value);
}

void SetTimeBuyPack30(IAPPackName pack) {
    if (!PaysDaily(pack)) return;
    if (GivesUnlimitedEnergy(pack)) lastTimeUnlimitedEnergy.SetToNow();
    // Starts at 1, so the purchase itself counts as the first reward taken.
    videoCount[ToString(pack)].Set(1);
    videoTime[ToString(pack)].SetToNow();
}

// A start stamp alone is no purchase: buying the pack writes its count of rewards taken beside it.
double GetTimeBuyPack(IAPPackName pack) {
    const bool isOnRecord = PaysDaily(pack) && videoCount[ToString(pack)].Exists();
    return isOnRecord ? videoTime(ToString(pack)) : TimeKey::kNever;
}

void AddTimesCountTakeReward(IAPPackName pack) {
    // The existence of this count marks a purchase for `GetTimeBuyPack`, so the pack must already
    // be on record here.
    if (PaysDaily(pack)) videoCount[ToString(pack)].Add(1);
}

int GetTimesCountTakeReward(IAPPackName pack) {
    if (GetTimeBuyPack(pack) == TimeKey::kNever) return -1;
    const int taken = videoCount(ToString(pack));
    // The answer -1 covers both a pack not on record and one used up: with a duration of 30, a
    // count of 29 is returned and 30 gives -1.
    return taken < Constants::premiumDuration ? taken : -1;
}

int GetNumberIapPakage(std::string_view product) {
    return GetIntValue(product);
}

void SetNumberIapPakage(std::string_view product) {
    AddIntValue(product, 1);
}

std::string GetTimeSuggestPackage(std::string_view offer) {
    // A missing entry reads as the present moment, which is not stored.
    return offerLastShown(offer).value_or(ToDayFirstDateTimeString(Clock::DeviceLocalNow()));
}

// Missing or unreadable text answers nothing, unlike the text form above; a time ahead of the
// device clock reads as now.
std::optional<double> GetTimeSuggestPackageStamp(std::string_view offer) {
    const std::optional<std::string> stored = offerLastShown(offer);
    const std::optional<double> shown = stored ? ParseDayFirstDateTimeString(*stored) : std::nullopt;
    if (!shown) return std::nullopt;
    return std::min(*shown, Clock::DeviceLocalNow());
}

void SetTimeSuggestPackage(std::string_view offer, std::string_view time) {
    offerLastShown[offer].Set(time);
}

int GetInLevelSuggest(std::string_view offer) {
    return offerLevelMark(offer);
}

void SetInLevelSuggest(std::string_view offer, int level) {
    offerLevelMark[offer].Set(level);
}

int GetNumberSuggestInDay(std::string_view offer) {
    return offerShowsToday(offer);
}

void SetNumberSuggestInDay(std::string_view offer, int count) {
    offerShowsToday[offer].Set(count);
}

int GetNumberAllSuggestInDay() {
    return numberAllSuggestInDay();
}

void SetNumberAllSuggestInDay(int count) {
    numberAllSuggestInDay.Set(count);
}

bool isDailyGiftNotify() {
    return receivedLoginReward() < loginDay();
}

}  // namespace qm::PlayerPrefsManager
