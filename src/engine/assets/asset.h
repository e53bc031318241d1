#pragma once

#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/base/object.h"

namespace qm {

// A named piece of data that belongs to no scene. It is shared, and lives for the run.
class Asset : public Object {
public:
    // Runs once, when the fields have been loaded.
    virtual void OnEnable() {}

    std::string name;

    static constexpr int kOrder = 0;
    template <class>
    static constexpr uint32_t HooksOf() {
        return 0;
    }
};

namespace detail {

// Keeps an asset until the run ends.
void KeepAsset(std::unique_ptr<Asset> asset);

}  // namespace detail

// A new asset with its defaults.
template <class T>
Ref<T> CreateAsset(std::string name = {}) {
    auto owned = std::make_unique<T>();
    const Ref<T> asset = owned.get();
    owned->Asset::name = std::move(name);
    detail::KeepAsset(std::move(owned));
    asset.template As<Asset>()->OnEnable();
    return asset;
}

}  // namespace qm
