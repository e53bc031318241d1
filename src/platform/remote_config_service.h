#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"

namespace qm {

// The remote configuration: a JSON object from `remoteConfigUrl` when that is set, else from
// content/remote_config.json. The values last activated are kept for the next run.
class RemoteConfigService : public Object {
public:
    RemoteConfigService();

    // Answers in a later frame. After a failure the values are as they were.
    void FetchAndActivate(Callback<bool> done);

    // The value as text, whatever its kind in the document; null when there is none.
    const std::string* Find(std::string_view key) const { return values.Find(key); }

    using Values = OrderedMap<std::string, std::string>;

private:
    // Takes the values read from `document`, and keeps the document for the next run.
    void Activate(std::string_view document, Values read);

    Values values;
};

}  // namespace qm
