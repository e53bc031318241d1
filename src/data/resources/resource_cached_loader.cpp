/*
 * Loads everything under the listed folders when enabled, by sending each path through the same
 * cached lookup that `Load` uses. Other paths are loaded on their first request and then kept.
 */
#include "data/resources/resource_cached_loader.h"

namespace qm {

QM_REGISTER(ResourceCachedLoader);

void ResourceCachedLoader::Describe(Fields& fields) {
    fields.Add("PreloadFolderPaths", PreloadFolderPaths);
}

void ResourceCachedLoader::OnEnable() {
    for (const std::string& folder : PreloadFolderPaths) {
        for (const std::string& path : Resources::PathsUnder(folder)) Find(path);
    }
}

Ref<Object> ResourceCachedLoader::Find(std::string_view path) {
    std::string key(path);
    // An empty result counts as found too, so a path that failed to load is not tried again until
    // `Clear`.
    if (const auto found = Cache.find(key); found != Cache.end()) return found->second;
    return Cache[std::move(key)] = Resources::Load<Object>(path);
}

}  // namespace qm
