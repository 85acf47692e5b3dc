/*
 * Builds event names from words and numbers and passes them to the analytics SDK once it is ready.
 * Start runs initializeFB, whose answer reaches OnDependenciesChecked; an available status leads
 * on to InitializeAnalytics, which opens the gate. The Analytics_ methods all end in SendEvent,
 * which drops the event while this handler's flag is false. DesignEventWhenReadyRoutine waits for
 * that flag before it sends.
 */
#include "services/Lumeq_AnalyticsHandler.h"

#include "engine/core/Debug.h"
#include "services/Constant.h"
#include "services/Logging.h"

using namespace engine;

namespace {
constexpr float kDelayedStartSeconds = 4.0f;
}  // namespace

void Lumeq_AnalyticsHandler::Awake() {
    Instance = Ref<Lumeq_AnalyticsHandler>(this);
}

void Lumeq_AnalyticsHandler::Start() {
    initializeFB();
}

void Lumeq_AnalyticsHandler::initializeFB() {
    // The answer may come after this handler is destroyed. The Ref then resolves to null and the
    // answer is ignored, where a captured this would dangle.
    Ref<Lumeq_AnalyticsHandler> self(this);
    bool started = AnalyticsSdk::Get().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (Lumeq_AnalyticsHandler* handler = self.Resolve()) {
            handler->OnDependenciesChecked(status);
        }
    });
    if (!started) {
        Logging::Log("E_Analytics_Initialization");
    }
}

void Lumeq_AnalyticsHandler::initFBWithDelay() {
    // The method is given as a string, so it must match the name registered in Describe.
    Invoke("initializeFB", kDelayedStartSeconds);
}

void Lumeq_AnalyticsHandler::InitializeAnalytics() {
    Debug::Log("Wq >>Enabling data collection analytics.");
    AnalyticsSdk::Get().SetAnalyticsCollectionEnabled(true);
    // The static flag outlives this handler and serves other classes; the member below opens
    // SendEvent for this handler only.
    Constant::analyticsInitialized = true;
    analyticsInitialized = true;
}

void Lumeq_AnalyticsHandler::Analytics_DesignEvent(const std::string& eventName) {
    std::string name = "FB_" + eventName;
    SendEvent(name, name);
}

void Lumeq_AnalyticsHandler::Analytics_ProgressionEvent_Mode(const std::string& world, int mode) {
    // No separator stands between the two parts: "World" and 3 give "FB_World3".
    std::string name = "FB_" + world + std::to_string(mode);
    SendEvent(name, name);
}

void Lumeq_AnalyticsHandler::Analytics_ProgressionEvent_Level(int mode, int level) {
    // The double underscore is part of the name: mode 2, level 5 gives "FB__Mode_2_Level_5".
    std::string name = "FB__Mode_" + std::to_string(mode) + "_Level_" + std::to_string(level);
    SendEvent(name, name);
}

void Lumeq_AnalyticsHandler::Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level) {
    // The event keeps the character/skin wording the dashboards were built on; the log line uses the mode/level
    // wording of the other progression events.
    std::string name = "FB_" + word + "Character" + std::to_string(mode) + "Skin" + std::to_string(level);
    // For "Start", 1 and 4 the SDK gets "FB_StartCharacter1Skin4" while the log shows
    // "FB_Start_Mode_1_Level_4".
    std::string debugLine = "FB_" + word + "_Mode_" + std::to_string(mode) + "_Level_" + std::to_string(level);
    SendEvent(name, debugLine);
}

void Lumeq_AnalyticsHandler::Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level) {
    std::string name = "FB_" + word + "_Mode_" + std::to_string(mode) + "_Level_" + std::to_string(level);
    SendEvent(name, name);
}

void Lumeq_AnalyticsHandler::Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level,
                                                                   int wayPoint, int checkPoint) {
    // For "Win", 1, 2, 3, 4 the name is "FB_Win_M_1_L_2_W_3_C_4".
    std::string name = "FB_" + word + "_M_" + std::to_string(mode) + "_L_" + std::to_string(level) + "_W_" +
                       std::to_string(wayPoint) + "_C_" + std::to_string(checkPoint);
    SendEvent(name, name);
}

void Lumeq_AnalyticsHandler::OnDependenciesChecked(DependencyStatus status) {
    // Stored before the test, so a failed status can be read later too.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Debug::Log(" Wq >>Could not resolve all analytics dependencies: {}", GetDependencyStatusName(status));
        return;
    }
    InitializeAnalytics();
}

void Lumeq_AnalyticsHandler::SendEvent(const std::string& eventName, const std::string& debugLine) {
    if (!analyticsInitialized) {
        return;
    }
    AnalyticsSdk::Get().LogEvent(eventName);
    Debug::Log("{}", debugLine);
}

void Lumeq_AnalyticsHandler::Describe(TypeTable<Lumeq_AnalyticsHandler>& table) {
    table.Operation("initializeFB", &Lumeq_AnalyticsHandler::initializeFB);
    table.Operation("initFBWithDelay", &Lumeq_AnalyticsHandler::initFBWithDelay);
    table.Operation("InitializeAnalytics", &Lumeq_AnalyticsHandler::InitializeAnalytics);
    table.Operation("Analytics_DesignEvent", &Lumeq_AnalyticsHandler::Analytics_DesignEvent);
}

// The name is taken by value because the routine may be suspended long after the caller's string
// is gone.
Routine Lumeq_AnalyticsHandler::DesignEventWhenReadyRoutine(std::string eventName) {
    auto ready = [] {
        Lumeq_AnalyticsHandler* analytics = Instance.Resolve();
        // A missing handler counts as ready, since otherwise the wait would not end after the
        // handler is destroyed.
        return analytics == nullptr || analytics->analyticsInitialized;
    };
    if (!ready()) {
        co_await WaitUntil(ready);
    }
    // Instance is resolved again because the handler may have gone or been replaced during the
    // wait.
    if (Lumeq_AnalyticsHandler* analytics = Instance.Resolve()) {
        analytics->Analytics_DesignEvent(eventName);
    }
}
