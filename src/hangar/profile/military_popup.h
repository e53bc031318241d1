#pragma once

#include "core/popups/info_popup.h"

namespace qm {

class ClipPlayer;
class Image;
class SceneController;

// Announces a promotion: the old medal turns into the new one.
class MilitaryPopup : public InfoPopup {
public:
    // In its turn, after a popup that is showing, such as a win's first-clear gift.
    static void Open(int rank);

    void Describe(Fields& fields) override;
    void UpdateInfoMilitaryRank(int rank);

private:
    static Routine OpenInTurn(Ref<SceneController> scene, int rank);
    static void OpenNow(int rank);

    Ref<Image> militaryImage;
    Ref<Text> militaryName;
    Ref<ClipPlayer> graphicMedal;  // Its clips count the ranks from 1.
};

}  // namespace qm
