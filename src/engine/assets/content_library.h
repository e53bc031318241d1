#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/source.h"
#include "engine/base/json.h"

namespace qm {

class CompactDocument;
class TextPool;

// Finds the documents of scenes, templates and assets by path, and expands them. Internal to the engine.
// Expanded documents are kept for the run in compact form; what is written is read once to expand it.
class ContentLibrary {
public:
    struct Document {
        std::shared_ptr<const CompactDocument> body;
        std::string origin;

        // Borrows from the document.
        Source Read() const;
        // A Json of its own, to change.
        Json Copy() const;
    };

    static ContentLibrary& Get();
    ContentLibrary();
    ~ContentLibrary();

    // Null when there is no such path.
    const Document* Find(std::string_view path);
    const Document& Require(std::string_view path);
    bool Has(std::string_view path) const;
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    void Define(std::string_view path, std::string_view jsonText);
    // Expands a document again from what is written, keeping nothing: what the kept form must read as.
    Json Expanded(std::string_view path);

private:
    struct Index;
    struct Written {
        std::shared_ptr<const Json> json;
        std::string origin;
    };

    Json Expand(std::string_view path, std::string& origin);

    const Index& index;
    std::shared_ptr<TextPool> texts;
    std::map<std::string, Written, std::less<>> defined;
    std::map<std::string, Document, std::less<>> expanded;
    std::vector<std::string> beingExpanded;
};

}  // namespace qm
