#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <concepts>
#include <cstdint>

namespace engine {

// A seeded stream of pseudo-random numbers (xorshift128). The same seed gives the same sequence on
// every platform and build, so anything drawn from a stream can be replayed in a test.
// Random is the engine-wide stream; make your own RandomStream where a system needs its own sequence.
class RandomStream final {
public:
    // The generator's whole state; save and restore it to replay a sequence.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        friend constexpr bool operator==(const State&, const State&) = default;
    };

    // Seeded with 0.
    RandomStream();
    explicit RandomStream(int seed);

    void InitState(int seed);
    [[nodiscard]] State GetState() const { return state_; }
    // An all-zero state would only ever produce zeros, so it is replaced by the seed-0 state.
    void SetState(State state);

    // The next raw 32 bits.
    [[nodiscard]] std::uint32_t NextUInt();
    // 0..1, both ends included.
    [[nodiscard]] float value();
    // min..max, both ends included; the order of the bounds does not matter.
    [[nodiscard]] float Range(float min, float max);
    // min up to but not including max; min itself when max <= min. Only taken when both bounds are ints,
    // so Range(0, 1.5f) is the float range rather than ambiguous.
    template <std::same_as<int> Int>
    [[nodiscard]] int Range(Int min, Int max) {
        return RangeInt(min, max);
    }
    // A uniform point inside (or on) the sphere of radius 1.
    [[nodiscard]] Vector3 insideUnitSphere();
    // A uniform point on the sphere of radius 1.
    [[nodiscard]] Vector3 onUnitSphere();
    // A uniform point inside (or on) the circle of radius 1.
    [[nodiscard]] Vector2 insideUnitCircle();
    // A uniformly distributed rotation.
    [[nodiscard]] Quaternion rotation();

private:
    [[nodiscard]] int RangeInt(int min, int max);

    State state_;
};

}  // namespace engine
