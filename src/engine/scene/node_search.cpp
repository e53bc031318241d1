/*
 * Searches a node tree by name, one level at a time, and widens the search outward through the
 * parents when nothing matches below.
 */
#include "engine/scene/node_search.h"

#include "engine/scene/node.h"

namespace qm {

std::vector<Node*> ShallowestNamed(const Node& root, std::string_view name, const Node* skipped) {
    std::vector<Node*> found;
    // A level is finished before the loop ends, so all matches at that depth are returned.
    for (std::vector<Node*> level = root.Children(); !level.empty() && found.empty();) {
        std::vector<Node*> next;
        for (Node* node : level) {
            if (node == skipped) continue;
            if (node->name == name) found.push_back(node);
            next.insert(next.end(), node->Children().begin(), node->Children().end());
        }
        level = std::move(next);
    }
    return found;
}

std::vector<Node*> NearestNamed(Node& from, std::string_view name) {
    const Node* searched = nullptr;
    // The scope already searched, its own name included, is skipped in the next wider one.
    for (Node* scope = &from; scope != nullptr; searched = scope, scope = scope->Parent().get()) {
        if (std::vector<Node*> found = ShallowestNamed(*scope, name, searched); !found.empty()) return found;
        if (scope->name == name) return {scope};
    }
    return {};
}

}  // namespace qm
