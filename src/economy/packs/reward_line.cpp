/*
 * Turns a gift into the one line of text that a card shows for it. RewardLine takes the wording
 * from Line, which tries the gift against one concrete type after another and fills translated
 * terms with its amounts and names. A gift that matches no type, or money in a currency without a
 * case here, comes back as nullopt, never as an empty line. DailyRewardLine wraps a line that has
 * been made already.
 */
#include "economy/packs/reward_line.h"

#include "data/rewards/gifts.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "hangar/pets/pet_progress.h"
#include "hangar/planes/plane_progress.h"

namespace qm {
namespace {

using enum GameCurrencyType;

std::string PlaneName(GiftPlaneType type) {
    return PlaneProgress(static_cast<int>(type)).name();
}

// A thing that comes in a number: the number only where there is more than one.
std::string Counted(std::string_view name, int count) {
    // Any count but 1 is written out: a rare box with amount 2 ends up as "RARE BOX ×2", with
    // amount 1 as plain "RARE BOX".
    if (count == 1) return std::string(name);
    return Localize("Shop/line count", name, count);
}

std::string BoxName(RewardBoxType type) {
    const std::string term = "Shop/" + std::string(ToString(type)) + " box";
    // A box type without a translation still gets a line, made of its bare enum name.
    return TryLocalize(term).value_or(std::string(ToString(type)));
}

std::string CardsLine(const PlaneCardGift& cards) {
    switch (cards.cardType) {
        case CardType::Random: return Counted(Localize("Shop/line random cards"), cards.value);
        case CardType::Unique:
            return Counted(Localize("Shop/line plane cards", PlaneName(cards.typePlane)), cards.value);
        case CardType::Mutil: return Counted(Localize("Shop/line multicard"), cards.value);
    }
    // Reached only by a card type outside the three cases, which then shows the gift's own total.
    return cards.Total();
}

std::optional<std::string> Line(const Ref<Giftable>& gift) {
    // A device is paid as money too, but a line cannot name it.
    if (const Ref<MoneyGift> money = gift.As<MoneyGift>(); money && !gift.As<DeviceGift>()) {
        switch (money->reward.type) {
            case Gold: return Localize("Shop/line gold", money->reward.value);
            case Diamond: return Localize("Shop/line diamonds", money->reward.value);
            case Energy: return Localize("Shop/line energy", money->reward.value);
            default: return std::nullopt;
        }
    }
    if (const Ref<BoxGift> box = gift.As<BoxGift>())
        return Counted(BoxName(box->reward.type), box->reward.amount);
    if (const Ref<PlaneGift> plane = gift.As<PlaneGift>())
        return Localize("Shop/line plane", PlaneName(plane->reward.type));
    if (const Ref<PetGift> pet = gift.As<PetGift>())
        return Localize(PetProgress(static_cast<int>(pet->reward.type)).NameTerm());
    if (const Ref<MaxEnergyGift> cap = gift.As<MaxEnergyGift>())
        return Localize("Shop/line max energy", cap->value);
    if (const Ref<PlaneCardGift> cards = gift.As<PlaneCardGift>()) return CardsLine(*cards);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RewardLine(const Ref<Giftable>& gift) {
    const std::optional<std::string> line = Line(gift);
    if (!line) return std::nullopt;
    // Capitals are put on the finished line, so translated terms and plane names may come in any
    // case.
    return ToUpper(*line);
}

std::string DailyRewardLine(std::string_view line) {
    return ToUpper(Localize("Shop/line daily", line));
}

}  // namespace qm
