#include "engine/core/RandomStream.h"

#include "engine/core/Mathf.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The 23 bits a float mantissa holds; dividing by all-ones gives both 0 and 1 exactly.
constexpr std::uint32_t kMantissaMask = 0x007FFFFFu;
// Knuth's multiplier from the Mersenne Twister seeding, which spreads a small seed over all four words.
constexpr std::uint32_t kSeedMultiplier = 1812433253u;

RandomStream::State StateForSeed(int seed) {
    RandomStream::State state;
    state.s0 = static_cast<std::uint32_t>(seed);
    state.s1 = state.s0 * kSeedMultiplier + 1u;
    state.s2 = state.s1 * kSeedMultiplier + 1u;
    state.s3 = state.s2 * kSeedMultiplier + 1u;
    return state;
}

}  // namespace

RandomStream::RandomStream() : state_(StateForSeed(0)) {}

RandomStream::RandomStream(int seed) : state_(StateForSeed(seed)) {}

void RandomStream::InitState(int seed) {
    state_ = StateForSeed(seed);
}

void RandomStream::SetState(State state) {
    if (state == State{}) {
        state_ = StateForSeed(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomStream::NextUInt() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float RandomStream::value() {
    return static_cast<float>(NextUInt() & kMantissaMask) / static_cast<float>(kMantissaMask);
}

float RandomStream::Range(float min, float max) {
    float t = value();
    // Weighted form rather than min + (max - min) * t, so t == 1 lands exactly on max.
    float result = min * (1.0f - t) + max * t;
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

int RandomStream::RangeInt(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The span can exceed int (e.g. INT_MIN..INT_MAX), so it is taken in 64 bits.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::int64_t offset = static_cast<std::int64_t>(NextUInt() % span);
    return static_cast<int>(min + offset);
}

Vector3 RandomStream::insideUnitSphere() {
    // The cube root keeps the density even: a shell's volume grows with the square of its radius.
    Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector3 RandomStream::onUnitSphere() {
    // A uniform height and a uniform angle around it cover the sphere evenly (Archimedes).
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector2 RandomStream::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomStream::rotation() {
    // Shoemake's method: three uniforms map evenly onto the unit quaternions.
    float u1 = value();
    float u2 = Range(0.0f, 2.0f * Mathf::PI);
    float u3 = Range(0.0f, 2.0f * Mathf::PI);
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
