#pragma once

#include <list>

#include "platform/http.h"

namespace qm {

struct CurlLibrary;

// The real network, through libcurl's multi interface: nothing blocks, and Poll does the work. Without the
// library every request fails at once.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const HttpRequest& request, Completion complete) override;
    void Poll() override;
    bool AnswersInsideProcess() const override { return false; }

    bool IsBusy() const { return !transfers.empty(); }

private:
    class Transfer;

    const CurlLibrary* curl;
    void* multi = nullptr;
    std::list<Transfer> transfers;
};

}  // namespace qm
