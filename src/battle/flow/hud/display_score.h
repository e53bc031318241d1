#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

// The battle's score counter, padded with zeros.
class DisplayScore : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScore(double score);

private:
    Ref<Text> scoreText;
};

}  // namespace qm
