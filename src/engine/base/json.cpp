#include "engine/base/json.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/error.h"

namespace qm {
namespace {

// Copying and writing a document recurse, so its depth must be bounded.
constexpr int kMaxDepth = 64;
// Below this many members an object is searched for a key; from it on, it is indexed.
constexpr std::size_t kIndexedFrom = 16;

enum class Duplicates { LastWins, Refused };

// Builds a document as the parser reads it. The document's objects keep their members in order and find a key
// by looking through them all, so filling one key by key would cost the square of its width; here each open
// object finds its keys through an index of its own, and a document costs time in proportion to its text.
// A key written twice keeps its first place and takes the last value, as the parser's own document does.
class DocumentBuilder {
public:
    using Members = Json::object_t;
    // The members in order: the map's own operator[] looks for a key.
    using MemberList = Members::Container;

    explicit DocumentBuilder(Duplicates duplicates) : duplicates(duplicates) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(Json::number_integer_t number) { return Put(number); }
    bool number_unsigned(Json::number_unsigned_t number) { return Put(number); }
    bool number_float(Json::number_float_t number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(Json::binary_t& bytes) { return Put(Json::binary(std::move(bytes))); }

    bool start_object(std::size_t) {
        Json& object = Place(Json::object());
        open.push_back({&object, &object.get_ref<Members&>()});
        return true;
    }
    bool key(std::string& name) {
        CheckDepth();
        OpenContainer& top = open.back();
        MemberList& members = *top.members;
        members.emplace_back(std::move(name), nullptr);
        const std::optional<std::size_t> earlier = top.FindEarlier();
        if (!earlier) {
            pending = &members.back().second;
            return true;
        }
        if (duplicates == Duplicates::Refused)
            Fail("the key {} is written twice", Json(members.back().first).dump());
        members.pop_back();
        pending = &members[*earlier].second;
        *pending = nullptr;
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json& array = Place(Json::array());
        open.push_back({&array, nullptr});
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

    Json Take() { return std::move(root); }

private:
    // An object's members by key, for an object that has grown wide. It holds their places, so that the keys
    // are not kept twice.
    struct ByKey {
        const MemberList* members;
        std::size_t operator()(std::size_t at) const {
            return std::hash<std::string>()((*members)[at].first);
        }
        bool operator()(std::size_t a, std::size_t b) const {
            return (*members)[a].first == (*members)[b].first;
        }
    };
    using KeyIndex = std::unordered_set<std::size_t, ByKey, ByKey>;

    struct OpenContainer {
        Json* value;
        MemberList* members;  // Null for a list.
        std::unique_ptr<KeyIndex> index = {};

        // Where the key of the member just added was written before, if it was.
        std::optional<std::size_t> FindEarlier() {
            const std::size_t added = members->size() - 1;
            if (index) {
                const auto [at, fresh] = index->insert(added);
                return fresh ? std::nullopt : std::optional(*at);
            }
            const std::string& name = members->back().first;
            for (std::size_t at = 0; at < added; ++at) {
                if ((*members)[at].first == name) return at;
            }
            if (members->size() >= kIndexedFrom) {
                const ByKey byKey{members};
                index = std::make_unique<KeyIndex>(members->size() * 2, byKey, byKey);
                for (std::size_t at = 0; at < members->size(); ++at) index->insert(at);
            }
            return std::nullopt;
        }
    };

    void CheckDepth() const {
        if (open.size() > static_cast<std::size_t>(kMaxDepth)) throw Error("nested too deeply");
    }

    // The value's place: the root, the next item of a list, or the member whose key came last.
    Json& Place(Json&& value) {
        CheckDepth();
        if (open.empty()) return root = std::move(value);
        if (open.back().members == nullptr) return open.back().value->emplace_back(std::move(value));
        return *pending = std::move(value);
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    Duplicates duplicates;
    Json root;
    std::vector<OpenContainer> open;
    Json* pending = nullptr;
};

Json Build(std::string_view text, Duplicates duplicates, bool comments) {
    DocumentBuilder builder(duplicates);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, comments);
    return builder.Take();
}

}  // namespace

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return Build(text, Duplicates::LastWins, /*comments=*/false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json ParseContent(std::string_view text, std::string_view origin) {
    try {
        return Build(text, Duplicates::Refused, /*comments=*/true);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", origin, error.what()));
    }
}

Json ReadContentFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseContent(text.view(), file.string());
}

void LayOver(Json& target, const Json& overrides) {
    if (!target.is_object() || !overrides.is_object()) {
        target = overrides;
        return;
    }
    auto& members = static_cast<Json::object_t::Container&>(target.get_ref<Json::object_t&>());
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) places.emplace(members[at].first, at);
    // New keys go at the end only once the old ones are no longer looked up, as adding moves them.
    std::vector<const std::pair<const std::string, Json>*> added;
    for (const auto& member : overrides.get_ref<const Json::object_t&>()) {
        const auto place = places.find(member.first);
        if (place == places.end()) {
            added.push_back(&member);
        } else {
            members[place->second].second = member.second;
        }
    }
    for (const auto* member : added) members.emplace_back(*member);
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qm
