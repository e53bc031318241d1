#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace qm {

// Templates and data assets by path, such as "Paths/P0" or "DataManager". Each is loaded once in a run.
// T is Node, a component on the template's root, or an asset type.
class Resources {
public:
    // Empty when there is no such resource or it is no T. A broken one raises a ContentError.
    template <class T = Node>
    static Ref<T> Load(std::string_view path) {
        return As<T>(LoadObject(path));
    }
    // For what must be there.
    template <class T = Node>
    static Ref<T> Require(std::string_view path) {
        const Ref<T> resource = Load<T>(path);
        if (!resource) FailMissing(path, typeid(T));
        return resource;
    }
    // Every T in and below a folder, in the order of their paths.
    template <class T = Node>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> resources;
        for (const std::string& path : PathsUnder(folder)) {
            if (const Ref<T> resource = Load<T>(path)) resources.push_back(resource);
        }
        return resources;
    }

    static bool Exists(std::string_view path);
    // Leaves out abstract templates, which serve only as a base. The empty folder means all.
    static std::vector<std::string> PathsUnder(std::string_view folder);

    // Adds a resource, or a scene under "scenes/", for this run only.
    static void Define(std::string_view path, std::string_view jsonText);
    // Builds a template or asset that has no path, such as one from a downloaded bundle.
    static Ref<Object> Build(const Source& source, std::string_view name);
    // The document of a resource with its bases and fragments merged in. It lasts the run.
    static Source Document(std::string_view path);

    // A resource as a T: itself, or a component on its root.
    template <class T>
    static Ref<T> As(Ref<Object> resource) {
        if (const Ref<T> itself = resource.As<T>()) return itself;
        const Ref<Node> node = resource.As<Node>();
        return node ? node->Get<T>() : nullptr;
    }

private:
    static Ref<Object> LoadObject(std::string_view path);
    [[noreturn]] static void FailMissing(std::string_view path, const std::type_info& type);
};

// Templates, and every template that a field anywhere in their trees points at, and every one that those
// point at in turn: all that making one of them can bring along, such as an enemy's shots and the blast of
// its end. Each comes once, the given ones first; nodes of scenes and data assets are not followed.
std::vector<Ref<Node>> TemplatesReachedFrom(const std::vector<Ref<Node>>& roots);

}  // namespace qm
