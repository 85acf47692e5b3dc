#include "packages/DelayedEventQueue.h"

#include "engine/core/Time.h"

#include <utility>

void DelayedEventQueue::Post(double delaySeconds, std::function<void()> raise) {
    pending_.push_back({engine::Time::realtimeSinceStartupAsDouble() + delaySeconds, std::move(raise)});
}

void DelayedEventQueue::RaiseDue() {
    double now = engine::Time::realtimeSinceStartupAsDouble();
    // Taken out before any is raised: a handler may post again, or reach the stand-in that owns this queue.
    std::vector<PendingEvent> due;
    std::vector<PendingEvent> waiting;
    for (PendingEvent& event : pending_) {
        (event.due <= now ? due : waiting).push_back(std::move(event));
    }
    pending_ = std::move(waiting);
    for (PendingEvent& event : due) {
        event.raise();
    }
}
