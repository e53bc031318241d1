// Handing out packs. The game takes no payments: a pack's button grants its contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/enums.h"

namespace qm {

// The text under which a pack's grants are counted, and by which offer conditions name it.
std::string PackProductId(IAPPackName pack);
// The pack of such a text; none for the texts of packs without a record.
std::optional<IAPPackName> PackOfProductId(std::string_view productId);
// The same for the packs that hold an amount of one currency, and for those without a record.
std::string AmountPackProductId(GameCurrencyType type, int amount);
inline constexpr char kNoAdsProductId[] = "pack_no_ads";
inline constexpr char kPremiumProductId[] = "pack_premium";
std::string PlanePackProductId(int plane);

// Whether a once-only pack is spent; for the VIP ticket, whether its premium period is running.
bool IsPackTaken(IAPPackName pack);

// Grants the pack through the reward popup, unless it is taken. Packs that remove ads do so every time.
void GrantPack(IAPPackName pack);

// One reward of the amount; the first energy pack pays twice.
void GrantAmountPack(GameCurrencyType type, int amount);

// A plane and the gold to fly it.
void GrantPlanePack(int plane, int gold);

void GrantNoAdsPack();
// Premium from now on, for the same period as the VIP ticket's.
void GrantPremiumPack();

// The gold and diamond packs by their subtype, "gold_new" to "gem_chest". A subtype of the other currency, or
// of none, grants nothing but is counted, as content that names a pack which the shop no longer has.
void GrantCurrencyPack(GameCurrencyType type, std::string_view subtype);

// The popup of the first energy pack's second share.
void ShowFirstGift(GameCurrencyType type, int value);

}  // namespace qm
