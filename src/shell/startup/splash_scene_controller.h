#pragma once

#include "core/scenes/scene_controller.h"

namespace qm {

class Slider;
class Text;

// The start-up scene: it lets a new player log in, sets up a first run, takes in what the servers have to
// say, and goes on to the menu or the first flight. Whatever the network does, every wait ends.
class SplashSceneController : public SceneController {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ButtonPlay();
    void LoginFacebook();
    void OnLoginFailed();
    void OnLoginSuccess();
    void ApplyDataFinished();
    void StartLoadingData();

private:
    Routine DecideOnLogin();
    Routine LogIn();
    void RestoreCloudCopy();

    Routine WaitForRemoteConfig();
    Routine LoadingDataUpdate();
    void StartFirstFlight();
    void UpdateContent();

    Ref<Text> infoText;
    Ref<Slider> slider;
    Ref<Node> loadingContainer;
    Ref<Node> loginChoice;
    Ref<Node> panelLoading;
    Ref<Node> noti;
    RoutineHandle notiTimer;
    float timeWaitFetchCount = 0;
};

}  // namespace qm
