// Asks the player to update when the remote configuration announces a newer version.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "platform/store.h"

namespace qm {

class Button;

// Two to four dotted numbers, which compare as they should: 1.2 < 1.2.0 < 1.2.3 < 1.2.10.
using Version = std::vector<int>;
std::optional<Version> ParseVersion(std::string_view text);

// The start-up check. It returns at once; if the store cannot fetch the update, a popup later blocks the
// game.
void CheckForAppUpdate();

namespace AppUpdateHub {

// Leaves the whole update to the store. Where that has no updates, nothing happens.
void CheckAppUpdate(AppUpdateType type, Action onFetchAppUpdateFailed);
void OpenPlayStore();

}  // namespace AppUpdateHub

// Drives the store's update step by step, for a scene that wants to show its progress.
class InAppUpdate : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Routine CheckForUpdate();
    Routine StartUpdate();

    Signal<const AppUpdateInfo&> onAppUpdateInfo;
    Signal<int> onAppUpdateError;      // A StoreError; 0 when no update could be attempted.
    Signal<float> onAppUpdateRequest;  // The download's progress.

private:
    Routine StartFlexibleUpdate();
    Routine CompleteFlexibleUpdate();
    Routine StartImmediateUpdate();
    Routine CheckAndStart();
    Store::Done WhenStoreAnswers();
    Routine StoreAnswer();
    void Report(std::string_view step, StoreError error);

    bool checkForUpdateOnStart = false;
    bool startUpdateOnStart = false;
    bool dontDestroyOnLoad = true;
    AppUpdateType appUpdateOption = AppUpdateType::Flexible;

    std::optional<AppUpdateInfo> appUpdateInfoResult;
    std::optional<StoreError> outcome;  // Of the step that is with the store.
};

// A panel that sends the player who has cancelled an update to the store's page.
class VexmoorUpdateUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void TurnOnForceUpdate(int errorCode);
    void ForceUpdate();

private:
    Ref<Node> updatePopup;
    Ref<Button> updateBtn;
};

}  // namespace qm
