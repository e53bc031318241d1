/*
 * Holds the seasonal event's own data and turns its entries into gifts, a board and a time window.
 * Shuffle stores a random choice of entry indexes, Board reads the stored choice, and GetGift
 * makes the gift for one index. ApplyWindow copies the dates and boss settings into the shared
 * GameData and reports whether the menu should show the event. SpendSocks is the payment step for
 * the event's screen.
 */
#include "live/events/xmas_event_data.h"

#include <numeric>

#include "core/util/display_format.h"
#include "core/util/random_choice.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// A plane type doubles as an index into the game's list of planes, so a type outside that list
// names no single plane.
bool IsPlane(GiftPlaneType type) {
    return static_cast<int>(type) >= 0 &&
           static_cast<int>(type) < Count(DataManager::Instance().playerPlanes);
}

Ref<Giftable> CardsOf(const SpecialEventResource::Planes& cards) {
    CardType kind = CardType::Unique;
    if (cards.type == GiftPlaneType::Multi) kind = CardType::Mutil;
    if (cards.type == GiftPlaneType::Random) kind = CardType::Random;
    const Ref<PlaneCardGift> gift = PlaneCardGift::Make(kind, cards.type, cards.value);
    gift->typeCount = cards.typeCount;
    for (const SpecialEventResource::Planes& odds : cards.weights) {
        // In a weight entry, value is the odds of that plane rather than a number of cards. Types
        // that name no plane are left out.
        if (IsPlane(odds.type)) gift->randomWeight.weight[odds.type] = odds.value;
    }
    return gift;
}

std::optional<RewardBoxType> BoxOf(DeviceGrade grade) {
    switch (grade) {
        case DeviceGrade::Common: return RewardBoxType::Common;
        case DeviceGrade::Uncommon: return RewardBoxType::Uncommon;
        case DeviceGrade::Rare: return RewardBoxType::Rare;
        case DeviceGrade::Epic: return RewardBoxType::Epic;
        case DeviceGrade::Legendary: return RewardBoxType::Legend;
        // An entry without a grade listed above adds no box to its gifts.
        default: return std::nullopt;
    }
}

}  // namespace

QM_REGISTER(XmasEventResourceData);

void SpecialEventResource::Planes::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
    fields.Add("typeCount", typeCount);
    fields.Add("weights", weights);
}

void SpecialEventResource::Describe(Fields& fields) {
    fields.Add("eventPointRequire", eventPointRequire);
    fields.Add("currencies", currencies);
    fields.Add("luckeyTicket", luckeyTicket);
    fields.Add("gearGrade", gearGrade);
    fields.Add("ships", ships);
    fields.Add("shipCards", shipCards);
}

// The manager also calls this on a blank record to learn which members to keep from an event's
// data. A field that is not added here is dropped before SaveDataEvent sees the document.
void XmasEventData::Describe(Fields& fields) {
    fields.Add("allEventGiftResource", allEventGiftResource);
    fields.Add("totalResetTime", totalResetTime);
    fields.Add("socksReset", socksReset);
    fields.Add("stageEnableBoss", stageEnableBoss);
    fields.Add("multiplierHp", multiplierHp);
    fields.Add("maxSock", maxSock);
}

void XmasEventResourceData::SaveResourceData(const Json& json) {
    struct Members {
        EventDefinition eventDefinition;
        XmasEventData data;

        void Describe(Fields& fields) {
            fields.Add("eventDefinition", eventDefinition);
            fields.Add("data", data);
        }
    } members{eventDefinition, data};
    // The definition and the data are read as one record, so an error in either leaves both as
    // they were. The two names used above must also be in kResourceMembers, or the manager strips
    // them from the reply.
    Overlay(json, members);
    eventDefinition = std::move(members.eventDefinition);
    data = std::move(members.data);
}

