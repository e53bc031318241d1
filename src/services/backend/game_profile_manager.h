#pragma once

#include <string>

#include "core/singleton.h"

namespace qm {

// The part of the saved state that travels to the backend.
struct CloudDocument {
    void Describe(Fields& fields);

    OrderedMap<std::string, std::string> stringFields;
    OrderedMap<std::string, int> intFields;
    OrderedMap<std::string, float> floatFields;
};

// Why the account's copy was not restored. Either way the device keeps its progress, and nothing is saved
// over the account's copy.
enum class CloudLoadFailure {
    NotLoaded,  // No answer, a refusal, or one that did not read or whose digest did not match.
    Damaged,    // Sealed by its digest, but not a save.
};

// Keeps a copy of the player's progress with their account, and brings it to another device.
class GameProfileManagerSO : public SingletonScriptableObject<GameProfileManagerSO> {
public:
    // Repeats a save that did not get through.
    void OnEnable() override;

    // Uploads, if the profile is connected.
    void SaveDataIfNeed();
    // Replaces the store with the account's copy, if it has one, and connects the profile. On failure nothing
    // changes but for `LoadFailed`. `callback` runs in every case.
    void LoadAndApplyData(Action callback);
    static Signal<CloudLoadFailure>& LoadFailed();

    // A document holds a save when it has what every game has stored from its first start on.
    static bool HoldsASave(const CloudDocument& document);

    static CloudDocument CollectData();
    static void ApplyProfile(const CloudDocument& document);
    static void MigrateDataV1();
};

}  // namespace qm
