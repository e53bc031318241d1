/*
 * Binds the members of the reward rows to the field names used in the data, so a member can be
 * renamed freely while its quoted name has to keep matching the data.
 */
#include "data/rewards/gift_tables.h"

#include "data/rewards/gifts.h"

namespace qm {

void OnlineGift::Describe(Fields& fields) {
    fields.Require("milisec", milisec);
    fields.Require("reward", reward);
}

void WinGift::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Require("max", max);
    fields.Require("min", min);
}

// A field that is not filled in keeps its default, here a null gift and 0 percent, so code that
// walks these rows has to allow for both.
void CampaignGifts::Describe(Fields& fields) {
    fields.Add("gift", gift);
    fields.Add("percent", percent);
}

void StarBoxGifts::Describe(Fields& fields) {
    fields.Require("starNumber", starNumber);
    fields.Require("gifts", gifts);
}

void InviteGift::Describe(Fields& fields) {
    fields.Require("inviteTotal", inviteTotal);
    fields.Require("reward", reward);
}

void EnergyRechargeCost::Describe(Fields& fields) {
    fields.Require("gemCost", gemCost);
    fields.Require("energyReceived", energyReceived);
}

void EnergyRecharge::Describe(Fields& fields) {
    fields.Add("energyRechargeCosts", energyRechargeCosts);
}

}  // namespace qm
