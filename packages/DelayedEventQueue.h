#pragma once

#include <functional>
#include <vector>

// The answers a platform stand-in gives later: each waits its delay in real seconds (the services answer in wall
// time, not game time) and is raised at the first frame start after that, in the order posted. An event posted
// while others are being raised waits for a later frame, so no handler runs inside the call that caused it.
// Owned by its stand-in, which calls RaiseDue from its frame-start step.
class DelayedEventQueue final {
public:
    void Post(double delaySeconds, std::function<void()> raise);
    void RaiseDue();

private:
    struct PendingEvent {
        double due = 0.0;  // Time.realtimeSinceStartup at which it may be raised
        std::function<void()> raise;
    };

    std::vector<PendingEvent> pending_;
};
