#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

// Asks for a rating in stars, and then leads to the store's review, or to its page.
class RateDialog : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void OnView() { ShowStars(0); }
    void OnclickStar(int index);
    void OnclickBtnRate();

private:
    void ShowStars(int count);

    std::vector<Ref<Node>> starRate;
    Ref<Node> rate_btn;
    bool isReviewPrepared = false;
};

}  // namespace qm
