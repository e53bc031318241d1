#pragma once

#include <string_view>

#include "engine/assets/source.h"

namespace qm {

// A node tree is made from its expanded document in two passes, so that a field can name any node in it.

// Makes the nodes and their components under a parent that is not active.
Node& BuildNodeTree(const Source& document, std::string_view name, Node& parent);
// Fills in the components' fields.
void LoadNodeFields(Node& node, const Source& document);

}  // namespace qm
