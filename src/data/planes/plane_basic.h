#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace qm {

// One plane's row of a balancing sheet. The game itself plays by PlaneGrowth.
struct PlaneBasic {
    std::string namePlane;
    int attack = 0, hp = 0, bullet = 0, cap = 0, price = 0, currency = 0;
    float dameUnitPower = 0, hpUnitPower = 0, bulletUnitPower = 0, capUnitPower = 0;
    float atkUnit = 0, hpUnit = 0, bulletUnit = 0, capUnit = 0;

    // What each rank adds, and what it costs.
    int AtkPercent_B = 0, HPPercent_B = 0, CapPercent_B = 0, Coin_B = 0;
    int AtkPercent_A = 0, HPPercent_A = 0, CapPercent_A = 0, Coin_A = 0;
    int AtkPercent_S = 0, HPPercent_S = 0, CapPercent_S = 0, Coin_S = 0;
    int AtkPercent_SS = 0, HPPercent_SS = 0, CapPercent_SS = 0, Coin_SS = 0;
    int AtkPercent_C = 0, HPPercent_C = 0, CapPercent_C = 0, Coin_C = 0;

    void Describe(Fields& fields);
};

// The balancing sheet.
class ParameterBasicPlane : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<PlaneBasic> listPlaneBasic;
};

}  // namespace qm
