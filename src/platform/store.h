#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace qm {

// Why the store could not do something.
enum class StoreError { None = 0, NotAvailable = 3, UserCanceled = 10 };

enum class AppUpdateType { Flexible, Immediate };

// What the store knows of a newer version.
struct AppUpdateInfo {
    bool Allows(AppUpdateType type) const {
        return type == AppUpdateType::Flexible ? allowsFlexible : allowsImmediate;
    }

    int availableVersionCode = 0;
    bool allowsFlexible = false;
    bool allowsImmediate = false;
};

// The store that the game was installed from. This one is the desktop's, which has a page at most and answers
// everything else, in a later frame, with NotAvailable. A port installs its own.
class Store {
public:
    using Done = Callback<StoreError>;

    static Store& Current();
    static void Install(std::unique_ptr<Store> store);

    virtual ~Store() = default;

    // False when there is no page, or nothing to show it with.
    virtual bool OpenPage();

    // In-app review: a flow is prepared first, and launched later.
    virtual void RequestReviewFlow(Done done);
    virtual void LaunchReviewFlow(Done done);

    virtual bool SupportsUpdates() const { return false; }
    virtual void RequestUpdateInfo(Callback<StoreError, const AppUpdateInfo&> done);
    // An immediate update that succeeds restarts the game. A flexible one only downloads, and tells how far
    // it has come, from 0 to 1.
    virtual void StartUpdate(AppUpdateType type, Callback<float> progress, Done done);
    // Installs what has been downloaded, and restarts the game.
    virtual void CompleteUpdate(Done done);
};

}  // namespace qm
