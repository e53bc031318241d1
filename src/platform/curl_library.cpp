/*
 * Maps libcurl at run time and fills a table with its functions, which callers reach through the
 * pointer that Curl returns. The table is handed out complete or not at all, so a caller has one
 * null check to make and no member to test.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

#include "engine/base/log.h"

namespace qm {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

std::optional<CurlLibrary> Load() {
    // Never unloaded: its global state lives as long as the game.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        Log::Warning("The network library cannot be loaded: {}", dlerror());
        return std::nullopt;
    }
    CurlLibrary curl{};
    bool complete = true;
    const auto find = [&](auto& function, const char* name) {
        // The type comes from the member passed in, so the cast follows its declaration; the name
        // string must match that member, as the compiler cannot check it.
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
    find(curl.global_init, "curl_global_init");
    find(curl.global_cleanup, "curl_global_cleanup");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.url, "curl_url");
    find(curl.url_cleanup, "curl_url_cleanup");
    find(curl.url_set, "curl_url_set");
    find(curl.url_get, "curl_url_get");
    find(curl.free, "curl_free");
    if (!complete) {
        Log::Warning("The network library {} lacks a function that the game calls", kLibrary);
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* Curl() {
    // A function-local static is initialised once, even with several threads calling. A failed
    // load is kept too, so later calls return null without trying again.
    static const std::optional<CurlLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace qm
