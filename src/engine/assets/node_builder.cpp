/*
 * Builds live nodes from an expanded document in two passes. BuildNodeTree creates the nodes and
 * their components, and LoadNodeFields then reads the component fields, so that a reference can
 * find a node that comes later in the document. Both need the same document, and the tree must
 * keep its order in between, as the second pass matches by position.
 */
#include "engine/assets/node_builder.h"

#include "engine/assets/derivation.h"
#include "engine/scene/component.h"

namespace qm {
namespace {

void AddComponent(Node& node, std::string_view key, const Source& fields) {
    // "Sprite#2" is a second Sprite.
    const TypeInfo* type = FindType(key.substr(0, key.find('#')));
    if (type == nullptr) fields.Reject("unknown component");
    try {
        Component& component = node.Add(*type);
        if (fields.Has("enabled")) component.SetEnabled(fields.Member("enabled").Bool());
    } catch (const std::bad_cast&) {
        fields.Reject("this is an asset, not a component");
    }
}

}  // namespace

Node& BuildNodeTree(const Source& document, std::string_view name, Node& parent) {
    Node& node = *Node::Create(std::string(name), &parent);
    document.ForEachMember([&](const std::string& key, const Source& value) {
        if (IsComponentKey(key)) AddComponent(node, key, value);
        // Replaces the name given at creation, which for a child is its key under "children".
        if (key == "name") node.name = value.Text();
        if (key == "tag") node.SetTag(value.Text());
        if (key == "layer") node.layer = value.Int();
        if (key == "active") node.SetActive(value.Bool());
        if (key == "position") node.SetLocalPosition(value.As<Vec2>());
        if (key == "rotation") node.SetLocalRotation(value.As<float>());
        if (key == "scale") node.SetLocalScale(value.As<Vec2>());
        if (key == "asset") value.Reject("an asset cannot be part of a node tree");
        if (key == "children") {
            value.ForEachMember(
                [&](const std::string& child, const Source& body) { BuildNodeTree(body, child, node); });
        }
    });
    return node;
}

void LoadNodeFields(Node& node, const Source& document) {
    size_t components = 0;
    int children = 0;
    document.ForEachMember([&](const std::string& key, const Source& value) {
        if (IsComponentKey(key)) {
            // Only component keys advance the count: with Sprite, position and Text in that order,
            // Sprite is component 0 and Text is 1.
            Component& component = *node.Components().at(components++);
            // The node is the scope for its components' references. "enabled" is listed apart
            // because AddComponent has already applied it.
            value.WithScope(&node).IntoFields([&](Fields& fields) { component.Describe(fields); },
                                              {"enabled"});
        }
        if (key == "children") {
            value.ForEachMember([&](const std::string&, const Source& body) {
                LoadNodeFields(*node.Child(children++), body);
            });
        }
    });
}

}  // namespace qm
