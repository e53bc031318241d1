#pragma once

#include <list>

#include "platform/http.h"

namespace qm {

// The real network, through libcurl's multi interface: nothing blocks, and Poll does the work.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const HttpRequest& request, Completion complete) override;
    void Poll() override;

    bool IsBusy() const { return !transfers.empty(); }

private:
    class Transfer;

    void* multi;
    std::list<Transfer> transfers;
};

}  // namespace qm
