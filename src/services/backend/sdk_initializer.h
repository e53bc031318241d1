#pragma once

#include <string_view>

#include "engine/prelude.h"

namespace qm {

// Which attribution service the build uses. Only the first is started here.
QM_ENUM(ConversionDataType, Appsflyer, Adjust);

// Brings up the outside services one after another, beside the start-up scene's own loading. No wait is
// unbounded. It outlives its scene, and runs once in a process. Its template is "services/SDKInitializer".
class SDKInitializer : public Component {
public:
    // Before the start-up scene reads any remote value.
    static constexpr int kOrder = -100;

    static bool isAllSdkInitialized();
    // Not a step of the sequence: the social network is otherwise started by the first login.
    static void InitializeFacebook();

    void Describe(Fields& fields) override;
    void OnStart() override;

    // What the attribution service knows of how the game was installed, or opened, as JSON objects.
    static void OnConversionDataSuccess(std::string_view json);
    static void OnAppOpenAttribution(std::string_view json);

private:
    Routine Init();
    Routine StartAttribution();

    ConversionDataType conversionType = ConversionDataType::Appsflyer;
    bool isAFinitialized = false;
};

}  // namespace qm
