/*
 * Turns a written document into a plain one by laying it over a copy of its base. Expand starts
 * from that copy, or from an empty object, and hands over to Overlay, which merges an asset member
 * by member but follows separate rules for a node's children, components and shorthands. The two
 * recurse down the tree: a new child, or one with a base, goes through Expand, an inherited one
 * through Overlay. Dotted and exposed keys become nested patches that pass through Overlay again.
 */
#include "engine/assets/derivation.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/content_library.h"
#include "engine/base/error.h"

namespace qm {
namespace {

constexpr std::string_view kPlainKeys[] = {"name",     "tag",      "layer", "active",
                                           "position", "rotation", "scale", "abstract"};

// An object keeps its members in order, in a vector whose keys are const: growing it would copy each member,
// its whole subtree with it, rather than move it. So room is made ahead, moving the members.
void MakeRoom(Json& object, size_t more) {
    if (object.is_null()) object = Json::object();
    if (!object.is_object()) return;
    Json::object_t& members = object.get_ref<Json::object_t&>();
    if (members.size() + more <= members.capacity()) return;
    Json::object_t roomy;
    // Doubling keeps repeated small additions cheap: a full vector of 8 members that needs 1 more
    // gets room for max(9, 16) = 16. References to members do not survive the move.
    roomy.reserve(std::max(members.size() + more, 2 * members.size()));
    for (auto& [key, value] : members) roomy.emplace_back(key, std::move(value));
    members = std::move(roomy);
}

// Objects merge member by member; everything else is replaced, and null takes an inherited member away.
void Merge(Json& target, const Json& patch) {
    if (!target.is_object() || !patch.is_object() || patch.contains("base") || patch.contains("asset")) {
        target = patch;
        return;
    }
    MakeRoom(target, patch.size());
    // For example, {"b": {"c": null, "e": 4}} over {"b": {"c": 2, "d": 3}} gives {"b": {"d": 3,
    // "e": 4}}.
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null() && target.contains(key)) {
            target.erase(key);
        } else {
            Merge(target[key], value);
        }
    }
}

// Puts a member ahead of the one named `before`, or last.
void Insert(Json& object, const std::string& key, Json value, const std::string& before) {
    Json rebuilt = Json::object();
    MakeRoom(rebuilt, object.size() + 1);
    for (auto& [name, member] : object.items()) {
        // The null holds the place until the value is set after the loop, and a member already
        // under `key` loses its old place. Moving C before A in A, B, C gives C, A, B.
        if (name == before) rebuilt[key] = nullptr;
        if (name != key) rebuilt[name] = std::move(member);
    }
    rebuilt[key] = std::move(value);
    object = std::move(rebuilt);
}

// Searches level by level, so the nearest match wins and only matches on the same level are
// ambiguous. "Panel/Label" takes the nearest Panel, then the nearest Label beneath it; if that
// Panel has none, the result is null and no deeper Panel is tried.
Json* FindDescendant(Json& node, std::string_view path, const Source& place) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (std::vector<Json*> level{&node}; !level.empty();) {
        std::vector<Json*> next;
        Json* found = nullptr;
        for (Json* parent : level) {
            if (!parent->contains("children")) continue;
            for (auto& [key, child] : (*parent)["children"].items()) {
                if (key == name && found) place.Reject(fmt::format("\"{}\" is ambiguous", name));
                if (key == name) found = &child;
                next.push_back(&child);
            }
        }
        if (found) return name == path ? found : FindDescendant(*found, path.substr(name.size() + 1), place);
        level = std::move(next);
    }
    return nullptr;
}

// "Label.Text.size" sets a field of a descendant, and ".Button.onClick" one of the node itself.
void SetDotted(Json& node, std::string_view path, const Source& value) {
    const size_t dot = path.find('.');
    if (dot == path.npos) value.Reject(fmt::format("\"{}\" names no field", path));
    const std::string_view head = path.substr(0, dot);
    Json* target = head.empty() ? &node : FindDescendant(node, head, value);
    if (target) {
        path.remove_prefix(dot + 1);
    } else if (node.contains(head)) {
        // The head is a member of the node itself, so it stays in the path. A descendant of the
        // same name would have come first.
        target = &node;
    } else {
        value.Reject(fmt::format("there is no node \"{}\"", head));
    }

    // Wraps the value from the last name outwards: 12 for "Text.size" becomes {"size": 12}, then
    // {"Text": {"size": 12}}.
    Json patch = value.json();
    while (!path.empty()) {
        const size_t last = path.rfind('.');
        Json outer = Json::object();
        outer[std::string(path.substr(last + 1))] = std::move(patch);
        patch = std::move(outer);
        path = path.substr(0, last == path.npos ? 0 : last);
    }
    // Overlay rather than Merge, so that the name left in the path may be one that the target
    // itself exposes.
    Overlay(*target, value.Substitute(patch));
}

