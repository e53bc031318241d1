#pragma once

#include "core/scenes/scene_controller.h"

namespace qm {

class Slider;
class Text;

// The start-up scene.
class SplashSceneController : public SceneController {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { StartLoadingData(); }

    void StartLoadingData();

private:
    Routine LoadingDataUpdate();
    void UpdateContent();

    Ref<Text> infoText;
    Ref<Slider> slider;
};

}  // namespace qm
