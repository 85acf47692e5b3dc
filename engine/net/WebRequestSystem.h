#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class WebTransfer;
class WebTransferWorker;

// Carries web requests between the main loop and the worker thread. Requests submit their transfers here; at the
// start of every frame the transfers the worker has finished are published, so their requests read as done from
// then on and routines waiting on them resume after that frame's Update.
//
// A cancelled transfer is forgotten at the next frame start. When the engine goes away, the worker is stopped
// and every transfer not yet published reads as aborted.
//
// One per engine, added to the running engine when first used; the worker thread starts with the first request.
class WebRequestSystem final : public EngineSystem {
public:
    WebRequestSystem();
    ~WebRequestSystem() override;

    // Null when no engine is running.
    [[nodiscard]] static WebRequestSystem* TryGet();

    void Submit(std::shared_ptr<WebTransfer> transfer);
    // Submitted transfers neither published nor cancelled yet.
    [[nodiscard]] std::size_t GetInFlightCount() const { return inFlight_.size(); }
    // Of those, the ones whose answer the worker has already taken in: the next frame start publishes them.
    [[nodiscard]] std::size_t GetArrivedCount() const;

    void OnFrameStart() override;

private:
    std::unique_ptr<WebTransferWorker> worker_;
    std::vector<std::shared_ptr<WebTransfer>> inFlight_;
};

}  // namespace engine
