#pragma once

#include <string_view>
#include <vector>

namespace qm {

class Node;

// The descendants of that name on the first level that has any. `skipped` and what is under it are left out.
std::vector<Node*> ShallowestNamed(const Node& root, std::string_view name, const Node* skipped = nullptr);

// What a name means to content at `from`: the nodes of that name below it, else below its parent, and so
// on outward. More than one result means that the name is ambiguous.
std::vector<Node*> NearestNamed(Node& from, std::string_view name);

}  // namespace qm
