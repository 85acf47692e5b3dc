#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 for tests of web requests: a port the system picks, served from the server's own
// threads until it is destroyed. Add handlers through GetServer(), then Start().
//
// A handler that has to answer late (to provoke a time-out, or to keep a transfer in flight) waits in
// WaitForRelease: it returns on Release, at its limit, or when the server is being destroyed, so a held answer
// never holds up the end of a test. Every wait here is bounded.
class LocalHttpServer final {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] httplib::Server& GetServer() { return server_; }
    // False when the server could not bind or did not come up within a second.
    [[nodiscard]] bool Start();
    [[nodiscard]] int GetPort() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` ("/videos?id=1").
    [[nodiscard]] std::string GetUrl(std::string_view pathAndQuery) const;

    // For handlers. True when released, false at the limit.
    bool WaitForRelease(std::chrono::milliseconds limit);
    void Release();

    // Requests that have arrived, counted before their handler runs.
    [[nodiscard]] int GetRequestCount() const { return requestCount_.load(); }
    // Waits in real time until `count` requests have arrived; false at the limit.
    [[nodiscard]] bool WaitForRequests(int count, std::chrono::milliseconds limit) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requestCount_{0};

    std::mutex releaseMutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

}  // namespace testing_support
