/*
 * Keeps a main-thread list of submitted transfers and hands each one to a worker that shares
 * ownership of it. The worker marks a transfer completed at some point during a frame; the sweep
 * at the next frame start publishes it and drops it from the list. The list has no lock, so
 * submitting, counting and sweeping belong on one thread.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/core/Engine.h"
#include "engine/net/WebTransfer.h"
#include "engine/net/WebTransferWorker.h"

#include <algorithm>
#include <utility>

namespace engine {

WebRequestSystem::WebRequestSystem() = default;

WebRequestSystem::~WebRequestSystem() {
    // Stop the worker first: once it has joined, nothing else touches the transfers and they can be settled here.
    worker_.reset();
    for (const std::shared_ptr<WebTransfer>& transfer : inFlight_) {
        if (transfer->IsCancelRequested()) {
            continue;
        }
        // A transfer that finished after the last frame start keeps its real answer; the rest get
        // the aborted one.
        if (!transfer->IsCompleted()) {
            WebResponse aborted;
            aborted.result = WebRequestResult::ConnectionError;
            aborted.error = "Request aborted";
            transfer->SetResponse(std::move(aborted));
        }
        transfer->Publish();
    }
}

WebRequestSystem* WebRequestSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        return nullptr;
    }
    return &engine->GetOrAddSystem<WebRequestSystem>();
}

void WebRequestSystem::Submit(std::shared_ptr<WebTransfer> transfer) {
    if (worker_ == nullptr) {
        worker_ = std::make_unique<WebTransferWorker>();
    }
    // Copied before the move below, which leaves `transfer` empty.
    inFlight_.push_back(transfer);
    worker_->Submit(std::move(transfer));
}

std::size_t WebRequestSystem::GetArrivedCount() const {
    return static_cast<std::size_t>(
        std::count_if(inFlight_.begin(), inFlight_.end(), [](const std::shared_ptr<WebTransfer>& transfer) {
            return !transfer->IsCancelRequested() && transfer->IsCompleted();
        }));
}

void WebRequestSystem::OnFrameStart() {
    std::erase_if(inFlight_, [](const std::shared_ptr<WebTransfer>& transfer) {
        // Tested before completion, so an answer that arrives after a cancel is dropped
        // unpublished.
        if (transfer->IsCancelRequested()) {
            return true;
        }
        if (!transfer->IsCompleted()) {
            return false;
        }
        transfer->Publish();
        return true;
    });
}

}  // namespace engine
