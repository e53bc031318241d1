#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace qm {

// Looks up resources by path, having loaded whole folders ahead so that a battle never waits for a file.
class ResourceCachedLoader : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // The resource itself, or its component T; empty when there is no such thing.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Resources::As<T>(Find(path));
    }
    void Clear() { Cache.clear(); }

    std::vector<std::string> PreloadFolderPaths;

private:
    Ref<Object> Find(std::string_view path);

    std::unordered_map<std::string, Ref<Object>> Cache;
};

}  // namespace qm
