#pragma once

#include <string>

// Two process-wide flags the ad wrapper reads, and a name-cleaning stub for design events.
class Constant final {
public:
    // Set once the analytics SDK is ready; stays set for the rest of the process, across scenes.
    static inline bool analyticsInitialized = false;
    // Set when the first app-open ad of the process has been shown (or asked to show).
    static inline bool firstAppOpenShown = false;

    // Replaces every ':' and '.' in the name by '_' and, once analytics is ready, writes "event Is:: " + name.
    // Sends nothing to any SDK.
    static void LogDesignEvent(std::string eventName);
};
