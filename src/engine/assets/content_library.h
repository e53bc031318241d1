#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace qm {

// Finds the documents of scenes, templates and assets by path, and expands them. Internal to the engine.
class ContentLibrary {
public:
    struct Document {
        std::shared_ptr<const Json> json;
        std::string origin;
    };

    static ContentLibrary& Get();
    ContentLibrary();

    // Null when there is no such path.
    const Document* Find(std::string_view path);
    const Document& Require(std::string_view path);
    bool Has(std::string_view path) const;
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    void Define(std::string_view path, std::string_view jsonText);

private:
    struct Index;

    const Index& index;
    std::map<std::string, Document, std::less<>> defined;
    std::map<std::string, Document, std::less<>> expanded;
    std::vector<std::string> beingExpanded;
};

}  // namespace qm
