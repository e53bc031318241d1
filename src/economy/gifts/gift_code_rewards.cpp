/*
 * Turns the backend's reply to a gift code into credits in the saved player data and a list of
 * rows to show. Redeem refuses a reply that is no object, then hands its parts to the Credit
 * functions, which append to one shared list of rows. The small readers above them return none for
 * a bad value, and the caller then skips that reward and goes on. SettleOpenCode takes the same
 * path for a code sent earlier, but drops the rows.
 */
#include "economy/gifts/gift_code_rewards.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/player_prefs_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "services/backend/game_services.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;
using Rows = std::vector<GiftCodeRow>;

// Pre-battle items in the order in which a reply's "Item" is read, with the stored count of each.
constexpr std::pair<PreItemType, const IntKey*> kPreItems[] = {
    {PreItemType::Gold, &Saved::playerPreItemGold},      {PreItemType::Damange, &Saved::playerPreItemAmmo},
    {PreItemType::Health, &Saved::playerPreItemHealth},  {PreItemType::DropItem, &Saved::playerPreItemDrop},
    {PreItemType::Skill, &Saved::playerPreItemSkill},
};

// Devices are made one by one, so a count past any real gift would only exhaust the memory.
constexpr int kMostDevicesOfAGrade = 1000;

// A reward's amount: a whole number of at least one. A server's mistake in one value costs only that reward.
std::optional<int> AmountOf(const Json& value, int most = std::numeric_limits<int>::max()) {
    // The number has to be written as an integer: 3 passes, while 3.0 and "3" do not.
    if (!value.is_number_integer()) return std::nullopt;
    // Read as 64 bits before the range test, so that 3000000000 is seen to be too large for an int
    // instead of being narrowed to some other number.
    const auto amount = value.get<long long>();
    if (amount < 1 || amount > most) return std::nullopt;
    return static_cast<int>(amount);
}

// The pointer leads into the reply and is good only while the reply lives; a missing key gives
// null.
const Json* Member(const Json& reply, const char* key) {
    const auto found = reply.find(key);
    return found == reply.end() ? nullptr : &*found;
}

Picture PictureOf(const auto& pictures, auto key) {
    const Picture* found = pictures.Find(key);
    // A missing picture gives an empty one, so a gap in the asset does not cost the player the
    // reward.
    return found ? *found : Picture();
}

// A plane or pet that has a slot of its own: not Multi, not Random.
template <class E>
std::optional<int> SlotOf(const Json& name, int slots) {
    if (!name.is_string()) return std::nullopt;
    const std::optional<E> type = ParseEnum<E>(name.get<std::string>());
    // The slot becomes an index into the saved list whose length is passed in: with 8 slots, 0 to
    // 7 pass.
    if (!type || static_cast<int>(*type) < 0 || static_cast<int>(*type) >= slots) return std::nullopt;
    return static_cast<int>(*type);
}

void CreditBalances(const Json& reply, const GiftCodeData& pictures, Rows& rows) {
    for (const GameCurrencyType type : {Gold, Diamond, Energy}) {
        // The temporary string lasts until the end of this statement, which is long enough, as the
        // pointer that comes back leads into the reply and not into the key.
        const Json* value = Member(reply, ToString(type).c_str());
        const std::optional<int> amount = value ? AmountOf(*value) : std::nullopt;
        if (!amount) continue;
        rows.push_back({.picture = PictureOf(pictures.currencySprites, type), .amount = *amount});
        Saved::AddMoney(type, *amount);
    }
    // These three are stored as plain counters, so they are raised through their keys and not
    // through AddMoney. The keys are spelled out here because they are the reply's own names.
    const std::tuple<const char*, const IntKey*, Picture> counts[] = {
        {"Stone", &Saved::stoneWorldBoss, PictureOf(pictures.currencySprites, Stone)},
        {"LuckyTicket", &Saved::ticket, pictures.luckyTicketSprite},
        {"WorldBossTicket", &Saved::ticketWorldBoss, pictures.worldBossTicketSprite},
    };
    for (const auto& [key, stored, picture] : counts) {
        const Json* value = Member(reply, key);
        const std::optional<int> amount = value ? AmountOf(*value) : std::nullopt;
        if (!amount) continue;
        rows.push_back({.picture = picture, .amount = *amount});
        stored->Add(*amount);
    }
}

void CreditPreItems(const Json& items, const GiftCodeData& pictures, Rows& rows) {
    if (!items.is_object()) return;
    for (const auto& [type, stored] : kPreItems) {
        const Json* value = Member(items, ToString(type).c_str());
        const std::optional<int> amount = value ? AmountOf(*value) : std::nullopt;
        if (!amount) continue;
        rows.push_back({.picture = PictureOf(pictures.preItemSprites, type), .amount = *amount});
        stored->Add(*amount);
    }
}

void CreditPlane(const Json& name, const GiftCodeData& pictures, Rows& rows) {
    const std::optional<int> plane = SlotOf<GiftPlaneType>(name, Count(Saved::playerPlaneDataList()));
    if (!plane) return;
    // The row is added before the test for ownership, whose early return would otherwise drop it.
    rows.push_back({.picture = PictureOf(pictures.mainshipSprites, GiftPlaneType(*plane)), .amount = 1});
    if (Saved::playerPlaneDataList()[*plane].state == PlayerPlaneState::Available) return;
    Saved::UpdatePlayerPlane(*plane, 0, PlayerPlaneState::Available, false);
}

