#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace qm {

// An element of an XML document that holds data: its attributes, its own text and its child elements.
struct XmlElement {
    std::string name;
    OrderedMap<std::string, std::string> attributes = {};
    std::string text = {};
    std::vector<XmlElement> children = {};

    // The root element. Raises unless the document is well formed.
    static XmlElement Parse(std::string_view document);
    std::string ToText() const;
};

}  // namespace qm
