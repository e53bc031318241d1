#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace qm {

class StagePath;

// A folder of templates, each of which carries a component of the named type.
struct ResourceConfig {
    std::string path;
    std::string type;

    void Describe(Fields& fields);
    // Null when no component has that name.
    const TypeInfo* GetResourceType() const;
};

// Loads folders of templates as its scene opens, and finds flight paths also in the downloaded bundle.
class ResourcesPreload : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    template <class T>
    Ref<T> Load(std::string_view path) const {
        if constexpr (std::is_same_v<T, StagePath>) {
            return LoadPath(path);
        } else {
            return Resources::Load<T>(path);
        }
    }

private:
    // A built-in path wins over the bundle's; one that neither has reads as "Paths/P1".
    static Ref<StagePath> LoadPath(std::string_view path);

    std::vector<ResourceConfig> configs;
};

// Has its data assets loaded along with its scene.
class DataAssetLoader : public Component {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Asset>> DataAssets;
};

}  // namespace qm
