#include "platform/http_client.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>

#include "engine/base/time.h"
#include "platform/curl_transport.h"
#include "platform/platform.h"

namespace qm {
namespace {

// "https://a.example" covers "https://a.example/x", but not "https://a.example.org".
bool IsUnder(std::string_view url, std::string_view base) {
    if (!url.starts_with(base)) return false;
    const std::string_view rest = url.substr(base.size());
    return rest.empty() || base.ends_with('/') || rest.starts_with('/') || rest.starts_with('?');
}

// A document read from a shorter answer is freed in less time than a worker takes to start.
constexpr std::size_t kReleasedOffThreadBytes = 64 << 10;

}  // namespace

struct HttpClient::Exchange {
    Callback<const HttpResponse&> done;
    HttpReader read;
    std::size_t maxResponseBytes = 0;
    int64_t sentInFrame = Time::Frame();
    // Only a routed exchange has one: the network keeps its own time, as frames may run faster or slower.
    std::optional<double> deadline;
    bool readOnDelivery = false;  // Its transport answers from inside the process.
    std::optional<HttpResponse> response;
    // While it runs, the worker reads `response` and nothing writes it.
    std::future<std::shared_ptr<const DecodedBody>> reading;

    void Complete(HttpResponse answer) {
        if (response) return;
        response = answer.body.size() > maxResponseBytes ? HttpResponse::TooLarge() : std::move(answer);
    }

    static std::shared_ptr<const DecodedBody> Read(const HttpReader& read, const HttpResponse& answer) {
        try {
            return read(answer);
        } catch (...) {
            return nullptr;
        }
    }

    // Whether the answer may be delivered now. A network answer that is to be read starts its reading on a
    // worker and is ready once that is over; one from inside the process is read here, so that it comes in the
    // same frame whatever the worker's speed.
    bool Ready() {
        if (!response) return false;
        if (read && !readOnDelivery && !reading.valid()) {
            reading = std::async(std::launch::async, [&] { return Read(read, *response); });
        }
        if (sentInFrame >= Time::Frame()) return false;
        if (!read) return true;
        if (reading.valid()) {
            if (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            response->decoded = reading.get();
        } else {
            response->decoded = Read(read, *response);
        }
        read = nullptr;
        return true;
    }

    bool IsBeingRead() const { return reading.valid(); }
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> done, HttpReader read) {
    if (!std::isfinite(request.timeoutSeconds) || request.timeoutSeconds <= 0) {
        request.timeoutSeconds = HttpRequest::kDefaultTimeoutSeconds;
    }
    const auto exchange = std::make_shared<Exchange>();
    exchange->done = std::move(done);
    exchange->read = std::move(read);
    exchange->maxResponseBytes = request.maxResponseBytes;
    exchanges.push_back(exchange);

    HttpTransport* transport = RoutedTransport(request.url);
    if (transport != nullptr) {
        exchange->deadline = Time::RealNow() + request.timeoutSeconds;
        exchange->readOnDelivery = transport->AnswersInsideProcess();
    } else {
        if (!network) network = std::make_unique<CurlTransport>();
        transport = network.get();
    }
    const auto complete = [exchange](HttpResponse answer) { exchange->Complete(std::move(answer)); };
    if (!Guard("starting a request", [&] { transport->Start(request, complete); })) {
        complete(HttpResponse::Failure("The request could not be started"));
    }
}

void HttpClient::AddRoute(std::string baseUrl, std::shared_ptr<HttpTransport> transport) {
    routes.push_back({std::move(baseUrl), std::move(transport)});
}

HttpTransport* HttpClient::RoutedTransport(std::string_view url) const {
    const auto route =
        std::find_if(routes.rbegin(), routes.rend(), [&](const Route& r) { return IsUnder(url, r.baseUrl); });
    return route == routes.rend() ? nullptr : route->transport.get();
}

bool HttpClient::IsNetworkBusy() const {
    return (network && network->IsBusy()) ||
           std::ranges::any_of(exchanges, [](const auto& exchange) { return exchange->IsBeingRead(); });
}

void HttpClient::KeepTransferring() {
    if (network) network->Poll();
}

void HttpClient::Poll() {
    KeepTransferring();
    for (const Route& route : routes) Guard("polling a transport", [&] { route.transport->Poll(); });

    // A callback may send further requests, so the answered ones leave the list first.
    std::vector<std::shared_ptr<Exchange>> answered;
    std::erase_if(exchanges, [&](const std::shared_ptr<Exchange>& exchange) {
        if (exchange->deadline && Time::RealNow() >= *exchange->deadline) {
            exchange->Complete(HttpResponse::TimedOut());
        }
        const bool due = exchange->Ready();
        if (due) answered.push_back(exchange);
        return due;
    });
    for (const auto& exchange : answered) {
        Guard("a request's completion", [&] { exchange->done(*exchange->response); });
        if (exchange->response->body.size() >= kReleasedOffThreadBytes) {
            ReleaseOffThread(std::move(exchange->response->decoded));
        }
    }
}

void HttpClient::ReleaseOffThread(std::shared_ptr<const DecodedBody> decoded) {
    std::erase_if(releasing, [](const std::future<void>& release) {
        return release.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // One that a callback kept is freed where its last holder lets it go.
    if (!decoded || decoded.use_count() != 1) return;
    releasing.push_back(
        std::async(std::launch::async, [decoded = std::move(decoded)]() mutable { decoded.reset(); }));
}

std::string HttpRequest::Header(std::string_view name) const {
    const std::string wanted(name);
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
    }
    return {};
}

void Http::Send(HttpRequest request, Callback<const HttpResponse&> done, HttpReader read) {
    Platform::Current().http->Send(std::move(request), std::move(done), std::move(read));
}

void Http::Route(std::string baseUrl, std::shared_ptr<HttpTransport> transport) {
    Platform::Current().http->AddRoute(std::move(baseUrl), std::move(transport));
}

bool Http::IsNetworkBusy() {
    return Platform::Current().http->IsNetworkBusy();
}

}  // namespace qm
