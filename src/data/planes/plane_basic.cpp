/*
 * Binds the columns of a balancing sheet to the fields of one row per plane; nothing is computed
 * here.
 */
#include "data/planes/plane_basic.h"

namespace qm {

QM_REGISTER(ParameterBasicPlane);

// Each string is the key under which the content holds the value. A member can be renamed without
// touching the content, but a changed string no longer matches the sheets already written.
void PlaneBasic::Describe(Fields& fields) {
    fields.Add("namePlane", namePlane);
    fields.Add("attack", attack);
    fields.Add("hp", hp);
    fields.Add("bullet", bullet);
    fields.Add("cap", cap);
    fields.Add("price", price);
    fields.Add("currency", currency);
    fields.Add("dameUnitPower", dameUnitPower);
    fields.Add("hpUnitPower", hpUnitPower);
    fields.Add("bulletUnitPower", bulletUnitPower);
    fields.Add("capUnitPower", capUnitPower);
    fields.Add("atkUnit", atkUnit);
    fields.Add("hpUnit", hpUnit);
    fields.Add("bulletUnit", bulletUnit);
    fields.Add("capUnit", capUnit);
    // The rank columns come in fours, with the ranks in the order B, A, S, SS, C. A further rank
    // needs its four lines here as well as its four members, or its values are not read.
    fields.Add("AtkPercent_B", AtkPercent_B);
    fields.Add("HPPercent_B", HPPercent_B);
    fields.Add("CapPercent_B", CapPercent_B);
    fields.Add("Coin_B", Coin_B);
    fields.Add("AtkPercent_A", AtkPercent_A);
    fields.Add("HPPercent_A", HPPercent_A);
    fields.Add("CapPercent_A", CapPercent_A);
    fields.Add("Coin_A", Coin_A);
    fields.Add("AtkPercent_S", AtkPercent_S);
    fields.Add("HPPercent_S", HPPercent_S);
    fields.Add("CapPercent_S", CapPercent_S);
    fields.Add("Coin_S", Coin_S);
    fields.Add("AtkPercent_SS", AtkPercent_SS);
    fields.Add("HPPercent_SS", HPPercent_SS);
    fields.Add("CapPercent_SS", CapPercent_SS);
    fields.Add("Coin_SS", Coin_SS);
    fields.Add("AtkPercent_C", AtkPercent_C);
    fields.Add("HPPercent_C", HPPercent_C);
    fields.Add("CapPercent_C", CapPercent_C);
    fields.Add("Coin_C", Coin_C);
}

void ParameterBasicPlane::Describe(Fields& fields) {
    fields.Add("listPlaneBasic", listPlaneBasic);
}

}  // namespace qm
