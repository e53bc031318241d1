/*
 * Runs HTTP requests through one libcurl multi handle. Start checks a request and either fails it
 * at once or adds a Transfer, whose constructor sets up an easy handle and joins it to the multi
 * handle. Poll then moves the transfers along, and for a finished one calls its completion and
 * destroys it. Completions therefore run inside Start or Poll, on the caller's thread.
 */
#include "platform/curl_transport.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "platform/curl_library.h"
#include "platform/url.h"

namespace qm {
namespace {

constexpr long kMaxRedirects = 5;

bool BreaksHeaderLine(const std::pair<std::string, std::string>& header) {
    // The length 3 keeps the NUL in the set, where a plain literal would end before it. A value
    // such as "a\r\nX: b" would otherwise send a second header.
    return (header.first + header.second).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

// One request on its way. Its errors are libcurl's fixed phrases, which quote neither address nor body.
class CurlTransport::Transfer {
public:
    Transfer(const CurlLibrary& curl, CURLM* multi, const HttpRequest& request, Completion complete)
        : curl(curl),
          multi(multi),
          maxBytes(request.maxResponseBytes),
          bytesReceived(request.bytesReceived),
          complete(std::move(complete)) {
        Set(CURLOPT_URL, request.url.c_str());
        // Rounded up because libcurl reads 0 as no limit: 0.0004 seconds becomes 1 ms rather than
        // 0.
        Set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck name lookup.
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address, so a Transfer must stay where it was built; it cannot be
        // copied, and std::list never moves its elements.
        Set(CURLOPT_WRITEDATA, this);
        SetSafeguards(request);
        SetPayload(request);
        curl.multi_add_handle(multi, easy);
    }
    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the header list goes
        // last because libcurl uses it without copying.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(const CURL* handle) const { return handle == easy; }

    void Finish(CURLcode result) {
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        switch (result) {
            case CURLE_OK: return complete({.status = static_cast<int>(status), .body = std::move(body)});
            case CURLE_WRITE_ERROR: return complete(HttpResponse::TooLarge());
            case CURLE_OPERATION_TIMEDOUT: return complete(HttpResponse::TimedOut());
            default: return complete(HttpResponse::Failure(curl.easy_strerror(result)));
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // easy_setopt is variadic and converts nothing, so numbers must arrive as long or
        // curl_off_t, hence 1L rather than 1.
        curl.easy_setopt(easy, option, value);
    }

    void SetSafeguards(const HttpRequest& request) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        const bool loopback = Url::IsLoopback(request.url);
        if (loopback) Set(CURLOPT_PROXY, "");
        // Only plain downloads follow redirects, since headers and bodies may hold secrets.
        if (request.method != HttpMethod::Get || !request.headers.empty()) return;
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A download that began on https may not be sent on to http, except from a loopback
        // address.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::IsSecure(request.url) && !loopback ? "https" : "http,https");
    }

    void SetPayload(const HttpRequest& request) {
        bool typed = false;
        for (const auto& [name, value] : request.headers) {
            // "Name;" is how libcurl spells a header without a value.
            headers = curl.slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
            typed = typed || ToLower(name) == "content-type";
        }
        // Otherwise libcurl would call every body a form, an empty one too; "Name:" drops its header.
        if (!typed && request.method != HttpMethod::Get)
            headers = curl.slist_append(headers, "Content-Type:");
        Set(CURLOPT_HTTPHEADER, headers);
        if (request.method == HttpMethod::Get) return;
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // otherwise libcurl would stop at the first NUL.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a chunk of 3 is refused whole, which Finish then sees as a write error.
        if (count > transfer.maxBytes - transfer.body.size()) return 0;
        transfer.body.append(bytes, count);
        if (transfer.bytesReceived) *transfer.bytesReceived = transfer.body.size();
        return count;
    }

    const CurlLibrary& curl;
    CURLM* multi;
    CURL* easy = curl.easy_init();
    curl_slist* headers = nullptr;
    size_t maxBytes;
    std::shared_ptr<size_t> bytesReceived;
    std::string body;
    Completion complete;
};

CurlTransport::CurlTransport() : curl(Curl()) {
    if (curl == nullptr) return;
    curl->global_init(CURL_GLOBAL_DEFAULT);
    multi = curl->multi_init();
}

CurlTransport::~CurlTransport() {
    if (curl == nullptr) return;
    // Transfers detach themselves from the multi handle, so they must go before it does. Their
    // completions are not called.
    transfers.clear();
    curl->multi_cleanup(multi);
    curl->global_cleanup();
}

void CurlTransport::Start(const HttpRequest& request, Completion complete) {
    if (curl == nullptr) {
        complete(HttpResponse::Failure("The network library is missing"));
    } else if (!Url::IsWeb(request.url)) {
        complete(HttpResponse::Failure("Not an http or https address"));
    } else if (std::any_of(request.headers.begin(), request.headers.end(), BreaksHeaderLine)) {
        complete(HttpResponse::Failure("Malformed request header"));
    } else {
        transfers.emplace_back(*curl, multi, request, std::move(complete));
    }
}

void CurlTransport::Poll() {
    if (!IsBusy()) return;
    int remaining = 0;
    curl->multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl->multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::find_if(transfers.begin(), transfers.end(),
                                           [&](const Transfer& t) { return t.Uses(message->easy_handle); });
        // The completion may call Start: adding to a list leaves this iterator valid. The message
        // dies with the easy handle, so its result is read before the erase.
        transfer->Finish(message->data.result);
        transfers.erase(transfer);
    }
}

}  // namespace qm