void SetExposed(Json& node, const std::string& key, const Source& value) {
    if (!node.contains("expose") || !node["expose"].contains(key)) value.Reject("unknown field");
    // A copy, since SetDotted can move the node's members, "expose" among them, while the loop
    // runs. A single text works like a list of one, as nlohmann iterates over a scalar once.
    const Json paths = node["expose"][key];
    for (const Json& path : paths) SetDotted(node, value.Substitute(path).Text(), value);
}

void OverlayChildren(Json& children, const Source& patch) {
    MakeRoom(children, patch.json().size());
    patch.ForEachMember([&](const std::string& name, const Source& child) {
        if (child.IsNull()) {
            if (children.erase(name) == 0) child.Reject("there is no such child to take away");
            return;
        }
        if (child.Has("base") || !children.contains(name)) {
            children[name] = Expand(child);
        } else {
            Overlay(children[name], child);
        }
        if (child.Has("before")) {
            const std::string& before = child.Member("before").Text();
            // The sibling has to be there by now, inherited or added earlier by this patch.
            if (!children.contains(before)) child.Reject(fmt::format("there is no sibling \"{}\"", before));
            Insert(children, name, std::move(children[name]), before);
        }
    });
}

void OverlayComponent(Json& node, const std::string& type, const Source& patch) {
    if (patch.IsNull()) {
        if (node.erase(type) == 0) patch.Reject("there is no such component to take away");
        return;
    }
    if (!patch.IsObject()) patch.Reject("expected an object");
    if (patch.Has("replaces")) {
        const std::string& old = patch.Member("replaces").Text();
        if (!node.contains(old)) patch.Reject(fmt::format("there is no {} to replace", old));
        // The new type takes the old one's place and a copy of its fields, and the patch goes on
        // top: {"replaces": "Text", "size": 20} over a Text of {"size": 12, "wrap": true} leaves
        // {"size": 20, "wrap": true}.
        Insert(node, type, node[old], old);
        node.erase(old);
    }
    Merge(node[type], patch.json());
    node[type].erase("replaces");
}

void OverlayNode(Json& node, const Source& patch) {
    // Shorthands go last, as they may reach into children that this very patch adds.
    std::vector<std::string> shorthands;
    MakeRoom(node, patch.json().size());
    patch.ForEachMember([&](const std::string& key, const Source& value) {
        // Expand has dealt with "base" and OverlayChildren reads "before" itself, so neither
        // enters the plain document.
        if (key == "base" || key == "before") return;
        if (key == "children") {
            OverlayChildren(node[key], value);
        } else if (IsComponentKey(key)) {
            OverlayComponent(node, key, value);
        } else if (key == "expose" || std::ranges::count(kPlainKeys, key) > 0) {
            Merge(node[key], value.json());
        } else {
            shorthands.push_back(key);
        }
    });
    for (const std::string& key : shorthands) {
        if (key.find('.') != key.npos) {
            SetDotted(node, key, patch.Member(key));
        } else {
            SetExposed(node, key, patch.Member(key));
        }
    }
}

}  // namespace

bool IsAssetDocument(const Json& document) {
    return document.contains("asset");
}

bool IsComponentKey(std::string_view key) {
    // The cast is needed because isupper is undefined for a negative char. "Sprite#2" passes;
    // "Text.size" is a dotted key and does not.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) && key.find('.') == key.npos;
}

Json Expand(const Source& written) {
    Json document = Json::object();
    if (written.Has("base")) {
        const Source base = written.Member("base");
        const ContentLibrary::Document* found = ContentLibrary::Get().Find(base.Text());
        if (found == nullptr) base.Reject(fmt::format("there is no template or asset \"{}\"", base.Text()));
        document = found->Copy();
        // A document made from an abstract base is not abstract itself, and a node does not
        // inherit its base's name, while an asset does.
        document.erase("abstract");
        if (!IsAssetDocument(document)) document.erase("name");
    }
    Overlay(document, written);
    return document;
}

void Overlay(Json& document, const Source& patch) {
    // "asset" on either side is enough. Children, capitals and dots then mean nothing special, and
    // such keys merge like the rest.
    if (!IsAssetDocument(document) && !patch.Has("asset")) return OverlayNode(document, patch);
    MakeRoom(document, patch.json().size());
    patch.ForEachMember([&](const std::string& key, const Source& value) {
        if (key != "base") Merge(document[key], value.json());
    });
}

}  // namespace qm
