#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace qm {

class CurlTransport;

// The client behind `Http::`. It picks each request's transport, and holds every transport to the same
// rules: one answer, in a later frame, within the request's bounds.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    void Send(HttpRequest request, Callback<const HttpResponse&> done, HttpReader read = {});
    void AddRoute(std::string baseUrl, std::shared_ptr<HttpTransport> transport);
    bool IsNetworkBusy() const;

    // Moves the network's transfers on, but delivers nothing: for when no frames run.
    void KeepTransferring();
    // Lets the transports work, then delivers the answers in the order of their requests: those that are read
    // on a worker once they have been read.
    void Poll();

private:
    struct Exchange;
    struct Route {
        std::string baseUrl;
        std::shared_ptr<HttpTransport> transport;
    };

    // Null for an address on the real network.
    HttpTransport* RoutedTransport(std::string_view url) const;
    void ReleaseOffThread(std::shared_ptr<const DecodedBody> decoded);

    std::vector<Route> routes;
    std::unique_ptr<CurlTransport> network;  // Made on first use, so an offline game never has one.
    std::vector<std::shared_ptr<Exchange>> exchanges;
    // Documents read from answers that were let go on workers: a wide one takes as long to free as to build.
    std::vector<std::future<void>> releasing;
};

}  // namespace qm
