#include "platform/url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <memory>

#include "platform/curl_library.h"

namespace qm::Url {
namespace {

struct Origin {
    std::string scheme;
    std::string host;

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
};

// Uses the parser that will fetch the address, so that the two cannot disagree about its host. Nothing is an
// address to a game without that parser, and an empty text is none to it either.
Origin OriginOf(std::string_view url) {
    const CurlLibrary* curl = url.empty() ? nullptr : Curl();
    if (curl == nullptr || url.find('\0') != url.npos) return {};
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl->url(), curl->url_cleanup);
    if (curl->url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl->url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, void (*)(void*)> owned(text, curl->free);
        return std::string(text == nullptr ? "" : text);
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

bool IsWeb(std::string_view url) {
    return OriginOf(url).IsWeb();
}

bool IsLoopback(std::string_view url) {
    const Origin origin = OriginOf(url);
    in_addr address{};
    const bool inLoopbackNet =
        origin.host.starts_with("127.") && inet_pton(AF_INET, origin.host.c_str(), &address) == 1;
    return origin.IsWeb() && (inLoopbackNet || origin.host == "localhost" || origin.host == "[::1]");
}

bool IsSecure(std::string_view url) {
    return OriginOf(url).scheme == "https" || IsLoopback(url);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace qm::Url
