#pragma once

#include <memory>

#include "platform/http.h"

namespace qm {

class BackendState;

// The backend of a game that has been given none: it answers the same requests inside the process, and keeps
// what it knows in the data folder. It invents no other players. docs/backend.md lists the routes.
class BuiltInBackend : public HttpTransport {
public:
    // No name server will ever resolve this.
    static constexpr char kAddress[] = "https://backend.invalid";

    BuiltInBackend();
    ~BuiltInBackend() override;

    void Start(const HttpRequest& request, Completion complete) override;

private:
    std::unique_ptr<BackendState> state;  // Read on first use.
};

}  // namespace qm
