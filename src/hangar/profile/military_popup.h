#pragma once

#include "core/popups/info_popup.h"

namespace qm {

class ClipPlayer;
class Image;

// Announces a promotion: the old medal turns into the new one.
class MilitaryPopup : public InfoPopup {
public:
    static void Open(int rank);

    void Describe(Fields& fields) override;
    void UpdateInfoMilitaryRank(int rank);

private:
    Ref<Image> militaryImage;
    Ref<Text> militaryName;
    Ref<ClipPlayer> graphicMedal;  // Its clips count the ranks from 1.
};

}  // namespace qm
