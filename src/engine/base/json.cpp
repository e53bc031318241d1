#include "engine/base/json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/error.h"

namespace qm {
namespace {

// Copying and writing a document recurse, so its depth must be bounded.
constexpr int kMaxDepth = 64;

}  // namespace

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw Error("nested too deeply");
            return true;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json ParseContent(std::string_view text, std::string_view origin) {
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kMaxDepth) throw Error("nested too deeply");
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed).second) {
            Fail("the key {} is written twice", parsed.dump());
        }
        return true;
    };
    try {
        return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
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

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qm
