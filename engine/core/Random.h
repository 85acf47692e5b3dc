#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <concepts>

namespace engine {

// The engine-wide random stream that game code draws from (see RandomStream for the meaning of each draw).
// It starts from seed 0, so a run is repeatable until something calls InitState; a game that wants a
// different sequence each run seeds it at startup.
class Random final {
public:
    using State = RandomStream::State;

    static void InitState(int seed);
    [[nodiscard]] static State GetState();
    static void SetState(State state);

    // 0..1, both ends included.
    [[nodiscard]] static float value();
    // min..max, both ends included.
    [[nodiscard]] static float Range(float min, float max);
    // min up to but not including max; min itself when max <= min. Only taken when both bounds are ints.
    template <std::same_as<int> Int>
    [[nodiscard]] static int Range(Int min, Int max) {
        return RangeInt(min, max);
    }
    [[nodiscard]] static Vector3 insideUnitSphere();
    [[nodiscard]] static Vector3 onUnitSphere();
    [[nodiscard]] static Vector2 insideUnitCircle();
    [[nodiscard]] static Quaternion rotation();

private:
    [[nodiscard]] static int RangeInt(int min, int max);
};

}  // namespace engine
