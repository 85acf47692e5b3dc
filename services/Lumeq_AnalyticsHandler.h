#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/analytics/AnalyticsSdk.h"

#include <string>

// The game's one entry to the analytics SDK for its own events: design events ("FB_" + a word) and progression
// events. It starts the SDK at its start step; until the SDK's dependency check has answered available, every
// event is dropped (not queued), so callers never check anything. A failed check is not retried.
//
// Each scene may carry its own handler: the newest one becomes Instance and repeats the check, while
// Constant::analyticsInitialized stays set once any handler got the SDK ready.
class Lumeq_AnalyticsHandler final : public engine::Behaviour {
public:
    // The live handler; empty when none exists, and then nothing is sent.
    static inline engine::Ref<Lumeq_AnalyticsHandler> Instance;

    // The last answer of the dependency check; starts at a not-available value.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    // This handler's SDK is ready; every event operation tests it.
    bool analyticsInitialized = false;

    // Operations callable by name.
    void initializeFB();
    // Runs initializeFB 4 s from now.
    void initFBWithDelay();
    void InitializeAnalytics();

    // Events. Numbers are written in decimal, a minus sign for negatives.
    void Analytics_DesignEvent(const std::string& eventName);
    void Analytics_ProgressionEvent_Mode(const std::string& world, int mode);
    void Analytics_ProgressionEvent_Level(int mode, int level);
    void Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level, int wayPoint,
                                               int checkPoint);

    // Sends a design event once the live handler's dependency check has answered: a scene that brings its own
    // handler drops events sent at its start, so the scene's start-up events wait for it (at once when it is
    // ready already; nothing when there is no handler). Run it on the sender: StartRoutine(...).
    [[nodiscard]] static engine::Routine DesignEventWhenReadyRoutine(std::string eventName);

    static void Describe(engine::TypeTable<Lumeq_AnalyticsHandler>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnDependenciesChecked(DependencyStatus status);
    void SendEvent(const std::string& eventName, const std::string& debugLine);
};
