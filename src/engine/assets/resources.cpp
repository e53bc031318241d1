/*
 * Turns content documents into live objects and keeps track of those loaded by path. LoadObject
 * looks in the run's state first and builds on a miss, while Build makes a new object on every
 * call and records no path. Both end in BuildExpanded, which makes an asset if the document has an
 * "asset" member and otherwise a node tree under the world's templates. The object is reported
 * between its making and the loading of its fields, and that order is what lets two resources name
 * each other.
 */
#include "engine/assets/resources.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/assets/content_library.h"
#include "engine/assets/derivation.h"
#include "engine/assets/node_builder.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace qm {
namespace {

struct Loaded {
    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, Ref<Object>, std::less<>> byPath;
    // Owns the assets, whereas `byPath` merely refers to them. Dropping a path therefore leaves
    // its asset in existence for those who still use it.
    std::vector<std::unique_ptr<Asset>> assets;
};

// Makes the object and reports it before its fields load, so that resources may refer to each other.
Ref<Object> BuildExpanded(const Source& document, std::string_view name, FunctionRef<void(Object&)> made) {
    if (!document.Has("asset")) {
        Node& node = BuildNodeTree(document, name, World::Get().templates());
        made(node);
        LoadNodeFields(node, document);
        return &node;
    }

    const Source typeName = document.Member("asset");
    const TypeInfo* type = FindType(typeName.Text());
    std::unique_ptr<Object> object(type ? type->create() : nullptr);
    auto* asset = dynamic_cast<Asset*>(object.get());
    // An unknown name and a registered type that is no asset both end here as null. Ownership is
    // released only after this test, so a rejected object is still freed.
    if (asset == nullptr) typeName.Reject(fmt::format("\"{}\" is no kind of asset", typeName.Text()));
    detail::KeepAsset(std::unique_ptr<Asset>(static_cast<Asset*>(object.release())));
    asset->name = name;
    made(*asset);
    // Without a scope, the names in an asset's fields are read as paths and not as nodes. The two
    // listed keys belong to the document itself and would otherwise be rejected as unknown fields.
    document.WithScope(nullptr).IntoFields([&](Fields& fields) { asset->Describe(fields); },
                                           {"asset", "abstract"});
    // Comes last, so that the hook sees all fields filled in.
    asset->OnEnable();
    return asset;
}

// The whole template that a node or component belongs to, or null if it belongs to none.
Node* TemplateOf(Object* object) {
    auto* node = dynamic_cast<Node*>(object);
    if (const auto* component = dynamic_cast<Component*>(object)) node = component->node;
    if (node == nullptr || !node->IsUnder(&World::Get().templates())) return nullptr;
    while (const Ref<Node> parent = node->Parent()) node = parent.get();
    return node;
}

}  // namespace

void detail::KeepAsset(std::unique_ptr<Asset> asset) {
    RunState<Loaded>().assets.push_back(std::move(asset));
}

Ref<Object> Resources::LoadObject(std::string_view path) {
    auto& byPath = RunState<Loaded>().byPath;
    // May return an object whose fields are still loading, when its own fields lead back to its
    // path.
    if (const auto known = byPath.find(path); known != byPath.end()) return known->second;
    const ContentLibrary::Document* document = ContentLibrary::Get().Find(path);
    if (document == nullptr) return nullptr;

    try {
        return BuildExpanded(document->Read(),
                             path.substr(path.rfind('/') + 1),
                             [&](Object& object) { byPath.emplace(path, &object); });
    } catch (...) {
        // The path was recorded before the fields loaded. If it stayed, the next Load would hand
        // out a half-filled object instead of raising again.
        byPath.erase(std::string(path));
        throw;
    }
}

Ref<Object> Resources::Build(const Source& source, std::string_view name) {
    // `expanded` lives only in this call, so all reading from it has to end before the return.
    // Substitute keeps the place of `source` for errors.
    const Json expanded = Expand(source);
    return BuildExpanded(source.Substitute(expanded), name, [](Object&) {});
}

bool Resources::Exists(std::string_view path) {
    return ContentLibrary::Get().Has(path);
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder) {
    std::vector<std::string> paths = ContentLibrary::Get().PathsUnder(folder);
    std::erase_if(paths, [](const std::string& path) { return Document(path).Has("abstract"); });
    return paths;
}

void Resources::Define(std::string_view path, std::string_view jsonText) {
    ContentLibrary::Get().Define(path, jsonText);
    // Makes the next Load build from the new text; objects already made from the old one stay as
    // they are.
    RunState<Loaded>().byPath.erase(std::string(path));
}

Source Resources::Document(std::string_view path) {
    return ContentLibrary::Get().Require(path).Read();
}

std::vector<Ref<Node>> TemplatesReachedFrom(const std::vector<Ref<Node>>& roots) {
    std::vector<Ref<Node>> reached;
    std::unordered_set<const Node*> seen;
    const auto reach = [&](Node* root) {
        // Each node enters once, so templates that point at each other do not keep the walk going.
        if (root != nullptr && seen.insert(root).second) reached.push_back(root);
    };
    for (const Ref<Node>& root : roots) reach(root.get());
    // The list grows while it is walked.
    for (size_t i = 0; i < reached.size(); ++i) {
        // Goes by index, as `reach` may reallocate the list. Inactive ones must be included
        // because templates stand under a parent that is not active.
        for (const Ref<Component>& component :
             reached[i]->GetAllInChildren<Component>(Search::IncludeInactive)) {
            Relinker::ForEachReference([&](Fields& fields) { component->Describe(fields); },
                                       [&](Object* target) { reach(TemplateOf(target)); });
        }
    }
    return reached;
}

void Resources::FailMissing(std::string_view path, const std::type_info& type) {
    throw ContentError(fmt::format("the content has no {} at \"{}\"", TypeName(type), path));
}

}  // namespace qm
