#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/database_tables.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace qm {

// Which gameplay bundle to use. The same address and version always mean the same contents.
struct BundleAddress {
    std::string url;
    int version = 0;
};

// Stages and flight paths that replace the built-in ones of the same name (docs/content/startup.md).
namespace GameplayBundle {

// Nothing unless the whole document is sound.
std::optional<AssetBundleData> Parse(std::string_view text);
void Install(AssetBundleData bundle);

// Installs that bundle, from the cache or the network; failing that, the last one that was good.
// `onProgress` hears the bytes received so far, once a frame.
Routine Load(BundleAddress address, Callback<size_t> onProgress);

}  // namespace GameplayBundle
}  // namespace qm