// The order of these steps matters, because GetGift takes the first gift: an entry with both gold
// and a ship appears on the board as gold. The index must be in range, which GetGift checks
// beforehand.
Gifts XmasEventResourceData::GenerateGiftableReward(int index) const {
    const SpecialEventResource& entry = data.allEventGiftResource.at(index);
    Gifts gifts;
    for (const GameCurrency amount : entry.currencies) {
        const Ref<MoneyGift> money = MoneyGift::Make(amount.type, amount.value);
        if (amount.type == GameCurrencyType::Gold) money->thumbnail = gold;
        gifts.push_back(money);
    }
    if (entry.luckeyTicket.value != 0) {
        const Ref<TicketGift> tickets = TicketGift::Make(entry.luckeyTicket.value);
        tickets->thumbnail = ticket;
        gifts.push_back(tickets);
    }
    for (const SpecialEventResource::Planes& ship : entry.ships) {
        if (IsPlane(ship.type)) gifts.push_back(PlaneGift::Make(ship.type));
    }
    for (const SpecialEventResource::Planes& cards : entry.shipCards) gifts.push_back(CardsOf(cards));
    if (const auto box = BoxOf(entry.gearGrade)) gifts.push_back(BoxGift::Make(*box));
    return gifts;
}

Ref<Giftable> XmasEventResourceData::GetGift(int index) const {
    const bool exists = index >= 0 && index < Count(data.allEventGiftResource);
    const Gifts gifts = exists ? GenerateGiftableReward(index) : Gifts();
    // An entry can exist and still give nothing, for example when its one ship is not in the game.
    // It then ends in null like a bad index, and the board skips it.
    if (!gifts.empty()) return gifts.front();
    Log::Error("Get Daily Gift Data Error day {}", index);
    return nullptr;
}

std::vector<int> XmasEventResourceData::Board() const {
    std::vector<int> board = ParseCommaList(GameData::ResourceId()).value_or(std::vector<int>());
    // The stored choice can be older than the current list. With 10 entries, a stored "7,2,11"
    // becomes 7 and 2. Text that cannot be read gives an empty board.
    std::erase_if(board, [&](int index) { return index < 0 || index >= Count(data.allEventGiftResource); });
    return board;
}

void XmasEventResourceData::Shuffle() const {
    std::vector<int> indexes(data.allEventGiftResource.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    qm::Shuffle(indexes);
    // Cutting a shuffled run of distinct indexes means no entry appears twice. The smaller size is
    // used because growing the list would pad it with zeros and repeat entry 0.
    indexes.resize(std::min(Count(indexes), kBoardSize));
    GameData::StoredResourceId.Set(ListIntToString(indexes));
}

bool XmasEventResourceData::ApplyWindow() const {
    const bool isUsable = eventDefinition.decorEnabled && !data.allEventGiftResource.empty();
    // An unusable event gets a window of zeros, which fails both time tests below and so turns the
    // event off.
    const EventWindow window = isUsable ? eventDefinition.Window().value_or(EventWindow()) : EventWindow();
    GameData& game = GameData::Current();
    game.startEvent = window.start;
    game.endEvent = window.end;
    game.endReward = window.endReward;
    game.multiplierHpBossEvent = data.multiplierHp;
    game.stageBossEvent = data.stageEnableBoss;

    const double now = GameClock::LocalNow();
    const bool isPlayed = now >= window.start && now < window.end;
    // Zero stands for no event, so a running event whose id is 0 is stored as 1.
    Saved::bossEventEnableID.Set(isPlayed ? std::max(eventDefinition.id, 1) : 0);
    // With a start of 100, an end of 200 and rewards until 300, a time of 250 stores no boss event
    // but still returns true, so the menu keeps its button. At 300 it returns false.
    return isPlayed || (now >= window.start && now < window.endReward);
}

bool XmasEventResourceData::IsOpenToPlayer() const {
    return Saved::playerMaxLevel() >= data.stageEnableBoss;
}

bool SpendSocks(int price) {
    // A negative price is refused, as subtracting it would add socks. A price equal to the balance
    // passes and leaves zero.
    if (price < 0 || Saved::GetMoneyWithType(GameCurrencyType::Sock) < price) return false;
    Saved::SubtractMoney(GameCurrencyType::Sock, price);
    return true;
}

}  // namespace qm
