/*
 * Loads the configured folders when the component is created, and resolves flight paths through a
 * chain of three sources: built-in resources, the downloaded path table, and one fixed fallback.
 */
#include "data/resources/resources_preload.h"

#include "data/data_manager.h"
#include "data/stage/stage_path.h"

namespace qm {
namespace {

constexpr std::string_view kFallbackPath = "Paths/P1";

// Gives null for a path outside the folder, an unknown key or an empty entry, so that LoadPath can
// move on to the fallback.
Ref<StagePath> BundlePath(std::string_view path) {
    if (!path.starts_with(StagePath::kFolder)) return nullptr;
    const Ref<Node>* found =
        DataManager::Instance().assetData.pathsData.Find(path.substr(StagePath::kFolder.size()));
    return found && *found ? (*found)->Get<StagePath>() : nullptr;
}

}  // namespace

QM_REGISTER(ResourcesPreload);
QM_REGISTER(DataAssetLoader);

void ResourceConfig::Describe(Fields& fields) {
    fields.Require("path", path);
    fields.Require("type", type);
}

const TypeInfo* ResourceConfig::GetResourceType() const {
    return FindType(type);
}

void ResourcesPreload::Describe(Fields& fields) {
    fields.Add("configs", configs);
}

void ResourcesPreload::OnCreate() {
    for (const ResourceConfig& config : configs) {
        // The type serves only as a check on the configuration: LoadAll gets the path alone.
        if (config.GetResourceType() == nullptr) Fail("there is no component \"{}\" to preload", config.type);
        // Resources keeps what it has loaded for the rest of the run.
        Resources::LoadAll(config.path);
    }
}

Ref<StagePath> ResourcesPreload::LoadPath(std::string_view path) {
    // The test is on the node, not on its component: once a built-in node exists, neither the
    // bundle nor the fallback is tried.
    if (const Ref<Node> builtIn = Resources::Load(path)) return builtIn->Get<StagePath>();
    if (const Ref<StagePath> downloaded = BundlePath(path)) return downloaded;
    return Resources::Load<StagePath>(kFallbackPath);
}

void DataAssetLoader::Describe(Fields& fields) {
    fields.Add("DataAssets", DataAssets);
}

}  // namespace qm
