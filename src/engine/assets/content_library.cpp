/*
 * Finds content documents by path, expands them and keeps the results in compact form. Paths come
 * from an index of the content folder, which libraries in one process share, and from texts given
 * to Define, which take precedence. Find expands a document on first request and answers from
 * `expanded` after that, until Define drops the entry. Expanded does the same work but leaves the
 * kept documents alone and gives the caller a Json of its own.
 */
#include "engine/assets/content_library.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/compact_document.h"
#include "engine/assets/derivation.h"
#include "engine/base/run_state.h"
#include "engine/engine.h"

namespace qm {

namespace fs = std::filesystem;

// What is on disk. It never changes, so runs in one process share it.
struct ContentLibrary::Index {
    // One written document. A file of its own is parsed when first needed.
    struct Piece {
        fs::path file;
        std::string origin;
        // Null until the first Open for a file of its own. Members of a set have it from the
        // start, so Open never reads the set's file again for them.
        mutable std::shared_ptr<const Json> json;

        Source Open() const {
            if (!json) json = std::make_shared<Json>(ReadContentFile(file));
            return Source(*json, {.origin = origin});
        }
    };

    // An index is built only for a folder not seen before. Map entries don't move, so the
    // reference stays good when others are added.
    static const Index& Of(const fs::path& contentDir) {
        static std::map<fs::path, Index> indexes;
        return indexes.try_emplace(contentDir, contentDir).first->second;
    }

    // The first three folders share one range of names, so a name may occur in only one of them.
    // templates/enemies/bat.json becomes "enemies/bat", while scenes/menu.json becomes
    // "scenes/menu".
    explicit Index(const fs::path& contentDir) {
        for (const char* root : {"templates", "tables", "stages"}) Scan(contentDir / root, "");
        Scan(contentDir / "scenes", "scenes/");
    }

    void Scan(const fs::path& folder, const std::string& prefix) {
        for (const fs::path& file : Listing(folder)) {
            const std::string name = file.filename().string();
            // The order of the tests matters: a ".d" folder would otherwise be scanned as a plain
            // subfolder, and a ".set.json" file would pass for a single document. Files in bat.d
            // become the fragments of "bat".
            if (name.ends_with(".d")) {
                for (const fs::path& fragment : Listing(file)) {
                    fragments[prefix + file.stem().string()].push_back(
                        {fragment, fragment.string(), nullptr});
                }
            } else if (fs::is_directory(file)) {
                Scan(file, prefix + name + "/");
            } else if (name.ends_with(".set.json")) {
                ScanSet(file, prefix);
            } else if (name.ends_with(".json")) {
                Add(prefix + file.stem().string(), {file, file.string(), nullptr});
            }
        }
    }

    void ScanSet(const fs::path& file, const std::string& prefix) {
        const auto set = std::make_shared<const Json>(ReadContentFile(file));
        const std::string origin = file.string();
        Source(*set, {.origin = origin}).ForEachMember([&](const std::string& name, const Source& member) {
            // The pointer aims at one member but shares ownership of the whole set, which
            // therefore lives as long as any of its pieces.
            Add(prefix + name, {file, fmt::format("{} ({})", origin, name), {set, &member.json()}});
        });
    }

    void Add(const std::string& path, const Piece& piece) {
        const auto [present, added] = documents.emplace(path, piece);
        if (!added) {
            throw ContentError(
                fmt::format("{}: \"{}\" is also in {}", piece.origin, path, present->second.origin));
        }
    }

    // A missing folder counts as empty, since the error code keeps the iterator from throwing.
    // Directory order is unspecified, so sorting is what gives fragments a fixed order.
    static std::vector<fs::path> Listing(const fs::path& folder) {
        std::error_code absent;
        std::vector<fs::path> files(fs::directory_iterator(folder, absent), fs::directory_iterator{});
        std::ranges::sort(files);
        return files;
    }

    std::map<std::string, Piece, std::less<>> documents;
    std::map<std::string, std::vector<Piece>, std::less<>> fragments;
};

ContentLibrary& ContentLibrary::Get() {
    return RunState<ContentLibrary>();
}

Source ContentLibrary::Document::Read() const {
    return Source::Of(*body, {.origin = origin});
}

Json ContentLibrary::Document::Copy() const {
    return body->Copy();
}

ContentLibrary::ContentLibrary() : index(Index::Of(Engine::ContentDir())), texts(std::make_shared<TextPool>()) {}

ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::Has(std::string_view path) const {
    return defined.contains(path) || index.documents.contains(path);
}

// Null for an unknown path. The pointer is into `expanded`, so it must not be used once Define has
// been called for the same path.
const ContentLibrary::Document* ContentLibrary::Find(std::string_view path) {
    if (const auto known = expanded.find(path); known != expanded.end()) return &known->second;
    if (!Has(path)) return nullptr;
    std::string origin;
    Json json = Expand(path, origin);
    // The kept form shares its texts with every other document of the run.
    auto body = std::make_shared<const CompactDocument>(std::move(json), texts);
    return &expanded.emplace(path, Document{std::move(body), std::move(origin)}).first->second;
}

Json ContentLibrary::Expanded(std::string_view path) {
    if (!Has(path)) throw ContentError(fmt::format("the content has no \"{}\"", path));
    std::string origin;
    return Expand(path, origin);
}

// The caller must have checked Has, as the lookup in the index is used without a test.
Json ContentLibrary::Expand(std::string_view path, std::string& origin) {
    const auto own = defined.find(path);
    const Source written = own != defined.end() ? Source(*own->second.json, {.origin = own->second.origin})
                                                : index.documents.find(path)->second.Open();
    // A path stays on this list while its document is being expanded. If a base leads back to it,
    // the second request is rejected here instead of recursing without end.
    if (std::ranges::count(beingExpanded, path) > 0) written.Reject("it is its own base");
    beingExpanded.emplace_back(path);
    const auto pop = [](std::vector<std::string>* paths) { paths->pop_back(); };
    // Takes the path off again on every way out, also when the expansion throws, so that a later
    // request isn't mistaken for a circle.
    const std::unique_ptr<std::vector<std::string>, decltype(pop)> popAtExit(&beingExpanded);

    Json json = qm::Expand(written);
    origin = written.origin();
    // Fragments go over the expanded document in sorted order, and only over one from disk: a
    // defined document replaces the fragments too.
    if (const auto more = index.fragments.find(path); more != index.fragments.end() && own == defined.end()) {
        for (const Index::Piece& fragment : more->second) Overlay(json, fragment.Open());
        origin += " (with its fragments)";
    }
    return json;
}

const ContentLibrary::Document& ContentLibrary::Require(std::string_view path) {
    const Document* document = Find(path);
    if (document == nullptr) throw ContentError(fmt::format("the content has no \"{}\"", path));
    return *document;
}

std::vector<std::string> ContentLibrary::PathsUnder(std::string_view folder) const {
    // The slash keeps "ui" from matching "uikit/button". An empty folder gives an empty prefix,
    // which matches every path.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const auto& [path, piece] : index.documents) {
        // A path that is also defined is left to the second loop, so it is listed once.
        if (path.starts_with(prefix) && !defined.contains(path)) paths.push_back(path);
    }
    for (const auto& [path, document] : defined) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

void ContentLibrary::Define(std::string_view path, std::string_view jsonText) {
    const std::string key(path);
    defined[key] = {std::make_shared<Json>(ParseContent(jsonText, path)), key};
    // The next Find must expand the new text rather than answer with the old document.
    expanded.erase(key);
}

}  // namespace qm
