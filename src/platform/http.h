#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/signal.h"

namespace qm {

enum class HttpMethod { Get, Post, Put };

// One request. Its time and the size of its answer are always bounded.
struct HttpRequest {
    static constexpr float kDefaultTimeoutSeconds = 30;
    static constexpr std::size_t kDefaultMaxResponseBytes = 8 << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
    float timeoutSeconds = kDefaultTimeoutSeconds;  // Real time; zero or less means the default.
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
    std::shared_ptr<std::size_t> bytesReceived = {};  // If given, it follows a download from the network.

    // The value of a header, whatever the case of its name; empty when absent.
    std::string Header(std::string_view name) const;
};

// What a reader made of an answer's body away from the main thread (see HttpReader).
struct DecodedBody {
    virtual ~DecodedBody() = default;
};
template <class T>
struct Decoded : DecodedBody {
    explicit Decoded(T value) : value(std::move(value)) {}
    T value;
};
// What was made, if it was a T.
template <class T>
const T* DecodedAs(const std::shared_ptr<const DecodedBody>& decoded) {
    const auto* made = dynamic_cast<const Decoded<T>*>(decoded.get());
    return made ? &made->value : nullptr;
}

// The outcome of a request. Status 0 means that no answer came, and only then is `error` set.
struct HttpResponse {
    int status = 0;
    std::string body = {};
    std::string error = {};
    std::shared_ptr<const DecodedBody> decoded = {};  // What the request's reader made of it, if it had one.

    bool ok() const { return status >= 200 && status < 300; }
    static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }
    static HttpResponse TimedOut() { return Failure("Request timeout"); }
    static HttpResponse TooLarge() { return Failure("Response too large"); }
};

// Something that answers requests: the network, or a service inside the process.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;
    // Calls `complete` once, at once or from a later Poll. Either way the sender hears in a later frame.
    virtual void Start(const HttpRequest& request, Completion complete) = 0;
    // Called once a frame.
    virtual void Poll() {}
    // Whether it answers from inside the process, whose answers are read as they are delivered (see
    // HttpReader); one that reaches out over the network has its answers read on a worker.
    virtual bool AnswersInsideProcess() const { return true; }
};

// Reads an answer on a worker thread, so that no frame waits while a wide or long body is parsed: the sender
// hears in the first frame after the reading is over. It may read nothing but the answer, and may throw: then
// `decoded` stays empty. An answer from a transport inside the process is read as it is delivered, in the
// frame after it came, so that a run with the same seed, clock and input repeats.
using HttpReader = std::function<std::shared_ptr<const DecodedBody>(const HttpResponse&)>;

namespace Http {

// `done` runs in a later frame, also when the request fails at once, and not at all if its owner is gone.
void Send(HttpRequest request, Callback<const HttpResponse&> done, HttpReader read = {});

// Hands the addresses under `baseUrl` to `transport` in place of the network. The latest route wins.
void Route(std::string baseUrl, std::shared_ptr<HttpTransport> transport);

// Whether a request is out on the real network or its answer is being read, which a simulated clock must not
// outrun.
bool IsNetworkBusy();

}  // namespace Http
}  // namespace qm