void CreditCards(const Json& cards, const GiftCodeData& pictures, Rows& rows) {
    if (!cards.is_object()) return;
    for (const auto& [name, value] : cards.items()) {
        const std::optional<GiftPlaneType> plane = ParseEnum<GiftPlaneType>(name);
        const std::optional<int> amount = AmountOf(value);
        if (!plane || !amount) continue;
        // Multi is tested first because its cards have a counter of their own and belong to no
        // plane's slot.
        if (*plane == GiftPlaneType::Multi) {
            Saved::MultiCard.Add(*amount);
        } else if (const std::optional<int> slot = SlotOf<GiftPlaneType>(name, Count(Saved::playerPlaneDataList()))) {
            // SetUniqueCard takes the new total, not the increase. The saturating sum keeps a
            // count near the top of the int range from wrapping to a negative one.
            Saved::SetUniqueCard(*slot, SaturatingAdd(Saved::GetUniqueCard(*slot), *amount));
        } else {
            // A name that parses but has no slot is credited nowhere, so it must not reach the row
            // below.
            continue;
        }
        rows.push_back({.kind = GiftCodeRow::Kind::Card, .picture = PictureOf(pictures.mainshipCardSprites, *plane),
                        .amount = *amount});
    }
}

void CreditPet(const Json& name, const GiftCodeData& pictures, Rows& rows) {
    const std::optional<int> pet = SlotOf<GiftPetType>(name, Count(Saved::petDataList()));
    if (!pet) return;
    // As with planes, the row comes before the test for ownership.
    rows.push_back({.picture = PictureOf(pictures.petSprites, GiftPetType(*pet)), .amount = 1});
    if (Saved::petDataList()[*pet].state == PlayerPlaneState::Available) return;
    Saved::UpdatePet(*pet, 0, PlayerPlaneState::Available);
}

// Each grade gives that many identical new devices of one kind, drawn at random.
void CreditGear(const Json& gear, Rows& rows) {
    if (!gear.is_object()) return;
    const DataManager& data = DataManager::Instance();
    for (const auto& [name, value] : gear.items()) {
        const std::optional<DeviceGrade> grade = ParseEnum<DeviceGrade>(name);
        // A count of 1001 is refused as a whole, not cut down to 1000.
        const std::optional<int> amount = AmountOf(value, kMostDevicesOfAGrade);
        // None is a value of the enum, so it can parse as a name, but no device is given for it.
        if (!grade || *grade == DeviceGrade::None || !amount) continue;
        // Drawn once for each grade and not for each device, so a single row can stand for the
        // whole batch. Two grades in one reply may still give different types.
        const DeviceType type = Random::Int(0, 2) == 1 ? DeviceType::SubWeapon : DeviceType::Equipment;
        const int kinds = type == DeviceType::SubWeapon ? Count(data.subWeapons) : Count(data.equipments);
        // An empty table leaves no id to draw.
        if (kinds == 0) continue;
        const int id = Random::Int(0, kinds);
        rows.push_back({.kind = GiftCodeRow::Kind::Device, .picture = data.Device(type, id)->thumbnail,
                        .amount = *amount, .deviceType = type, .grade = *grade});
        // The devices are collected first and handed over in one call, in place of one call for
        // each.
        Saved::Devices devices;
        for (int i = 0; i < *amount; ++i)
            devices.push_back(PlaneDeviceSpec::Make(id, 0, *grade));
        if (type == DeviceType::SubWeapon) {
            Saved::AddSubWeapon(devices);
        } else {
            Saved::AddEquipment(devices);
        }
    }
}

}  // namespace

void GiftCodeData::Describe(Fields& fields) {
    fields.Require("currencySprites", currencySprites);
    fields.Require("luckyTicketSprite", luckyTicketSprite);
    fields.Require("worldBossTicketSprite", worldBossTicketSprite);
    fields.Require("preItemSprites", preItemSprites);
    fields.Require("mainshipSprites", mainshipSprites);
    fields.Require("petSprites", petSprites);
    fields.Require("mainshipCardSprites", mainshipCardSprites);
}

QM_REGISTER(GiftCodeData);

namespace GiftCodeRewards {

std::optional<std::vector<GiftCodeRow>> Redeem(std::string_view reply, const GiftCodeData& pictures) {
    // Text that does not parse becomes a null value, which the other overload turns away as no
    // object.
    return Redeem(TryParseJson(reply).value_or(Json()), pictures);
}

// Credits take effect as the reply is read, and nothing here remembers a reply, so each one must
// be passed in only once: a second call would add its amounts again.
std::optional<std::vector<GiftCodeRow>> Redeem(const Json& gifts, const GiftCodeData& pictures) {
    // This is the only refusal of a whole reply. An empty object passes and returns an empty list,
    // which callers must tell apart from none.
    if (!gifts.is_object()) return std::nullopt;
    Rows rows;
    // Balances and tickets are keys of the reply itself, so this takes the whole reply; the calls
    // below each take one member and are skipped when it is absent.
    CreditBalances(gifts, pictures, rows);
    if (const Json* items = Member(gifts, "Item")) CreditPreItems(*items, pictures, rows);
    if (const Json* plane = Member(gifts, "Mainship")) CreditPlane(*plane, pictures, rows);
    if (const Json* cards = Member(gifts, "MainCard")) CreditCards(*cards, pictures, rows);
    if (const Json* pet = Member(gifts, "Pet")) CreditPet(*pet, pictures, rows);
    if (const Json* gear = Member(gifts, "Gear")) CreditGear(*gear, rows);
    return rows;
}

void SettleOpenCode() {
    // The pictures are looked up when the answer arrives, not when the request is sent. Redeem
    // needs them to build its rows, although nobody looks at the rows here.
    const auto credit = [](const Json& gifts) { Redeem(gifts, *Resources::Require<GiftCodeData>("GiftCodeData")); };
    GameServicesI::Instance()->SettleOpenGiftcode({WholeRun(), credit});
}

}  // namespace GiftCodeRewards
}  // namespace qm
