#pragma once

namespace engine {
struct AnimatorStateInfo;
}

// When an animator state behaviour that fires once per state (a time-scale change, a sound) fires: on entering
// the state, on passing a point of its normalized time, or on leaving it.
enum class StateTriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

// The firing rule those behaviours share. The normalized-time point fires once per entry into the state (not on
// every update past it, nor again on each loop), and only for behaviours of that type.
class StateTriggerRule final {
public:
    StateTriggerRule() = delete;

    [[nodiscard]] static bool FiresOnEnter(StateTriggerType type) { return type == StateTriggerType::EnterState; }
    [[nodiscard]] static bool FiresOnExit(StateTriggerType type) { return type == StateTriggerType::ExitState; }
    // True on the first update of this entry whose fractional normalized time is at or past `point`; sets
    // `hasTriggered`, which the entry clears.
    [[nodiscard]] static bool FiresOnUpdate(StateTriggerType type, float point, const engine::AnimatorStateInfo& info,
                                            bool& hasTriggered);
};
