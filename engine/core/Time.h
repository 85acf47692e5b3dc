#pragma once

namespace engine {

// The frame clock. Game time (`time`, `deltaTime`) is scaled by `timeScale`; real time is not. Headless runs feed
// it fixed frame times, so tests are exact. Inside FixedUpdate, deltaTime reads as fixedDeltaTime.
class Time final {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float smoothDeltaTime();
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    [[nodiscard]] static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    [[nodiscard]] static float timeScale();
    // Negative or non-finite scales are refused with a warning.
    static void SetTimeScale(float scale);
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    [[nodiscard]] static float fixedTime();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static double realtimeSinceStartupAsDouble();
    [[nodiscard]] static int frameCount();
    [[nodiscard]] static bool inFixedTimeStep();
};

// The engine's side of the clock: only the frame driver advances it.
class TimeClock final {
public:
    static void Reset();
    // Starts a frame that took `realSeconds` of real time.
    static void BeginFrame(double realSeconds);
    // True while another fixed step is due; advances fixed time when it answers true.
    [[nodiscard]] static bool TryBeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
