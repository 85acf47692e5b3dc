#pragma once

#include <memory>
#include <thread>

namespace engine {

class WebTransfer;

// The thread that runs the transfers of one engine, all at once, through one libcurl multi handle: a slow server
// holds up no other request, and no thread is made per request.
//
// It wakes when a transfer is submitted, when sockets are ready, and a few times a second while transfers run,
// which is when it notices cancelled ones and drops them. Destroying the worker drops every transfer still
// running and joins the thread; it returns within a poll interval.
class WebTransferWorker final {
public:
    WebTransferWorker();
    ~WebTransferWorker();
    WebTransferWorker(const WebTransferWorker&) = delete;
    WebTransferWorker& operator=(const WebTransferWorker&) = delete;

    // False when libcurl could not be set up; Submit then completes every transfer at once with an error.
    [[nodiscard]] bool IsReady() const;
    // Any thread. The transfer's settings must not change from here on.
    void Submit(std::shared_ptr<WebTransfer> transfer);

    // Longest time between two looks at the cancel flags while transfers run, in milliseconds.
    static constexpr int kBusyPollMilliseconds = 50;
    // Largest answer body taken in; a larger one ends as a data processing error.
    static constexpr std::size_t kMaxBodyBytes = 32u * 1024u * 1024u;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::thread thread_;
};

}  // namespace engine
