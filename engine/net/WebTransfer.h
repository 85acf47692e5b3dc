#pragma once

#include "engine/net/WebResponse.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a transfer asks for; fixed before the transfer is handed to the worker.
struct WebTransferSettings {
    std::string url;
    std::vector<std::string> headerLines;  // "Name: value"
    float timeoutSeconds = 0.0f;           // 0: no limit
};

// One transfer, shared by its request and the web request system (main thread) and the worker thread.
//
// The hand-over is one-way: the worker writes the response and then marks the transfer completed; the main
// thread reads the response only after it has seen that mark, and the web request system publishes it at the
// start of a frame. Requests read a transfer only once it is published, so game code never sees a half-written
// answer, nor one that arrives in the middle of a frame. Cancelling is a flag any side may read.
class WebTransfer final {
public:
    explicit WebTransfer(WebTransferSettings settings) : settings_(std::move(settings)) {}

    [[nodiscard]] const WebTransferSettings& GetSettings() const { return settings_; }

    // Worker thread, once, before MarkCompleted (or the main thread once the worker has stopped).
    void SetResponse(WebResponse response) { response_ = std::move(response); }
    void MarkCompleted() { completed_.store(true, std::memory_order_release); }
    [[nodiscard]] bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }

    // Main thread: the request gave up on it. The worker drops it soon after; it is never published.
    void RequestCancel() { cancelRequested_.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool IsCancelRequested() const { return cancelRequested_.load(std::memory_order_relaxed); }

    // Main thread, after IsCompleted (or once the worker is gone).
    void Publish() { published_ = true; }
    [[nodiscard]] bool IsPublished() const { return published_; }
    // Main thread, only while published.
    [[nodiscard]] const WebResponse& GetResponse() const { return response_; }
    [[nodiscard]] WebResponse TakeResponse() { return std::move(response_); }

    // Main thread: nothing more will happen to it, so a routine waiting on it may go on.
    [[nodiscard]] bool IsSettled() const { return published_ || IsCancelRequested(); }

private:
    WebTransferSettings settings_;
    WebResponse response_;
    std::atomic<bool> completed_{false};
    std::atomic<bool> cancelRequested_{false};
    bool published_ = false;
};

}  // namespace engine
