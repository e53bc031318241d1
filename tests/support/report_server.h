/*
 * Accepts posts on a free local port and keeps each as one line of text. The server answers on its
 * own thread while the test runs frames, so the reports are written and read under a lock, and
 * readers get a copy.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/format.h"

namespace qm {

// The cross-promotion server on this machine: it remembers each report as its method, path, headers and body.
class ReportServer {
public:
    ReportServer() {
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            reports.push_back(fmt::format("{} pn={} d={} type={} {}", request.path,
                                          request.get_header_value("pn"), request.get_header_value("d"),
                                          request.get_header_value("Content-Type"), request.body));
            response.body = "{}";
        });
        // A connection closes after one request, so an idle one cannot hold up the stop.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts means that the port is known and `address` is complete
        // when the constructor returns.
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~ReportServer() {
        server.stop();
        // The stop makes the listening call return, so the join can finish; destroying a thread
        // that was not joined would end the program.
        thread.join();
    }
    std::vector<std::string> Reports() {
        const std::lock_guard lock(mutex);
        return reports;
    }
    // Runs frames with `runFrame` until `count` reports have come, or for some seconds.
    template <class RunFrame>
    std::vector<std::string> ReportsOnceThereAre(size_t count, RunFrame runFrame) {
        // At most 600 frames with pauses of 2 ms, so at least 1.2 s, give the server thread time
        // to answer. Fewer than `count` reports may come back, so the caller has to check what it
        // gets.
        for (int frame = 0; frame < 600 && Reports().size() < count; ++frame) {
            runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Reports();
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> reports;
};

}  // namespace qm
