#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/built_in_backend.h"

namespace qm {

// The built-in backend behind a network that loses what it is told to lose: the answer to a request that the
// backend has carried out, so that the game waits until its time runs out, or the request itself, which fails
// at once without reaching the backend. Route it at BuiltInBackend::kAddress.
class LossyBackend : public HttpTransport {
public:
    enum class Loss { Answer, Request };

    void Start(const HttpRequest& request, Completion complete) override {
        const auto loss =
            std::ranges::find_if(losses, [&](const auto& l) { return request.url.ends_with(l.first); });
        if (loss == losses.end()) return backend.Start(request, std::move(complete));
        const Loss kind = loss->second;
        losses.erase(loss);
        if (kind == Loss::Request) return complete(HttpResponse::Failure("Could not connect to server"));
        backend.Start(request, [](const HttpResponse&) {});
    }

    // A path and what is lost of the next request to it, each used once and in order.
    std::vector<std::pair<std::string, Loss>> losses;

private:
    BuiltInBackend backend;
};

}  // namespace qm
