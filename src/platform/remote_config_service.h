#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"

namespace qm {

// The remote configuration: a JSON object from `remoteConfigUrl` when that is set, else from
// content/remote_config.json. The values last activated are kept for the next run. A document may be
// megabytes wide, so it is read, written and let go on workers, and no frame waits for that.
class RemoteConfigService : public Object {
public:
    RemoteConfigService();
    ~RemoteConfigService() override;

    // Answers in a later frame. After a failure the values are as they were.
    void FetchAndActivate(Callback<bool> done);

    // The value as text, whatever its kind in the document; null when there is none. Asked before the kept
    // values have been read, it waits for them.
    const std::string* Find(std::string_view key) const;

    using Values = OrderedMap<std::string, std::string>;

    // A document's values, and the fingerprint of its text, by which an unchanged one is not written again.
    struct Reading {
        std::shared_ptr<const Values> values;
        std::size_t fingerprint = 0;
    };

private:
    struct Merged;

    // Takes the shipped document's merge in the first frame in which it is over, waiting for it at most
    // `wait`.
    void TakeMerged(std::shared_ptr<std::future<Merged>> merging, Callback<bool> done,
                    std::chrono::milliseconds wait);
    // Runs `then` in this frame or a later one, once the kept values are in place.
    void AfterKept(Action then);
    void TakeKept() const;
    // Takes the values read from `document`, and keeps the document for the next run.
    void Activate(std::string_view document, const Reading& read);

    mutable std::shared_ptr<const Values> values;
    mutable std::optional<std::size_t> keptDocument;  // The fingerprint of the text in the data folder.
    mutable std::future<std::optional<Reading>> keptReading;
    std::future<void> retired;  // Lets go of the values that the last activation replaced.
};

}  // namespace qm
