/*
 * Runs an HTTP server on a background thread, counts the requests that arrive and lets handlers
 * hold their answers back. The listening thread, the handlers and the test share an atomic counter
 * and a release flag guarded by a mutex.
 */
#include "tests/support/LocalHttpServer.h"

#include <fmt/core.h>

namespace testing_support {

LocalHttpServer::LocalHttpServer() {
    // One request per connection: an idle kept-alive connection would make stopping wait for its time-out.
    server_.set_keep_alive_max_count(1);
    // Returning Unhandled passes the request on to normal routing, so this hook counts without
    // answering.
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requestCount_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

LocalHttpServer::~LocalHttpServer() {
    // Release comes before stop and join, because a handler still held in WaitForRelease would
    // keep the join waiting until its limit.
    Release();
    server_.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool LocalHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        return false;
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string LocalHttpServer::GetUrl(std::string_view pathAndQuery) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, pathAndQuery);
}

bool LocalHttpServer::WaitForRelease(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(releaseMutex_);
    // The predicate covers spurious wake-ups and a Release that came before the wait. The flag is
    // never cleared, so later waits return true at once.
    return released_.wait_for(lock, limit, [this] { return isReleased_; });
}

void LocalHttpServer::Release() {
    {
        std::lock_guard<std::mutex> lock(releaseMutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

bool LocalHttpServer::WaitForRequests(int count, std::chrono::milliseconds limit) const {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (requestCount_.load() < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
