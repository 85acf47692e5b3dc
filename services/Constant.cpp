/*
 * Cleans its own copy of an event name, so "level:1.2" becomes "level_1_2", and drops it until the
 * analytics flag is set.
 */
#include "services/Constant.h"

#include "engine/core/Debug.h"

#include <algorithm>

void Constant::LogDesignEvent(std::string eventName) {
    std::replace(eventName.begin(), eventName.end(), ':', '_');
    std::replace(eventName.begin(), eventName.end(), '.', '_');
    if (!analyticsInitialized) {
        return;
    }
    engine::Debug::Log("event Is:: {}", eventName);
}
