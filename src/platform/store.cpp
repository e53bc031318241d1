/*
 * Keeps one store for the run, making the desktop's own on first use if none was installed, and
 * declines in a later frame what that one cannot do.
 */
#include "platform/store.h"

#include "engine/base/run_state.h"
#include "platform/device.h"
#include "platform/later.h"
#include "platform/settings.h"

namespace qm {
namespace {

void Decline(Store::Done done) {
    Later({WholeRun(), [done] { done(StoreError::NotAvailable); }});
}

}  // namespace

Store& Store::Current() {
    std::unique_ptr<Store>& store = RunState<std::unique_ptr<Store>>();
    if (!store) store = std::make_unique<Store>();
    return *store;
}

// The store replaced is destroyed here, so references from an earlier Current() must not be kept.
void Store::Install(std::unique_ptr<Store> store) {
    RunState<std::unique_ptr<Store>>() = std::move(store);
}

bool Store::OpenPage() {
    return Device::OpenLink(Settings::GetString("storePageUrl"));
}

void Store::RequestReviewFlow(Done done) {
    Decline(done);
}

void Store::LaunchReviewFlow(Done done) {
    Decline(done);
}

void Store::RequestUpdateInfo(Callback<StoreError, const AppUpdateInfo&> done) {
    // Decline passes on only an error, so this wrapper adds an empty AppUpdateInfo.
    Decline({WholeRun(), [done](StoreError error) { done(error, {}); }});
}

void Store::StartUpdate(AppUpdateType, Callback<float>, Done done) {
    Decline(done);
}

void Store::CompleteUpdate(Done done) {
    Decline(done);
}

}  // namespace qm
