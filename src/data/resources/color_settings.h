#pragma once

#include "engine/assets/asset.h"

namespace qm {

// A colour that content can share by name.
class ColorSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    Color Value;
};

// The same, for a colour whose channels may exceed 1.
class ColorHDRSettings : public ColorSettings {};

}  // namespace qm
